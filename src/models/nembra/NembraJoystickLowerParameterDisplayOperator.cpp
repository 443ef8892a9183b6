/*
 * Constructs the downward cell, passing the text Bottom to the direction base.
 */
#include "models/nembra/NembraJoystickLowerParameterDisplayOperator.h"

NembraJoystickLowerParameterDisplayOperator::NembraJoystickLowerParameterDisplayOperator()
    : KeyboardJoystickDirectionDisplayOperator("Bottom")
{
}
