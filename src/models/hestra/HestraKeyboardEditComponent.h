#pragma once

#include "models/keyboard/KeyboardKeyboardEditPage.h"

// Hestra's Keyboard page: transposition, eight curves or the constant one, and the
// fixed velocity of the constant curve.
class HestraKeyboardEditComponent : public KeyboardKeyboardEditPage
{
public:
    explicit HestraKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection);

private:
    static Layout pageLayout();
};
