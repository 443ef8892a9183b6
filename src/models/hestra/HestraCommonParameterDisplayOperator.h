#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Common cell of the Hestra: a placeholder over its 5 display types.
class HestraCommonParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    HestraCommonParameterDisplayOperator();
};
