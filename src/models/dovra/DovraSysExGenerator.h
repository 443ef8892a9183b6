#pragma once

#include "models/dovra/DovraModelSpec.h"
#include "models/controller/ControllerSysExGenerator.h"

// The Dovra's scene dump for the SysEx file export.
class DovraSysExGenerator final : public ControllerSysExGenerator
{
public:
    DovraSysExGenerator() : ControllerSysExGenerator(dovraModelSpec) {}
};
