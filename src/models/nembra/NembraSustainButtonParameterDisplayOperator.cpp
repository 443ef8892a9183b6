/*
 * Sustain button display: the assignable button operator, constructed with true.
 */
#include "models/nembra/NembraSustainButtonParameterDisplayOperator.h"

NembraSustainButtonParameterDisplayOperator::NembraSustainButtonParameterDisplayOperator()
    : KeyboardAssignableButtonDisplayOperator(true)
{
}
