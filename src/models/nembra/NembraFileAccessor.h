#pragma once

#include "models/keyboard/KeyboardFileAccessor.h"
#include "models/nembra/NembraModelSpec.h"

// The Nembra's settings file (".nembra_data").
class NembraFileAccessor final : public KeyboardFileAccessor
{
public:
    NembraFileAccessor() : KeyboardFileAccessor(nembraModelSpec) {}
};
