#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Keyboard cell of the Ambrel: a placeholder over its 5 display types.
class AmbrelKeyboardParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    AmbrelKeyboardParameterDisplayOperator();
};
