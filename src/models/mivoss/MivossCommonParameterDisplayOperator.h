#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Common cell of the Mivoss: a placeholder over its 4 display types.
class MivossCommonParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    MivossCommonParameterDisplayOperator();
};
