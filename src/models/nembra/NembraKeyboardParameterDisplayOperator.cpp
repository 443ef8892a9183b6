/*
 * Constructs the keyboard cell by passing 5 to the placeholder base.
 */
#include "models/nembra/NembraKeyboardParameterDisplayOperator.h"

NembraKeyboardParameterDisplayOperator::NembraKeyboardParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(5)
{
}
