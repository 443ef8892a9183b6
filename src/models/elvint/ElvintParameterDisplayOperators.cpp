/*
 * Defines both Elvint button display operators. The mod/sustain one reads several parameters, the
 * pitch one reads only its speed, and both name speeds through speedWord.
 */
#include "models/elvint/ElvintParameterDisplayOperators.h"

namespace
{
// The panel's word for an on/off or pitch-bend speed. Fixed texts: the
// model's value list for speeds has no entries to draw on.
juce::String speedWord(int speed)
{
    // Value 1 and anything outside 0 to 3 fall to Fast; for example, 7 shows Fast.
    switch (speed)
    {
    case 0:
        return "Immediate";
    case 2:
        return "Normal";
    case 3:
        return "Slow";
    default:
        return "Fast";
    }
}
} // namespace

void ElvintCcKeysParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                       const ControlValues& values) const
{
    if (displayType < 0 || displayType > 5)
        return;
    const bool enabled = values.isAssigned();
    if (displayType == 0)
    {
        lines.add(enabled ? "Enable" : "Disable");
        return;
    }
    // An unassigned button shows noValue for every type except the enable line.
    if (!enabled)
    {
        lines.add(noValue);
        return;
    }
    switch (displayType)
    {
    case 1:
        lines.add(values.value(2) != 0 ? "Tgl" : "Momt");
        break;
    case 2:
        lines.addArray({"CC", values.text(1)});
        break;
    // Parameters 4 and 3 hold on and off, so types 3 and 4 read them crosswise.
    case 3:
        lines.addArray({"On", values.text(4)});
        break;
    case 4:
        lines.addArray({"Off", values.text(3)});
        break;
    default:
        lines.add(speedWord(values.value(5)));
        break;
    }
}

void ElvintPitchParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                      const ControlValues& values) const
{
    // Types 0 to 4 show noValue, type 5 shows the speed from parameter 0, and any other type adds
    // nothing.
    static constexpr int switchSpeed = 5;
    if (displayType >= 0 && displayType < switchSpeed)
        lines.add(noValue);
    else if (displayType == switchSpeed)
        lines.add(speedWord(values.value(0)));
}
