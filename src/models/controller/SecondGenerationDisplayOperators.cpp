/*
 * Builds the panel display lines for a second-generation controller's cells. The base operator
 * finds the current scene and its accessor through the environment. It then fills a Cell with the
 * display type and the control's assign type. It adds the value text of the parameter the wheel
 * changes for that display and, when there is such a parameter, that value as a note name. The
 * subclass's appendLines then turns the cell into lines. The control-change and button operators
 * choose lines by display type and assign type, and the common operator adds only noValue. Lines
 * are appended to the caller's array.
 */
#include "models/controller/SecondGenerationDisplayOperators.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"

namespace
{
// Holds the current scene and the scene accessor of an environment; both stay null without an
// environment.
struct SceneAndAccessor
{
    const SceneData* scene = nullptr;
    const SceneDataAccessor* accessor = nullptr;

    explicit SceneAndAccessor(DeviceEnvironment* environment)
    {
        if (environment == nullptr)
            return;
        scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
        accessor = environment->getSceneDataAccessor();
    }
    bool found() const { return scene != nullptr && accessor != nullptr; }
};
} // namespace

void SecondGenerationDisplayOperator::addNoAssign(juce::StringArray& lines)
{
    lines.add("No");
    lines.add("Assign");
}

juce::String SecondGenerationDisplayOperator::getParameterText(int displayType,
                                                               const ParameterInformation* control,
                                                               DeviceEnvironment* environment)
{
    const SceneAndAccessor found(environment);
    int parameter = 0;
    // noValue covers a missing control, environment, scene or accessor, and a display type for
    // which the wheel changes no parameter.
    if (control == nullptr || !found.found() ||
        !found.accessor->getWheelParameter(parameter, found.scene, control->group, control->element,
                                           displayType))
        return noValue;
    return found.accessor->getValueText(found.scene, control->group, control->element, parameter);
}

void SecondGenerationDisplayOperator::getDisplayStrings(juce::StringArray& lines, int displayType,
                                                        const ParameterInformation* control,
                                                        DeviceEnvironment* environment)
{
    const SceneAndAccessor found(environment);
    if (control == nullptr || !found.found())
        return;
    Cell cell;
    cell.displayType = displayType;
    // The value of assignParameter() becomes assignType, and appendLines chooses the lines by it.
    cell.assignType =
        found.accessor->getValue(found.scene, control->group, control->element, assignParameter());
    // getParameterText looks the scene up again; here the scene is already found, so the text is
    // noValue only when the wheel has no parameter for this display.
    cell.text = getParameterText(displayType, control, environment);
    int parameter = 0;
    // The note name is filled whenever a wheel parameter exists; among these operators only the
    // button's note number shows it.
    if (found.accessor->getWheelParameter(parameter, found.scene, control->group, control->element,
                                          displayType))
        cell.note = getMidiNoteName(
            found.accessor->getValue(found.scene, control->group, control->element, parameter));
    appendLines(lines, cell);
}

void SecondGenerationCommonDisplayOperator::getDisplayStrings(juce::StringArray& lines, int,
                                                              const ParameterInformation*, DeviceEnvironment*)
{
    // All inputs are ignored, so every cell of this operator shows the one noValue line.
    lines.add(SecondGenerationDisplayOperator::noValue);
}

SecondGenerationControlChangeDisplayOperator::SecondGenerationControlChangeDisplayOperator(
    const char* lowCaption, const char* highCaption, bool channel)
    : captions{"CC#", lowCaption, highCaption}, hasChannel(channel)
{
}

void SecondGenerationControlChangeDisplayOperator::appendLines(juce::StringArray& lines,
                                                               const Cell& cell) const
{
    // The assign values as this operator reads them: 0 sends a control change and 1 is off; any
    // other value adds no lines for the assign-dependent displays.
    enum
    {
        sending,
        off
    };
    const int a = cell.assignType;
    switch (cell.displayType)
    {
    case channelDisplay:
        // Without a channel the cell shows noValue, though the text was already looked up.
        lines.add(hasChannel ? cell.text : juce::String(noValue));
        break;
    case assignDisplay:
        if (a == sending)
            lines.add("CC");
        else if (a == off)
            addNoAssign(lines);
        break;
    case numberDisplay:
    case lowDisplay:
    case highDisplay:
        // captions is indexed from numberDisplay, so number, low and high must be consecutive:
        // numberDisplay gives "CC#", lowDisplay the low caption, highDisplay the high one.
        if (a == sending)
            lines.addArray({captions[cell.displayType - numberDisplay], cell.text});
        else if (a == off)
            addNoValue(lines);
        break;
    default:
        addNoValue(lines);
        break;
    }
}

void SecondGenerationButtonDisplayOperator::appendLines(juce::StringArray& lines, const Cell& cell) const
{
    // 0 is a control change, 1 a note and 2 no assignment; any other value adds nothing for the
    // assign-dependent displays.
    enum
    {
        controlChange,
        note,
        noAssign
    };
    const int a = cell.assignType;
    const bool sends = a == controlChange || a == note;
    switch (cell.displayType)
    {
    case channelDisplay:
        // The channel is shown whatever the assign type.
        lines.add(cell.text);
        break;
    case assignDisplay:
        if (a == controlChange)
            lines.add("CC");
        else if (a == note)
            lines.add("Note");
        else if (a == noAssign)
            addNoAssign(lines);
        break;
    case behaviourDisplay:
        if (sends)
            lines.add(cell.text);
        else if (a == noAssign)
            addNoValue(lines);
        break;
    case numberDisplay:
        if (a == controlChange)
            lines.addArray({"CC#", cell.text});
        else if (a == note)
            lines.addArray({"Note", cell.note});
        else if (a == noAssign)
            addNoValue(lines);
        break;
    case lowDisplay:
    case highDisplay:
        if (sends)
            lines.addArray({cell.displayType == lowDisplay ? "Off" : "On", cell.text});
        else if (a == noAssign)
            addNoValue(lines);
        break;
    default:
        // Display types this operator does not handle show noValue.
        addNoValue(lines);
        break;
    }
}
