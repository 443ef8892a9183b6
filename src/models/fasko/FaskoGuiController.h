#pragma once

#include "models/controller/ControllerGuiController.h"

// The Fasko's panel of sixteen pad cells, its pad page and its global editor.
class FaskoGuiController final : public ControllerGuiController
{
public:
    explicit FaskoGuiController(StringTable* stringTable);

    juce::Component* createGlobalEditComponent() override;

    static constexpr int numDisplayTypes = 9;
    static constexpr int numEditTypes = 6;
    static constexpr int initialDisplayType = 3;

    static const ControllerPanel layout;
};
