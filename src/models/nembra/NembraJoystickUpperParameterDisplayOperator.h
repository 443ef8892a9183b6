#pragma once

#include "models/keyboard/KeyboardJoystickDirectionDisplayOperator.h"

// The upward direction of the Nembra's joystick.
class NembraJoystickUpperParameterDisplayOperator : public KeyboardJoystickDirectionDisplayOperator
{
public:
    NembraJoystickUpperParameterDisplayOperator();
};
