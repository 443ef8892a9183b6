/*
 * Produces the text lines of the Pelvoy panel cells, one case per display type (channel, assign,
 * behaviour, number, lower and upper). Each operator asks ControlValues which parameter a display
 * type shows, formats its text and adds captions such as "CC#", "Min" or "Off". The knob reuses
 * the wheel's lines except for assign and number, and the button chooses its lines by its assign
 * value.
 */
#include "models/pelvoy/PelvoyDisplayOperators.h"

#include "base/CZQBResource.h"
#include "models/pelvoy/PelvoyAccessors.h"

namespace
{
// Display types in the order of the panel rows, which is also the order of the displayParameters
// columns.
constexpr int channelType = 0;
constexpr int assignType = 1;
constexpr int behaviourType = 2;
constexpr int numberType = 3;
constexpr int lowerType = 4;
constexpr int upperType = 5;
} // namespace

juce::String PelvoyParameterDisplayOperatorCommon::valueText(const ControlValues& values, int displayType)
{
    const int parameter = values.shownParameter(displayType);
    // A negative shown parameter means this display type has no row in the group.
    return parameter < 0 ? juce::String(noValue) : values.text(parameter);
}

void PelvoyParameterDisplayOperatorCommon::addCcLines(juce::StringArray& lines, const juce::String& text)
{
    lines.add("CC#");
    lines.add(text.isEmpty() ? juce::String("1") : text);
}

void PelvoyKeyParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                    const ControlValues& values) const
{
    lines.add(displayType == channelType ? valueText(values, displayType) : juce::String(noValue));
}

void PelvoyWheelParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                      const ControlValues& values) const
{
    switch (displayType)
    {
    case channelType:
        lines.add(valueText(values, displayType));
        break;
    case numberType:
        addCcLines(lines, valueText(values, displayType));
        break;
    case lowerType:
        lines.addArray({"Min", valueText(values, displayType)});
        break;
    case upperType:
        lines.addArray({"Max", valueText(values, displayType)});
        break;
    default:
        lines.add(noValue);
        break;
    }
}

void PelvoyKnobParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                     const ControlValues& values) const
{
    // Assign is always "CC" and the number is the element index, so entry 5 shows "CC#" and "5".
    // The channel, lower and upper rows come from the wheel's lines.
    if (displayType == assignType)
        lines.add("CC");
    else if (displayType == numberType)
        addCcLines(lines, juce::String(values.getElement())); // knob entry n sends control change n
    else
        PelvoyWheelParameterDisplayOperator::appendLines(lines, displayType, values);
}

void PelvoyButtonParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                       const ControlValues& values) const
{
    if (displayType < channelType || displayType > upperType)
    {
        lines.add(noValue);
        return;
    }
    // Parameter 1 is the assign value, read below as 0 for none, 1 for CC and 2 for note.
    const int assign = values.value(1);
    if (assign == 0)
    {
        if (displayType == assignType)
            lines.addArray({"No", "Assign"});
        else
            lines.add(noValue);
        return;
    }
    const bool note = assign == 2;
    if (displayType == channelType)
    {
        lines.add(valueText(values, displayType));
        return;
    }
    // Any other assign value gives no line for any row except the channel.
    if (assign != 1 && !note)
        return;
    switch (displayType)
    {
    case assignType:
        lines.add(note ? "Note" : "CC");
        break;
    case behaviourType:
        lines.add(valueText(values, displayType));
        break;
    case numberType:
        if (note)
            lines.addArray({"Note", getMidiNoteName(values.value(values.shownParameter(displayType)))});
        else
            addCcLines(lines, valueText(values, displayType));
        break;
    case lowerType:
        lines.addArray({"Off", valueText(values, displayType)});
        break;
    default:
        lines.addArray({"On", valueText(values, displayType)});
        break;
    }
}

void PelvoyKnobSelectParameterDisplayOperator::appendLines(juce::StringArray& lines, int,
                                                           const ControlValues& values) const
{
    // The bank times eight gives the first knob, so bank 2 shows "Knob" and "16~23".
    const int first = 8 * values.sceneValue(9, 0, PelvoySceneDataAccessor::knobBankParameter);
    lines.addArray({"Knob", juce::String(first) + "~" + juce::String(first + 7)});
}
