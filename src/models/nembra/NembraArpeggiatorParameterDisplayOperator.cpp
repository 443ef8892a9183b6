/*
 * Constructs the arpeggiator cell by passing 5 to the placeholder base.
 */
#include "models/nembra/NembraArpeggiatorParameterDisplayOperator.h"

NembraArpeggiatorParameterDisplayOperator::NembraArpeggiatorParameterDisplayOperator()
    : KeyboardPlaceholderDisplayOperator(5)
{
}
