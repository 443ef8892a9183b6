#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Keyboard cell of the Nembra: a placeholder over its 5 display types.
class NembraKeyboardParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    NembraKeyboardParameterDisplayOperator();
};
