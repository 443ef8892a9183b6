#pragma once

#include "models/hestra/HestraModelSpec.h"
#include "models/keyboard/KeyboardSysExGenerator.h"

// The Hestra's scene dump for the SysEx file export.
class HestraSysExGenerator final : public KeyboardSysExGenerator
{
public:
    HestraSysExGenerator() : KeyboardSysExGenerator(hestraModelSpec) {}
};
