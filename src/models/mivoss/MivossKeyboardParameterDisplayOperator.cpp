/*
 * Makes the Keyboard cell a placeholder that spans the four Mivoss display types.
 */
#include "models/mivoss/MivossKeyboardParameterDisplayOperator.h"

MivossKeyboardParameterDisplayOperator::MivossKeyboardParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(4)
{
}
