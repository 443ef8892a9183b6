#pragma once

#include <juce_core/juce_core.h>

class DeviceEnvironment;
class ParameterInformation;

// Produces the text lines of one panel cell; each model implements it once
// per kind of control. Owned by its cell.
class ParameterDisplayOperator
{
public:
    virtual ~ParameterDisplayOperator() = default;

    // Appends the lines for the display type; control is null when the
    // cell's index lies outside the GUI controller's list. Only the first two
    // lines are drawn.
    virtual void getDisplayStrings(juce::StringArray& lines, int displayType,
                                   const ParameterInformation* control, DeviceEnvironment* environment) = 0;
};
