/*
 * Builds the text lines of the keyboard and trigger-pad panel cells from each cell's display type,
 * assign type and texts.
 */
#include "models/kavrin/KavrinParameterDisplayOperators.h"

// Only the channel display shows text; every other display type gets noValue, and chord-scale
// cells, which inherit this, behave the same.
void KavrinKeyboardParameterDisplayOperator::appendLines(juce::StringArray& lines, const Cell& cell) const
{
    lines.add(cell.displayType == channelDisplay ? cell.text : juce::String(noValue));
}

void KavrinTriggerPadsParameterDisplayOperator::appendLines(juce::StringArray& lines, const Cell& cell) const
{
    // Order matches the pad AssignType choices 0 to 3; an assign type outside them adds no line
    // under the assign and number displays.
    enum
    {
        note,
        controlChange,
        programChange,
        noAssign
    };
    const int a = cell.assignType;
    switch (cell.displayType)
    {
    case channelDisplay:
        lines.add(cell.text);
        break;
    case assignDisplay:
        if (a == note)
            lines.add("Note");
        else if (a == controlChange)
            lines.add("CC");
        else if (a == programChange)
            lines.add("Prog");
        else if (a == noAssign)
            addNoAssign(lines);
        break;
    case behaviourDisplay:
        lines.add(a == note || a == controlChange ? cell.text : juce::String(noValue));
        break;
    case numberDisplay:
        if (a == note)
            lines.addArray({"Note", cell.note});
        else if (a == controlChange)
            lines.addArray({"CC#", cell.text});
        else if (a == programChange)
            lines.addArray({"PC#", cell.text});
        else if (a == noAssign)
            addNoValue(lines);
        break;
    default:
        addNoValue(lines);
        break;
    }
}

