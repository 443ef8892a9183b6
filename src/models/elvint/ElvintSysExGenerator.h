#pragma once

#include "models/elvint/ElvintModelSpec.h"
#include "models/keyboard/KeyboardSysExGenerator.h"

// The Elvint's scene dump for the SysEx file export.
class ElvintSysExGenerator final : public KeyboardSysExGenerator
{
public:
    ElvintSysExGenerator() : KeyboardSysExGenerator(elvintModelSpec) {}
};
