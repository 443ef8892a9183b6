#pragma once

#include "models/keyboard/KeyboardAssignableButtonDisplayOperator.h"

// The sustain button of the Nembra.
class NembraSustainButtonParameterDisplayOperator : public KeyboardAssignableButtonDisplayOperator
{
public:
    NembraSustainButtonParameterDisplayOperator();
};
