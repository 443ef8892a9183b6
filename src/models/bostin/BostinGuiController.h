#pragma once

#include "models/controller/ControllerGuiController.h"

// The Bostin's panel: the scene cell, the X-Y pad's common cell and its two
// axes, and the twelve trigger pads; its scene pages and its global page.
class BostinGuiController final : public ControllerGuiController
{
public:
    explicit BostinGuiController(StringTable* stringTable);

    juce::Component* createGlobalEditComponent() override;

    static constexpr int numDisplayTypes = 17;
    static constexpr int numEditTypes = 5;
    static constexpr int initialDisplayType = 2;

    static const ControllerPanel layout;
};
