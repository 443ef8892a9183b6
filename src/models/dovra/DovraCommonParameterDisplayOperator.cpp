/*
 * Builds Dovra's Common cell as a placeholder over four display types.
 */
#include "models/dovra/DovraCommonParameterDisplayOperator.h"

DovraCommonParameterDisplayOperator::DovraCommonParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(4)
{
}
