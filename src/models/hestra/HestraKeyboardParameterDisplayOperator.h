#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Keyboard cell of the Hestra: a placeholder over its 5 display types.
class HestraKeyboardParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    HestraKeyboardParameterDisplayOperator();
};
