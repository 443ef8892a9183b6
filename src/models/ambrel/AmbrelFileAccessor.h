#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/keyboard/KeyboardFileAccessor.h"

// The Ambrel's settings file (".ambrel_data").
class AmbrelFileAccessor final : public KeyboardFileAccessor
{
public:
    AmbrelFileAccessor() : KeyboardFileAccessor(ambrelModelSpec) {}
};
