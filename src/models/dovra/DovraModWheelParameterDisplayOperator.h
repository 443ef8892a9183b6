#pragma once

#include "models/keyboard/KeyboardWheelDisplayOperator.h"

// The modulation wheel of the Dovra.
class DovraModWheelParameterDisplayOperator : public KeyboardWheelDisplayOperator
{
public:
    DovraModWheelParameterDisplayOperator();
};
