/*
 * Defaults the constructor of Dovra's modulation wheel cell, which adds nothing.
 */
#include "models/dovra/DovraModWheelParameterDisplayOperator.h"

DovraModWheelParameterDisplayOperator::DovraModWheelParameterDisplayOperator() = default;
