#pragma once

#include "models/controller/ControllerGuiController.h"

// The Lomadi's panel of 62 cells, its scene pages and its global page.
class LomadiGuiController final : public ControllerGuiController
{
public:
    explicit LomadiGuiController(StringTable* table);

    juce::Component* createGlobalEditComponent() override;

    static const ControllerPanel layout;
};
