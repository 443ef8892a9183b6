#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Keyboard cell of the Elvint: a placeholder over its 6 display types.
class ElvintKeyboardParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    ElvintKeyboardParameterDisplayOperator();
};
