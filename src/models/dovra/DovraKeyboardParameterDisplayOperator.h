#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Keyboard cell of the Dovra: a placeholder over its 4 display types.
class DovraKeyboardParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    DovraKeyboardParameterDisplayOperator();
};
