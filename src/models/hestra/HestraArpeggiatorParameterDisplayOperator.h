#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Arpeggiator cell of the Hestra: a placeholder over its 5 display types.
class HestraArpeggiatorParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    HestraArpeggiatorParameterDisplayOperator();
};
