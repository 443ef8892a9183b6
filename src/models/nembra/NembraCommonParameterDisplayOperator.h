#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Common cell of the Nembra: a placeholder over its 5 display types.
class NembraCommonParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    NembraCommonParameterDisplayOperator();
};
