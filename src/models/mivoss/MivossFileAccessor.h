#pragma once

#include "models/keyboard/KeyboardFileAccessor.h"
#include "models/mivoss/MivossModelSpec.h"

// The Mivoss's settings file (".mivoss_data").
class MivossFileAccessor final : public KeyboardFileAccessor
{
public:
    MivossFileAccessor() : KeyboardFileAccessor(mivossModelSpec) {}
};
