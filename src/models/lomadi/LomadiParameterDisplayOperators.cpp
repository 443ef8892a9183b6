/*
 * Builds the text lines for the Lomadi cells. Knob, slider and button cells first try
 * addUnassignedChannel and fall back to their second-generation base lines only when it returns
 * false. The jog cell always adds exactly one no-value line.
 */
#include "models/lomadi/LomadiParameterDisplayOperators.h"

namespace
{
constexpr int channelDisplay = 0;
constexpr int noAssignType = 2;

// The channel line of an unassigned control sends nothing.
bool addUnassignedChannel(juce::StringArray& lines, int displayType, int assignType)
{
    // The channel display of an assigned control, and every other display of any control, go to
    // the base class.
    if (displayType != channelDisplay || assignType != noAssignType)
        return false;
    // This stands in for the channel line and returns true, so the caller adds nothing more.
    lines.add(LomadiParameterDisplayOperatorCommon::noValue);
    return true;
}
} // namespace

void LomadiKnobSliderParameterDisplayOperator::appendLines(juce::StringArray& lines, const Cell& cell) const
{
    if (!addUnassignedChannel(lines, cell.displayType, cell.assignType))
        SecondGenerationControlChangeDisplayOperator::appendLines(lines, cell);
}

void LomadiButtonParameterDisplayOperator::appendLines(juce::StringArray& lines, const Cell& cell) const
{
    if (!addUnassignedChannel(lines, cell.displayType, cell.assignType))
        SecondGenerationButtonDisplayOperator::appendLines(lines, cell);
}

void LomadiJogDialParameterDisplayOperator::appendLines(juce::StringArray& lines, const Cell&) const
{
    lines.add(noValue);
}
