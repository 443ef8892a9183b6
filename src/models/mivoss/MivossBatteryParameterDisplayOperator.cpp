/*
 * Makes the Wireless cell a placeholder that spans the four Mivoss display types.
 */
#include "models/mivoss/MivossBatteryParameterDisplayOperator.h"

MivossBatteryParameterDisplayOperator::MivossBatteryParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(4)
{
}
