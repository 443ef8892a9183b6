#pragma once

#include "models/keyboard/KeyboardAssignableButtonDisplayOperator.h"

// The joystick's push button of the Hestra.
class HestraJoystickButtonParameterDisplayOperator : public KeyboardAssignableButtonDisplayOperator
{
public:
    HestraJoystickButtonParameterDisplayOperator();
};
