#pragma once

#include "models/keyboard/KeyboardWheelDisplayOperator.h"

// The modulation wheel of the Mivoss.
class MivossModWheelParameterDisplayOperator : public KeyboardWheelDisplayOperator
{
public:
    MivossModWheelParameterDisplayOperator();
};
