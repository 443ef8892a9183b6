#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Wireless cell of the Mivoss: a placeholder over its 4 display types.
class MivossBatteryParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    MivossBatteryParameterDisplayOperator();
};
