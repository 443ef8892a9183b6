#pragma once

#include "models/keyboard/KeyboardAssignableButtonDisplayOperator.h"

// The sustain button of the Hestra.
class HestraSustainButtonParameterDisplayOperator : public KeyboardAssignableButtonDisplayOperator
{
public:
    HestraSustainButtonParameterDisplayOperator();
};
