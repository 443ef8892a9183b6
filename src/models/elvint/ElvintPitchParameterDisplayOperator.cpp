/*
 * Shows a pitch button's speed on display type 5 and noValue on types 0 to 4; other types add
 * nothing, so type 6 leaves the lines unchanged.
 */
#include "models/elvint/ElvintPitchParameterDisplayOperator.h"

#include "models/elvint/ElvintSpeedWord.h"

ElvintPitchParameterDisplayOperator::ElvintPitchParameterDisplayOperator() = default;

void ElvintPitchParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                      const ControlValues& values) const
{
    static constexpr int switchSpeed = 5;
    if (displayType >= 0 && displayType < switchSpeed)
        lines.add(noValue);
    else if (displayType == switchSpeed)
        lines.add(elvintSpeedWord(values.value(0)));
}
