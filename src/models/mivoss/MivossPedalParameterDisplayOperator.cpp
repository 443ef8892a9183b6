/*
 * Writes the pedal cell's lines. Display type 1 gives "CC" and the text of value 0, while types 0,
 * 2 and 3 give one no-value line.
 */
#include "models/mivoss/MivossPedalParameterDisplayOperator.h"

void MivossPedalParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                      const ControlValues& values) const
{
    // A display type outside 0 to 3 adds no line at all.
    if (displayType == 1)
        lines.addArray({"CC", values.text(0)});
    else if (displayType >= 0 && displayType <= 3)
        lines.add(noValue);
}
