#pragma once

#include "models/keyboard/KeyboardKeyboardEditPage.h"

// Mivoss's Keyboard page: transposition, eight curves or the constant one, named in full, and the
// fixed velocity of the constant curve.
class MivossKeyboardEditComponent : public KeyboardKeyboardEditPage
{
public:
    explicit MivossKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection);

private:
    static Layout pageLayout();
};
