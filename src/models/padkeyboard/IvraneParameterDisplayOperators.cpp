/*
 * Produces the text lines for Ivrane panel cells. Each operator subclass chooses a Rules table.
 * getDisplayStrings in the common base reads the control's mode parameter from the current scene,
 * picks the table column for that mode, and expands the pattern for the requested display type. It
 * fills in the value text and note name of the parameter that the accessor's getWheelParameter
 * gives. The Common and Model cells skip the tables: Common always shows "---", and Model shows
 * "ivrane" and then the variant's key count.
 */
#include "models/padkeyboard/IvraneParameterDisplayOperators.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"
#include "models/padkeyboard/IvraneModelSpec.h"

using Rules = IvraneParameterDisplayOperatorCommon::Rules;

namespace ivrane_cell_lines
{
// The short names keep the table rows readable: X shows a single "---" line, and T shows only the
// value text.
constexpr const char* X = "---";
constexpr const char* T = "%T";
constexpr const char* none = "";
constexpr const char* noAssign = "No|Assign";

// clang-format off
// Rows by display type: 0 channel, 1 assign type, 2 behaviour, 3 number,
// 4 low value, 5 high value; columns by mode, the last for other modes.
const Rules channelOnlyLines{0, 0, {{
    {T}, {X}, {X}, {X}, {X}, {X}}}};
// The mode comes from parameter 0, the mod wheel's AssignType. Values outside 0 to 2 use column 3.
// For example, mode 1 on display type 3 gives the lines "CC#" and the value text.
const Rules modWheelLines{0, 3, {{
    {X, X, X, X},
    {noAssign, "CC", "After|Touch", none},
    {X, X, X, X},
    {X, "CC#|%T", X, X},
    {X, "Lower|%T", "Lower|%T", "Lower|%T"},
    {X, "Upper|%T", "Upper|%T", "Upper|%T"}}}};
// The mode comes from parameter 1 (AssignType, 0 to 3), and any other value uses column 4. For
// example, mode 1 on display type 3 gives "Note" and then the note name of the parameter that the
// wheel table gives.
const Rules triggerPadsLines{1, 4, {{
    {X, T, T, T, T},
    {noAssign, "Note", "CC", "Prog", none},
    {X, T, T, X, X},
    {X, "Note|%N", "CC#|%T", "PC#|%T", none},
    {X, X, X, X, X},
    {X, X, X, X, X}}}};
// The mode comes from parameter 1, the first of the touch pad's three AssignType rows, so only
// that block decides the lines.
const Rules touchPadLines{1, 2, {{
    {T, T, T},
    {noAssign, "CC", none},
    {X, X, X},
    {X, "CC#|%T", none},
    {X, "Off|%T", "Off|%T"},
    {X, "On|%T", "On|%T"}}}};
// The mode comes from parameter 2, the AssignType, rather than parameter 1, which is the OnOff
// switch.
const Rules touchScaleLines{2, 2, {{
    {T, T, T},
    {noAssign, "CC", none},
    {X, X, X},
    {X, "CC#|%T", none},
    {X, "Lower|%T", "Lower|%T"},
    {X, "Upper|%T", "Upper|%T"}}}};
// %L and %H expand to "Left" and "Right" here.
const Rules knobLines{1, 2, {{
    {X, T, T},
    {noAssign, "CC", none},
    {X, X, X},
    {X, "CC#|%T", none},
    {X, "%L|%T", none},
    {X, "%H|%T", "%H|%T"}}}, "Left", "Right"};
// Copies knobLines' mode parameter, mode count and rows, and changes only the captions.
const Rules sliderLines{knobLines.modeParameter, knobLines.numModes, knobLines.rows, "Lower", "Upper"};
const Rules trackButtonLines{1, 3, {{
    {X, T, T, T},
    {noAssign, "CC", "Note", none},
    {X, T, T, T},
    {X, "CC#|%T", "Note|%N", none},
    {X, "Off|%T", X, X},
    {X, "On|%T", "On|%T", "On|%T"}}}};
// In mode 3 (DAW) only the assign-type line has text; every other display type shows "---".
const Rules transportLines{1, 4, {{
    {X, T, T, X, X},
    {noAssign, "CC", "Note", "DAW", none},
    {X, T, T, X, X},
    {X, "CC#|%T", "Note|%N", X, X},
    {X, "Off|%T", X, X, X},
    {X, "On|%T", "On|%T", X, X}}}};
// Mode 1 (Damper) shows only its name; mode 4 (DAW) works like the transport's DAW mode.
const Rules swPedalLines{1, 5, {{
    {X, X, T, T, X, X},
    {noAssign, "Damper", "CC", "Note", "DAW", none},
    {X, X, T, T, X, X},
    {X, X, "CC#|%T", "Note|%N", X, X},
    {X, X, "Off|%T", X, X, X},
    {X, X, "On|%T", "On|%T", X, X}}}};
const Rules expPedalLines{1, 2, {{
    {X, T, T},
    {noAssign, "CC", none},
    {X, T, T},
    {X, "CC#|%T", X},
    {X, "Off|%T", X},
    {X, "On|%T", "On|%T"}}}};
// clang-format on

const SceneData* currentScene(DeviceEnvironment* environment)
{
    // Returns null when there is no environment, which makes every caller below return early.
    return environment != nullptr ? DataCenter::getCurrentSceneData(environment->getDataCenter()) : nullptr;
}
} // namespace ivrane_cell_lines

using namespace ivrane_cell_lines;

// Uses the environment's accessor for the mode, the wheel parameter and the value text, so the
// lines follow the current scene each time they are drawn.
void IvraneParameterDisplayOperatorCommon::getDisplayStrings(juce::StringArray& lines, int displayType,
                                                             const ParameterInformation* control,
                                                             DeviceEnvironment* environment)
{
    const auto* scene = currentScene(environment);
    const auto* accessor = environment != nullptr ? environment->getSceneDataAccessor() : nullptr;
    // With no control, scene or accessor, the cell gets no lines at all, not even "---".
    if (control == nullptr || scene == nullptr || accessor == nullptr)
        return;
    // A display type outside 0 to 5 would index past the rows, so it gets a single "---" line.
    if (displayType < 0 || displayType >= numDisplayTypes)
    {
        lines.add(noValue);
        return;
    }
    const auto& rules = rulesFor(control->group);
    const int mode = accessor->getValue(scene, control->group, control->element, rules.modeParameter);
    // An unknown mode uses the last column. For example, a pad with mode 7 uses column 4, where
    // display type 1 has an empty pattern and so adds no line.
    const int column = (mode >= 0 && mode < rules.numModes) ? mode : rules.numModes;
    const juce::String pattern = rules.rows[(size_t) displayType][(size_t) column];
    if (pattern.isEmpty())
        return;

    int parameter = 0;
    // When the display type has no wheel parameter, %T becomes "---" and %N becomes empty.
    const bool hasParameter =
        accessor->getWheelParameter(parameter, scene, control->group, control->element, displayType);
    const auto text = hasParameter ? accessor->getValueText(scene, control->group, control->element, parameter)
                                   : juce::String(noValue);
    const auto note = hasParameter
                          ? getMidiNoteName(accessor->getValue(scene, control->group, control->element, parameter))
                          : juce::String();
    // Splits on '|' with no quote characters, so each piece becomes one line. For example,
    // "CC#|%T" with value text "64" adds "CC#" and then "64".
    for (auto line : juce::StringArray::fromTokens(pattern, "|", ""))
        lines.add(line.replace("%T", text).replace("%N", note).replace("%L", rules.low).replace("%H", rules.high));
}

// Ignores its arguments, so it never depends on a scene.
void IvraneCommonParameterDisplayOperator::getDisplayStrings(juce::StringArray& lines, int,
                                                             const ParameterInformation*, DeviceEnvironment*)
{
    lines.add(IvraneParameterDisplayOperatorCommon::noValue);
}

// "ivrane" is added even without a scene. A variant other than 0 or 1 adds no second line.
void IvraneModelParameterDisplayOperator::getDisplayStrings(juce::StringArray& lines, int,
                                                            const ParameterInformation*,
                                                            DeviceEnvironment* environment)
{
    lines.add("ivrane");
    const auto* scene = currentScene(environment);
    const auto* accessor = environment != nullptr ? environment->getSceneDataAccessor() : nullptr;
    if (scene == nullptr || accessor == nullptr)
        return;
    const int variant = accessor->getValue(scene, ivrane::modelGroup, 0, 0);
    if (variant == ivrane::keys25)
        lines.add("25");
    else if (variant == ivrane::keys49)
        lines.add("49");
}

// The keyboard and chord scale cells only show the channel, so the group makes no difference.
const Rules& IvraneKeyboardParameterDisplayOperator::rulesFor(int) const
{
    return channelOnlyLines;
}

const Rules& IvraneScaledChordParameterDisplayOperator::rulesFor(int) const
{
    return channelOnlyLines;
}

const Rules& IvraneModParameterDisplayOperator::rulesFor(int) const
{
    return modWheelLines;
}

const Rules& IvraneTriggerPadsParameterDisplayOperator::rulesFor(int) const
{
    return triggerPadsLines;
}

const Rules& IvraneTouchPadParameterDisplayOperator::rulesFor(int) const
{
    return touchPadLines;
}

const Rules& IvraneTouchScaleParameterDisplayOperator::rulesFor(int) const
{
    return touchScaleLines;
}

// Any group other than knobGroup gets the slider captions.
const Rules& IvraneKnobSliderParameterDisplayOperator::rulesFor(int group) const
{
    return group == ivrane::knobGroup ? knobLines : sliderLines;
}

const Rules& IvraneTrackButtonParameterDisplayOperator::rulesFor(int) const
{
    return trackButtonLines;
}

const Rules& IvraneTransportParameterDisplayOperator::rulesFor(int) const
{
    return transportLines;
}

const Rules& IvraneSwPedalParameterDisplayOperator::rulesFor(int) const
{
    return swPedalLines;
}

const Rules& IvraneExpPedalParameterDisplayOperator::rulesFor(int) const
{
    return expPedalLines;
}
