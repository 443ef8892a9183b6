#pragma once

#include "models/keyboard/KeyboardGuiController.h"

// The Kavrin's panel of 23 cells, its scene pages and its global page.
class KavrinGuiController : public KeyboardGuiController
{
public:
    explicit KavrinGuiController(StringTable* table);

    juce::Component* createGlobalEditComponent() override;

    static const KeyboardPanel layout;
};
