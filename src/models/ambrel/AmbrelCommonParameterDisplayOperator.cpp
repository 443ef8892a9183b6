/*
 * Builds the Common cell's placeholder operator over 5 display types.
 */
#include "models/ambrel/AmbrelCommonParameterDisplayOperator.h"

AmbrelCommonParameterDisplayOperator::AmbrelCommonParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(5)
{
}
