/*
 * Shows the joystick's downward direction through the shared direction display, passing it
 * "Bottom".
 */
#include "models/hestra/HestraJoystickLowerParameterDisplayOperator.h"

HestraJoystickLowerParameterDisplayOperator::HestraJoystickLowerParameterDisplayOperator()
    : KeyboardJoystickDirectionDisplayOperator("Bottom")
{
}
