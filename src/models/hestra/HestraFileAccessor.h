#pragma once

#include "models/hestra/HestraModelSpec.h"
#include "models/keyboard/KeyboardFileAccessor.h"

// The Hestra's settings file (".hestra_data").
class HestraFileAccessor final : public KeyboardFileAccessor
{
public:
    HestraFileAccessor() : KeyboardFileAccessor(hestraModelSpec) {}
};
