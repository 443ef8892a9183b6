/*
 * Constructs the joystick button cell, passing true to the assignable button base.
 */
#include "models/nembra/NembraJoystickButtonParameterDisplayOperator.h"

NembraJoystickButtonParameterDisplayOperator::NembraJoystickButtonParameterDisplayOperator()
    : KeyboardAssignableButtonDisplayOperator(true)
{
}
