#pragma once

#include "models/keyboard/KeyboardKeyboardEditPage.h"

// Ambrel's Keyboard page: transposition, the light, normal and heavy curves or the constant one, and the
// fixed velocity of the constant curve.
class AmbrelKeyboardEditComponent : public KeyboardKeyboardEditPage
{
public:
    explicit AmbrelKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection);

private:
    static Layout pageLayout();
};
