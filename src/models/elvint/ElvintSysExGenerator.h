#pragma once

#include "models/controller/ControllerSysExGenerator.h"
#include "models/elvint/ElvintModelSpec.h"

// The Elvint's scene dump for the SysEx file export.
class ElvintSysExGenerator final : public ControllerSysExGenerator
{
public:
    ElvintSysExGenerator() : ControllerSysExGenerator(elvintModelSpec) {}
};
