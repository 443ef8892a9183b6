#include "models/dovra/DovraKeyboardParameterDisplayOperator.h"

DovraKeyboardParameterDisplayOperator::DovraKeyboardParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(4)
{
}
