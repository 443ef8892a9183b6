#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Common cell of the Elvint: a placeholder over its 6 display types.
class ElvintCommonParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    ElvintCommonParameterDisplayOperator();
};
