#pragma once

#include "models/keyboard/KeyboardJoystickDirectionDisplayOperator.h"

// The upward direction of the Hestra's joystick.
class HestraJoystickUpperParameterDisplayOperator : public KeyboardJoystickDirectionDisplayOperator
{
public:
    HestraJoystickUpperParameterDisplayOperator();
};
