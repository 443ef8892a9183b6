#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/controller/ControllerSysExGenerator.h"

// The Ambrel's scene dump for the SysEx file export.
class AmbrelSysExGenerator final : public ControllerSysExGenerator
{
public:
    AmbrelSysExGenerator() : ControllerSysExGenerator(ambrelModelSpec) {}
};
