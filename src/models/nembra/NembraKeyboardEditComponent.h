#pragma once

#include "models/keyboard/KeyboardKeyboardEditPage.h"

// Nembra's Keyboard page: transposition, eight curves or the constant one, and the
// fixed velocity of the constant curve.
class NembraKeyboardEditComponent : public KeyboardKeyboardEditPage
{
public:
    explicit NembraKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection);

private:
    static Layout pageLayout();
};
