#pragma once

#include "models/padkeyboard/IvraneGuiController.h"

// The Ivrane's panel of 92 cells and its scene pages under the Jelbor's own
// picture; the count of edit types covers the Jelbor-only global tabs
// (Favorite 18, Sound 19), and the global page is the Jelbor's.
class JelborGuiController final : public IvraneGuiController
{
public:
    explicit JelborGuiController(StringTable* table);

    juce::Component* createGlobalEditComponent() override;

    static const ControllerPanel& jelborLayout();
    static constexpr int numEditTypes = 20;
};
