#pragma once

#include "models/keyboard/KeyboardControlDisplayOperator.h"

// A modulation wheel: enable, CC number, lower and upper value.
class KeyboardWheelDisplayOperator : public KeyboardControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
