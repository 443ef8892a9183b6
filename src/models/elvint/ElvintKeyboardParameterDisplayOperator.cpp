/*
 * Only passes 6 to the placeholder base and adds no lines of its own.
 */
#include "models/elvint/ElvintKeyboardParameterDisplayOperator.h"

ElvintKeyboardParameterDisplayOperator::ElvintKeyboardParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(6)
{
}
