#pragma once

#include "models/keyboard/KeyboardKeyboardEditPage.h"

// Elvint's Keyboard page: transposition, the light, normal and heavy curves or the constant one, and the
// fixed velocity of the constant curve.
class ElvintKeyboardEditComponent : public KeyboardKeyboardEditPage
{
public:
    explicit ElvintKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection);

private:
    static Layout pageLayout();
};
