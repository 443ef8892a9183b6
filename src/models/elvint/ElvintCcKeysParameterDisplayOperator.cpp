/*
 * Turns a button's values into panel lines for display types 0 to 5; any other type adds nothing.
 */
#include "models/elvint/ElvintCcKeysParameterDisplayOperator.h"

#include "models/elvint/ElvintSpeedWord.h"

ElvintCcKeysParameterDisplayOperator::ElvintCcKeysParameterDisplayOperator() = default;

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
    // Every type except the enable line shows noValue while the button is unassigned.
    if (!enabled)
    {
        lines.add(noValue);
        return;
    }
    // Types 3 and 4 read parameters 4 and 3, on before off; elvintSpeedWord shows Fast for 1 and
    // for any value outside 0 to 3.
    switch (displayType)
    {
    case 1:
        lines.add(values.value(2) != 0 ? "Tgl" : "Momt");
        break;
    case 2:
        lines.addArray({"CC", values.text(1)});
        break;
    case 3:
        lines.addArray({"On", values.text(4)});
        break;
    case 4:
        lines.addArray({"Off", values.text(3)});
        break;
    default:
        lines.add(elvintSpeedWord(values.value(5)));
        break;
    }
}
