#pragma once

#include "models/controller/ControllerSysExGenerator.h"
#include "models/nembra/NembraModelSpec.h"

// The Nembra's scene dump for the SysEx file export.
class NembraSysExGenerator final : public ControllerSysExGenerator
{
public:
    NembraSysExGenerator() : ControllerSysExGenerator(nembraModelSpec) {}
};
