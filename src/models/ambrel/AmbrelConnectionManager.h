#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/keyboard/KeyboardConnectionManager.h"

// The Ambrel's transfer commands.
class AmbrelConnectionManager final : public KeyboardConnectionManager
{
public:
    AmbrelConnectionManager() : KeyboardConnectionManager(ambrelModelSpec) {}
};
