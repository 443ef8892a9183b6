#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Keyboard cell of the Mivoss: a placeholder over its 4 display types.
class MivossKeyboardParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    MivossKeyboardParameterDisplayOperator();
};
