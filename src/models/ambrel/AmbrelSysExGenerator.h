#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/keyboard/KeyboardSysExGenerator.h"

// The Ambrel's scene dump for the SysEx file export.
class AmbrelSysExGenerator final : public KeyboardSysExGenerator
{
public:
    AmbrelSysExGenerator() : KeyboardSysExGenerator(ambrelModelSpec) {}
};
