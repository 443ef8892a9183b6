#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Common cell of the Dovra: a placeholder over its 4 display types.
class DovraCommonParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    DovraCommonParameterDisplayOperator();
};
