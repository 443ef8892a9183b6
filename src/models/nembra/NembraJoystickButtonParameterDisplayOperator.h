#pragma once

#include "models/keyboard/KeyboardAssignableButtonDisplayOperator.h"

// The joystick's push button of the Nembra.
class NembraJoystickButtonParameterDisplayOperator : public KeyboardAssignableButtonDisplayOperator
{
public:
    NembraJoystickButtonParameterDisplayOperator();
};
