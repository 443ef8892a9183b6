/*
 * The Mivoss mod wheel cell is a KeyboardWheelDisplayOperator built with its default construction.
 */
#include "models/mivoss/MivossModWheelParameterDisplayOperator.h"

MivossModWheelParameterDisplayOperator::MivossModWheelParameterDisplayOperator() = default;
