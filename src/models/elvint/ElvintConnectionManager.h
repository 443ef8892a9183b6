#pragma once

#include "models/elvint/ElvintModelSpec.h"
#include "models/keyboard/KeyboardConnectionManager.h"

// The Elvint's transfer commands.
class ElvintConnectionManager final : public KeyboardConnectionManager
{
public:
    ElvintConnectionManager() : KeyboardConnectionManager(elvintModelSpec) {}
};
