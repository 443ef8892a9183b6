#pragma once

#include "models/keyboard/KeyboardGuiController.h"

// The Elvint's panel. Its list is not in group order: the pitch button
// comes before the sustain and mod buttons, which share the Keys page.
class ElvintGuiController : public KeyboardGuiController
{
public:
    explicit ElvintGuiController(StringTable* stringTable);

    static const KeyboardPanel layout;
};
