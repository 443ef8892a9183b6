#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// The page of one or both X-Y pad axes: assign type, CC number, polarity.
class BostinXyEditComponent final : public KeyboardEditPage
{
public:
    explicit BostinXyEditComponent(const juce::Array<ParameterInformation*>& selection);
};
