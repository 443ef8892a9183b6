/*
 * Writes the lines shown for an assignable button under one display type. Type 0 tells whether the
 * button is assigned; types 1 to 4 show the CC number, behaviour, off value and on value. An
 * unassigned button shows the no-value text for those types, and a negative type adds nothing.
 */
#include "models/keyboard/KeyboardAssignableButtonDisplayOperator.h"

void KeyboardAssignableButtonDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                          const ControlValues& values) const
{
    if (displayType < 0)
        return;
    if (displayType > 4)
    {
        if (dashBeyondButtonTypes)
            lines.add(noValue);
        return;
    }

    const bool assigned = values.isAssigned();
    if (displayType == 0)
    {
        if (assigned)
            lines.add("CC");
        else
            lines.addArray({"No", "Assign"});
        return;
    }
    if (!assigned)
    {
        lines.add(noValue);
        return;
    }
    switch (displayType)
    {
    case 1:
        lines.addArray({"CC", values.text(1)});
        break;
    case 2:
        // A non-zero behaviour value shows Tgl, and zero shows Momt.
        lines.add(values.value(2) != 0 ? "Tgl" : "Momt");
        break;
    case 3:
        lines.addArray({"Off", values.text(3)});
        break;
    default:
        lines.addArray({"On", values.text(4)});
        break;
    }
}
