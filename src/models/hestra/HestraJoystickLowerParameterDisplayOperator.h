#pragma once

#include "models/keyboard/KeyboardJoystickDirectionDisplayOperator.h"

// The downward direction of the Hestra's joystick.
class HestraJoystickLowerParameterDisplayOperator : public KeyboardJoystickDirectionDisplayOperator
{
public:
    HestraJoystickLowerParameterDisplayOperator();
};
