#include "models/pelvoy/PelvoyDisplayOperators.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"
#include "models/pelvoy/PelvoyAccessors.h"

namespace
{
constexpr int channelType = 0;
constexpr int assignType = 1;
constexpr int behaviourType = 2;
constexpr int numberType = 3;
constexpr int lowerType = 4;
constexpr int upperType = 5;
} // namespace

void PelvoyParameterDisplayOperatorCommon::getDisplayStrings(juce::StringArray& lines, int displayType,
                                                             const ParameterInformation* control,
                                                             DeviceEnvironment* environment)
{
    if (showsNoValues())
    {
        lines.add(noValue);
        return;
    }
    if (control == nullptr || environment == nullptr)
        return;
    const auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    const auto* accessor = environment->getSceneDataAccessor();
    if (scene == nullptr || accessor == nullptr)
        return;
    appendLines(lines, displayType, Cell{*accessor, *scene, control->group, control->element});
}

void PelvoyParameterDisplayOperatorCommon::appendLines(juce::StringArray&, int, const Cell&) const {}

void PelvoyParameterDisplayOperatorCommon::addCcLines(juce::StringArray& lines, const juce::String& text)
{
    lines.add("CC#");
    lines.add(text.isEmpty() ? juce::String("1") : text);
}

int PelvoyParameterDisplayOperatorCommon::Cell::value(int parameter) const
{
    return accessor.getValue(&scene, group, element, parameter);
}

int PelvoyParameterDisplayOperatorCommon::Cell::shownParameter(int displayType) const
{
    int parameter = -1;
    return accessor.getWheelParameter(parameter, &scene, group, element, displayType) ? parameter : -1;
}

juce::String PelvoyParameterDisplayOperatorCommon::Cell::valueText(int displayType) const
{
    const int parameter = shownParameter(displayType);
    if (parameter < 0)
        return noValue;
    return accessor.getValueText(&scene, group, element, parameter);
}

void PelvoyKeyParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                    const Cell& cell) const
{
    lines.add(displayType == channelType ? cell.valueText(displayType) : juce::String(noValue));
}

void PelvoyWheelParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                      const Cell& cell) const
{
    switch (displayType)
    {
    case channelType:
        lines.add(cell.valueText(displayType));
        break;
    case numberType:
        addCcLines(lines, cell.valueText(displayType));
        break;
    case lowerType:
        lines.addArray({"Min", cell.valueText(displayType)});
        break;
    case upperType:
        lines.addArray({"Max", cell.valueText(displayType)});
        break;
    default:
        lines.add(noValue);
        break;
    }
}

void PelvoyKnobParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                     const Cell& cell) const
{
    if (displayType == assignType)
        lines.add("CC");
    else if (displayType == numberType)
        addCcLines(lines, juce::String(cell.element)); // knob entry n sends control change n
    else
        PelvoyWheelParameterDisplayOperator::appendLines(lines, displayType, cell);
}

void PelvoyButtonParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                       const Cell& cell) const
{
    if (displayType < channelType || displayType > upperType)
    {
        lines.add(noValue);
        return;
    }
    const int assign = cell.value(1);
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
        lines.add(cell.valueText(displayType));
        return;
    }
    if (assign != 1 && !note)
        return;
    switch (displayType)
    {
    case assignType:
        lines.add(note ? "Note" : "CC");
        break;
    case behaviourType:
        lines.add(cell.valueText(displayType));
        break;
    case numberType:
        if (note)
            lines.addArray({"Note", getMidiNoteName(cell.value(cell.shownParameter(displayType)))});
        else
            addCcLines(lines, cell.valueText(displayType));
        break;
    case lowerType:
        lines.addArray({"Off", cell.valueText(displayType)});
        break;
    default:
        lines.addArray({"On", cell.valueText(displayType)});
        break;
    }
}

void PelvoyKnobSelectParameterDisplayOperator::appendLines(juce::StringArray& lines, int,
                                                           const Cell& cell) const
{
    const int first =
        8 * cell.accessor.getValue(&cell.scene, 9, 0, PelvoySceneDataAccessor::knobBankParameter);
    lines.addArray({"Knob", juce::String(first) + "~" + juce::String(first + 7)});
}
