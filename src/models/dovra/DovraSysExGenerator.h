#pragma once

#include "models/dovra/DovraModelSpec.h"
#include "models/keyboard/KeyboardSysExGenerator.h"

// The Dovra's scene dump for the SysEx file export.
class DovraSysExGenerator final : public KeyboardSysExGenerator
{
public:
    DovraSysExGenerator() : KeyboardSysExGenerator(dovraModelSpec) {}
};
