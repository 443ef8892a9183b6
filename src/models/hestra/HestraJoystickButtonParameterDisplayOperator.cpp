/*
 * Gives the Hestra's joystick button the shared assignable-button display, with its flag set to
 * true.
 */
#include "models/hestra/HestraJoystickButtonParameterDisplayOperator.h"

HestraJoystickButtonParameterDisplayOperator::HestraJoystickButtonParameterDisplayOperator()
    : KeyboardAssignableButtonDisplayOperator(true)
{
}
