/*
 * Placeholder cell; it only passes 6 to its placeholder base.
 */
#include "models/elvint/ElvintCommonParameterDisplayOperator.h"

ElvintCommonParameterDisplayOperator::ElvintCommonParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(6)
{
}
