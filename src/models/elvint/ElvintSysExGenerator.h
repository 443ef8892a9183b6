#pragma once

#include "models/elvint/ElvintModelSpec.h"
#include "models/controller/ControllerSysExGenerator.h"

// The Elvint's scene dump for the SysEx file export.
class ElvintSysExGenerator final : public ControllerSysExGenerator
{
public:
    ElvintSysExGenerator() : ControllerSysExGenerator(elvintModelSpec) {}
};
