#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"

// Adds one "---" line for each display type below the model's count. Negative and larger types add
// nothing.
void KeyboardPlaceholderDisplayOperator::getDisplayStrings(juce::StringArray& lines, int displayType,
                                                           const ParameterInformation*, DeviceEnvironment*)
{
    if (displayType >= 0 && displayType < numDisplayTypes)
        lines.add("---");
}
