/*
 * Builds the key cell's operator from the assignable-button base, passing false.
 */
#include "models/ambrel/AmbrelCcKeysParameterDisplayOperator.h"

AmbrelCcKeysParameterDisplayOperator::AmbrelCcKeysParameterDisplayOperator()
    : KeyboardAssignableButtonDisplayOperator(false)
{
}
