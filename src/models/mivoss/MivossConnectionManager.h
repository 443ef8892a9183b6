#pragma once

#include "models/keyboard/KeyboardConnectionManager.h"
#include "models/mivoss/MivossModelSpec.h"

// The Mivoss's transfer commands.
class MivossConnectionManager final : public KeyboardConnectionManager
{
public:
    MivossConnectionManager() : KeyboardConnectionManager(mivossModelSpec) {}
};
