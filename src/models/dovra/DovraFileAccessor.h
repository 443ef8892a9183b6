#pragma once

#include "models/dovra/DovraModelSpec.h"
#include "models/keyboard/KeyboardFileAccessor.h"

// The Dovra's settings file (".dovra_data").
class DovraFileAccessor final : public KeyboardFileAccessor
{
public:
    DovraFileAccessor() : KeyboardFileAccessor(dovraModelSpec) {}
};
