/*
 * Builds the Common cell as a placeholder with 5 display types.
 */
#include "models/hestra/HestraCommonParameterDisplayOperator.h"

HestraCommonParameterDisplayOperator::HestraCommonParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(5)
{
}
