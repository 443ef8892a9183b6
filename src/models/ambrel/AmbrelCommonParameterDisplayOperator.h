#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Common cell of the Ambrel: a placeholder over its 5 display types.
class AmbrelCommonParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    AmbrelCommonParameterDisplayOperator();
};
