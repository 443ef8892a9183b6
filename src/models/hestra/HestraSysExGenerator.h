#pragma once

#include "models/hestra/HestraModelSpec.h"
#include "models/controller/ControllerSysExGenerator.h"

// The Hestra's scene dump for the SysEx file export.
class HestraSysExGenerator final : public ControllerSysExGenerator
{
public:
    HestraSysExGenerator() : ControllerSysExGenerator(hestraModelSpec) {}
};
