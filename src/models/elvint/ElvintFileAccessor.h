#pragma once

#include "models/elvint/ElvintModelSpec.h"
#include "models/keyboard/KeyboardFileAccessor.h"

// The Elvint's settings file (".elvint_data").
class ElvintFileAccessor final : public KeyboardFileAccessor
{
public:
    ElvintFileAccessor() : KeyboardFileAccessor(elvintModelSpec) {}
};
