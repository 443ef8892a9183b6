#pragma once

#include "framework/ParameterDisplayOperator.h"

// Cells of controls whose settings live on their page only (common,
// keyboard, arpeggiator, wireless): "---" under every display type of the
// model, nothing beyond. Reads no data.
class KeyboardPlaceholderDisplayOperator : public ParameterDisplayOperator
{
public:
    explicit KeyboardPlaceholderDisplayOperator(int modelDisplayTypes) : numDisplayTypes(modelDisplayTypes) {}

    void getDisplayStrings(juce::StringArray& lines, int displayType, const ParameterInformation* control,
                           DeviceEnvironment* environment) override;

private:
    const int numDisplayTypes;
};
