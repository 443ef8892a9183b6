/*
 * The Hestra's Keyboard cell: the shared placeholder display, given 5, the value
 * hestra::numDisplayTypes also holds.
 */
#include "models/hestra/HestraKeyboardParameterDisplayOperator.h"

HestraKeyboardParameterDisplayOperator::HestraKeyboardParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(5)
{
}
