#pragma once

#include "models/keyboard/KeyboardControlDisplayOperator.h"

// The text of a trigger pad's cell under each display type.
class FaskoTriggerPadsParameterDisplayOperator final : public KeyboardControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
