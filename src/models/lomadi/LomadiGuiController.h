#pragma once

#include "models/keyboard/KeyboardGuiController.h"

// The Lomadi's panel of 62 cells, its scene pages and its global page.
class LomadiGuiController final : public KeyboardGuiController
{
public:
    explicit LomadiGuiController(StringTable* table);

    juce::Component* createGlobalEditComponent() override;

    static const KeyboardPanel layout;
};
