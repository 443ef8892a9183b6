/*
 * Constructs the common cell by passing 5 to the placeholder base.
 */
#include "models/nembra/NembraCommonParameterDisplayOperator.h"

NembraCommonParameterDisplayOperator::NembraCommonParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(5)
{
}
