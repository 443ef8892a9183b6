#pragma once

#include "models/keyboard/KeyboardConnectionManager.h"
#include "models/nembra/NembraModelSpec.h"

// The Nembra's transfer commands.
class NembraConnectionManager final : public KeyboardConnectionManager
{
public:
    NembraConnectionManager() : KeyboardConnectionManager(nembraModelSpec) {}
};
