#pragma once

#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// The Arpeggiator cell of the Nembra: a placeholder over its 5 display types.
class NembraArpeggiatorParameterDisplayOperator : public KeyboardPlaceholderDisplayOperator
{
public:
    NembraArpeggiatorParameterDisplayOperator();
};
