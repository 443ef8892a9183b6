/*
 * Adds a modulation wheel's display lines for display types 0 to 3. Type 0 shows whether the wheel
 * is assigned. Types 1 to 3 show a caption and the value text with the same index.
 */
#include "models/keyboard/KeyboardWheelDisplayOperator.h"

void KeyboardWheelDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                               const ControlValues& values) const
{
    // Any other type adds nothing.
    if (displayType < 0 || displayType > 3)
        return;
    const bool enabled = values.isAssigned();
    if (displayType == 0)
    {
        lines.add(enabled ? "Enable" : "Disable");
        return;
    }
    // An unassigned wheel shows noValue for CC, lower and upper.
    if (!enabled)
    {
        lines.add(noValue);
        return;
    }
    if (displayType == 1)
        lines.addArray({"CC", values.text(1)});
    else if (displayType == 2)
        lines.addArray({"Lower", values.text(2)});
    else
        lines.addArray({"Upper", values.text(3)});
}
