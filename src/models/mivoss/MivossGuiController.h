#pragma once

#include "models/keyboard/KeyboardGuiController.h"

// The Mivoss's panel: common settings, keyboard, mod wheel, assignable switch
// and wireless.
class MivossGuiController : public KeyboardGuiController
{
public:
    explicit MivossGuiController(StringTable* stringTable);

    static const KeyboardPanel layout;
};
