/*
 * Builds the Arpeggiator cell as a placeholder with 5 display types.
 */
#include "models/hestra/HestraArpeggiatorParameterDisplayOperator.h"

HestraArpeggiatorParameterDisplayOperator::HestraArpeggiatorParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(5)
{
}
