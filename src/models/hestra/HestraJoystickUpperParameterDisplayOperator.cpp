/*
 * Shows the joystick's upward direction through the shared direction display, passing it "Top".
 */
#include "models/hestra/HestraJoystickUpperParameterDisplayOperator.h"

HestraJoystickUpperParameterDisplayOperator::HestraJoystickUpperParameterDisplayOperator()
    : KeyboardJoystickDirectionDisplayOperator("Top")
{
}
