#pragma once

#include "models/keyboard/KeyboardKeyboardEditPage.h"

// Dovra's Keyboard page: transposition, eight curves or the constant one, and the
// fixed velocity of the constant curve.
class DovraKeyboardEditComponent : public KeyboardKeyboardEditPage
{
public:
    explicit DovraKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection);

private:
    static Layout pageLayout();
};
