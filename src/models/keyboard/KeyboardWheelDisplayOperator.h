#pragma once

#include "models/controller/ControlDisplayOperator.h"

// A modulation wheel: enable, CC number, lower and upper value.
class KeyboardWheelDisplayOperator : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
