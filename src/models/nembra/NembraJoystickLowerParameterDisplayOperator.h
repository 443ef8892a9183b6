#pragma once

#include "models/keyboard/KeyboardJoystickDirectionDisplayOperator.h"

// The downward direction of the Nembra's joystick.
class NembraJoystickLowerParameterDisplayOperator : public KeyboardJoystickDirectionDisplayOperator
{
public:
    NembraJoystickLowerParameterDisplayOperator();
};
