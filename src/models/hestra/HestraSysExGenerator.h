#pragma once

#include "models/controller/ControllerSysExGenerator.h"
#include "models/hestra/HestraModelSpec.h"

// The Hestra's scene dump for the SysEx file export.
class HestraSysExGenerator final : public ControllerSysExGenerator
{
public:
    HestraSysExGenerator() : ControllerSysExGenerator(hestraModelSpec) {}
};
