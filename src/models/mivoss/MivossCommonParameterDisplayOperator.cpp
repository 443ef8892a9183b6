/*
 * Makes the Common cell a placeholder that spans the four Mivoss display types.
 */
#include "models/mivoss/MivossCommonParameterDisplayOperator.h"

MivossCommonParameterDisplayOperator::MivossCommonParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(4)
{
}
