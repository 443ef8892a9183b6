#pragma once

#include "models/keyboard/KeyboardGuiController.h"

// The Dovra's panel: common settings, keyboard and mod wheel.
class DovraGuiController : public KeyboardGuiController
{
public:
    explicit DovraGuiController(StringTable* stringTable);

    static const KeyboardPanel layout;
};
