/*
 * Fills a panel cell's lines for one control. getDisplayStrings finds the current scene and
 * accessor, then wraps them in a ControlValues that lives only for the call. Each subclass's
 * appendLines reads parameters through that wrapper, which yields 0 or an empty text when there is
 * no scene. A knob or slider cell looks up which parameter its display type shows, then chooses
 * its label from the control's enable and group.
 */
#include "models/controller/ControlDisplayOperator.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"

void ControlDisplayOperator::getDisplayStrings(juce::StringArray& lines, int displayType,
                                                       const ParameterInformation* control,
                                                       DeviceEnvironment* environment)
{
    // A missing control, environment or accessor leaves the cell with no lines at all.
    if (control == nullptr || environment == nullptr)
        return;
    const auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    if (scene == nullptr && !readsWithoutScene())
        return;
    const auto* accessor = environment->getSceneDataAccessor();
    if (accessor == nullptr)
        return;
    // The accessor is held by reference, so the values must not outlive this call.
    appendLines(lines, displayType, ControlValues(*accessor, scene, control->group, control->element));
}

ControlDisplayOperator::ControlValues::ControlValues(const SceneDataAccessor& sceneAccessor,
                                                             const SceneData* currentScene, int controlGroup,
                                                             int controlElement)
    : accessor(sceneAccessor), scene(currentScene), group(controlGroup), element(controlElement)
{
}

int ControlDisplayOperator::ControlValues::value(int parameter) const
{
    return scene != nullptr ? accessor.getValue(scene, group, element, parameter) : 0;
}

juce::String ControlDisplayOperator::ControlValues::text(int parameter) const
{
    return scene != nullptr ? accessor.getValueText(scene, group, element, parameter) : juce::String();
}

int ControlDisplayOperator::ControlValues::shownParameter(int displayType) const
{
    int parameter = -1;
    // Any display type the accessor does not map, or maps to nothing, gives -1.
    if (!accessor.getWheelParameter(parameter, scene, group, element, displayType))
        return -1;
    return parameter;
}

int ControlDisplayOperator::ControlValues::sceneValue(int otherGroup, int otherElement, int parameter) const
{
    return scene != nullptr ? accessor.getValue(scene, otherGroup, otherElement, parameter) : 0;
}

const StringTable* ControlDisplayOperator::ControlValues::strings() const
{
    return accessor.getStringTable();
}

juce::String ControlDisplayOperator::ControlValues::textOf(int parameter, int shown) const
{
    return scene != nullptr ? accessor.getValueTextOf(scene, group, element, parameter, shown) : juce::String();
}

void ChannelDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                         const ControlValues& values) const
{
    const int parameter = values.shownParameter(displayType);
    // Only display type 0 shows the channel; under any other the cell reads "---".
    lines.add(displayType == 0 && parameter >= 0 ? values.text(parameter) : juce::String(noValue));
}

void KnobSliderDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                            const ControlValues& values) const
{
    const int parameter = values.shownParameter(displayType);
    // Parameter 0 is the enable for knobs and sliders alike.
    const int enable = values.value(0);
    const bool knob = values.getGroup() == types.knobGroup;
    // A display type with no parameter on this control reads "---", whatever the enable.
    if (parameter < 0)
        lines.add(noValue);
    else if (displayType == types.assignType)
    {
        // An enable other than 0 and 1 reads "Disable" unless only known enables are allowed, in
        // which case the cell gets no line.
        if (enable == 1)
            lines.add("Enable");
        else if (enable == 0 || !types.onlyKnownEnables)
            lines.add("Disable");
    }
    else if (enable == 0)
        lines.add(noValue);
    else if (displayType == types.number)
        lines.addArray({"CC#", values.text(parameter)});
    else if (displayType == types.lowerLeft)
        lines.addArray({knob ? "Left" : "Lower", values.text(parameter)});
    else if (displayType == types.upperRight)
        lines.addArray({knob ? "Right" : "Upper", values.text(parameter)});
    else
        lines.add(noValue);
}
