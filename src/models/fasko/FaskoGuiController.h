#pragma once

#include "models/keyboard/KeyboardGuiController.h"

// The Fasko's panel of sixteen pad cells, its pad page and its global editor.
class FaskoGuiController final : public KeyboardGuiController
{
public:
    explicit FaskoGuiController(StringTable* stringTable);

    juce::Component* createGlobalEditComponent() override;

    static constexpr int numDisplayTypes = 9;
    static constexpr int numEditTypes = 6;
    static constexpr int initialDisplayType = 3;

    static const KeyboardPanel layout;
};
