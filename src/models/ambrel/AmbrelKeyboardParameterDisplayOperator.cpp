/*
 * Builds the Keyboard cell's placeholder operator over 5 display types.
 */
#include "models/ambrel/AmbrelKeyboardParameterDisplayOperator.h"

AmbrelKeyboardParameterDisplayOperator::AmbrelKeyboardParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(5)
{
}
