#pragma once

#include "models/controller/ControllerSysExGenerator.h"
#include "models/dovra/DovraModelSpec.h"

// The Dovra's scene dump for the SysEx file export.
class DovraSysExGenerator final : public ControllerSysExGenerator
{
public:
    DovraSysExGenerator() : ControllerSysExGenerator(dovraModelSpec) {}
};
