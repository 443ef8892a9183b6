#pragma once

#include "models/controller/ControllerGuiController.h"

// The Kavrin's panel of 23 cells, its scene pages and its global page.
class KavrinGuiController : public ControllerGuiController
{
public:
    explicit KavrinGuiController(StringTable* table);

    juce::Component* createGlobalEditComponent() override;

    static const ControllerPanel layout;
};
