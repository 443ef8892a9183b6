#pragma once

#include "models/hestra/HestraModelSpec.h"
#include "models/keyboard/KeyboardConnectionManager.h"

// The Hestra's transfer commands.
class HestraConnectionManager final : public KeyboardConnectionManager
{
public:
    HestraConnectionManager() : KeyboardConnectionManager(hestraModelSpec) {}
};
