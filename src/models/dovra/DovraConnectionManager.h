#pragma once

#include "models/dovra/DovraModelSpec.h"
#include "models/keyboard/KeyboardConnectionManager.h"

// The Dovra's transfer commands.
class DovraConnectionManager final : public KeyboardConnectionManager
{
public:
    DovraConnectionManager() : KeyboardConnectionManager(dovraModelSpec) {}
};
