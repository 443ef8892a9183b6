#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Wireless cell of the Nembra: a placeholder over its 5 display types.
class NembraBatteryParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    NembraBatteryParameterDisplayOperator();
};
