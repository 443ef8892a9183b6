#pragma once

#include "models/keyboard/KeyboardAssignableButtonDisplayOperator.h"

// The Mod Key and the 25 keys of the Ambrel; its five display types are all the button's own.
class AmbrelCcKeysParameterDisplayOperator : public KeyboardAssignableButtonDisplayOperator
{
public:
    AmbrelCcKeysParameterDisplayOperator();
};
