#pragma once

#include "models/controller/ControlDisplayOperator.h"

// The text of a trigger pad's cell under each display type.
class FaskoTriggerPadsParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
