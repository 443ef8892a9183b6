/*
 * Turns a trigger pad's stored values into the lines shown in its panel cell, one display type at
 * a time. appendLines reads the assign type first, because every other display depends on it: an
 * unassigned pad shows only its assign type, and a program-change pad shows no behaviour. Each
 * branch that matches adds its lines and returns at once. Any case that falls through, such as an
 * unassigned pad or an unused number, ends with noValue.
 */
#include "models/fasko/FaskoDisplayOperators.h"

#include "base/CZQBResource.h"
#include "models/fasko/FaskoModelSpec.h"

using namespace fasko;

namespace
{
// Display types of the panel (the items of ParameterTypes).
enum DisplayType
{
    showChannel = 0,
    showAssignType = 1,
    showBehavior = 2,
    showNumber1 = 3,
    // Display types 4 and 5 are numbers 2 and 3. appendLines treats 3 to 6 as one range, so these
    // values must stay consecutive.
    showNumber4 = 6,
    showGateArp = 7,
    showTouchScaleGateArp = 8,
};
} // namespace

void FaskoTriggerPadsParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                           const ControlValues& values) const
{
    const int type = values.value(padAssignType);
    const bool assigned = type != assignNone;
    if (displayType == showAssignType)
    {
        if (type == assignProgramChange)
            lines.add("Prog");
        else if (type == assignNote)
            lines.add("Note");
        else if (type == assignControlChange)
            lines.add("CC");
        else
            lines.addArray({"No", "Assign"});
        return;
    }
    if (displayType == showChannel && assigned)
    {
        lines.add(values.text(padChannel));
        return;
    }
    if (displayType == showBehavior && assigned && type != assignProgramChange)
    {
        lines.add(values.value(padBehavior) != 0 ? "Tgl" : "Momt");
        return;
    }
    if (displayType >= showNumber1 && displayType <= showNumber4)
    {
        // Display types 3 to 6 map in order onto padNumber1 to padNumber4. For example, display
        // type 5 gives 4 + 5 - 3 = 6, which is padNumber3.
        const int parameter = padNumber1 + displayType - showNumber1;
        const int number = values.value(parameter);
        // A number of 128 (numberNone) or above sends nothing, so it falls through to noValue just
        // as an unassigned pad does.
        if (assigned && number < numberNone)
        {
            if (type == assignProgramChange)
                lines.addArray({"Prog#", values.text(parameter)});
            else if (type == assignNote)
                lines.addArray({"Note", getMidiNoteName(number)});
            else
                lines.addArray({"CC#", values.text(parameter)});
            return;
        }
    }
    if ((displayType == showGateArp || displayType == showTouchScaleGateArp) && assigned)
    {
        const int parameter = displayType == showGateArp ? padGateArp : padTouchScaleGateArp;
        // Only a stored 1 reads as Enable; any other byte shows Disable.
        lines.add(values.value(parameter) == 1 ? "Enable" : "Disable");
        return;
    }
    lines.add(noValue);
}
