/*
 * The sustain button uses the same assignable-button display and true flag as the joystick button.
 */
#include "models/hestra/HestraSustainButtonParameterDisplayOperator.h"

HestraSustainButtonParameterDisplayOperator::HestraSustainButtonParameterDisplayOperator()
    : KeyboardAssignableButtonDisplayOperator(true)
{
}
