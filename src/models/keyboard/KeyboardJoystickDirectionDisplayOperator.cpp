/*
 * Writes a joystick direction's cell lines for one display type. Type 0 shows the assignment, and
 * types 1, 3 and 4 show the CC number, centre and end value from values.text(1) to text(3).
 */
#include "models/keyboard/KeyboardJoystickDirectionDisplayOperator.h"

void KeyboardJoystickDirectionDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                           const ControlValues& values) const
{
    if (displayType < 0)
        return;
    const bool assigned = values.isAssigned();
    if (displayType == 0)
    {
        if (assigned)
            lines.add("CC");
        else
            lines.addArray({"No", "Assign"});
        return;
    }
    // An unassigned direction, the behaviour type 2 that a direction lacks, and any type past 4
    // each show noValue alone.
    if (!assigned || displayType == 2 || displayType > 4)
    {
        lines.add(noValue);
        return;
    }
    if (displayType == 1)
        lines.addArray({"CC", values.text(1)});
    else if (displayType == 3)
        lines.addArray({"Center", values.text(2)});
    else
        lines.addArray({endWord, values.text(3)});
}
