/*
 * Constructs the upward cell, passing the text Top to the direction base.
 */
#include "models/nembra/NembraJoystickUpperParameterDisplayOperator.h"

NembraJoystickUpperParameterDisplayOperator::NembraJoystickUpperParameterDisplayOperator()
    : KeyboardJoystickDirectionDisplayOperator("Top")
{
}
