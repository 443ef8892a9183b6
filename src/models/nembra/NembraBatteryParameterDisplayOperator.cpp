/*
 * Constructs the battery cell by passing 5 to the placeholder base.
 */
#include "models/nembra/NembraBatteryParameterDisplayOperator.h"

NembraBatteryParameterDisplayOperator::NembraBatteryParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(5)
{
}
