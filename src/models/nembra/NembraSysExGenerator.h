#pragma once

#include "models/keyboard/KeyboardSysExGenerator.h"
#include "models/nembra/NembraModelSpec.h"

// The Nembra's scene dump for the SysEx file export.
class NembraSysExGenerator final : public KeyboardSysExGenerator
{
public:
    NembraSysExGenerator() : KeyboardSysExGenerator(nembraModelSpec) {}
};
