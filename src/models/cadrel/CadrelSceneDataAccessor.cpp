/*
 * Maps the Cadrel's display types to parameters and decides, from a control's assign type, when
 * its other parameters apply. It also sets a note button's lowest value and gives the text for
 * labels and the scene channel. The tables and rules index parameters by their row in
 * CadrelSceneDataParameterTable, within the group the caller names. Values are read back through
 * getValue, so every rule follows the scene as it is edited.
 */
#include "models/cadrel/CadrelSceneDataAccessor.h"

#include "base/StringTable.h"
#include "models/cadrel/CadrelData.h"

namespace
{
// Parameters the rules name.
constexpr int enableOrAssign = 0;
constexpr int buttonNumber = 1;
constexpr int buttonOnValue = 3;
constexpr int buttonBehaviour = 6;
// Transport indices count within the transport rows, so they overlap the button indices while
// naming other parameters.
constexpr int transportCcNumber = 1;
constexpr int transportMmcCommand = 2;
constexpr int transportMmcDevice = 3;
constexpr int transportBehaviour = 4;
// The row after the twelve name characters in the common group.
constexpr int sceneChannelParameter = 12;

using cadrel::assignControlChange;
using cadrel::assignNone;
using cadrel::assignSecond;

// Display types 0 to 10; getWheelParameter refuses any other.
constexpr int numDisplayTypes = 11;
// Display type -> parameter; -1: the display type edits nothing there.
constexpr int knobSliderWheel[numDisplayTypes] = {-1, 0, 1, 2, 3, -1, -1, -1, -1, -1, -1};
constexpr int buttonWheel[numDisplayTypes] = {-1, 0, 1, -1, -1, 6, 2, 3, 4, 5, -1};
constexpr int transportWheel[numDisplayTypes] = {-1, 0, 1, -1, -1, 4, -1, -1, -1, -1, 2};
constexpr int commonWheel[numDisplayTypes] = {sceneChannelParameter, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr int channelWheel[numDisplayTypes] = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Both button groups share one row layout, so one set of rules serves both.
bool isButton(int group)
{
    return group == cadrel::button1Group || group == cadrel::button2Group;
}
} // namespace

CadrelSceneDataAccessor::CadrelSceneDataAccessor(StringTable* stringTable)
    : ControllerNamedSceneDataAccessor(cadrel::modelIndex, new CadrelSceneDataParameterTable(), stringTable,
                                       new CadrelSceneData(), ValueTextWithoutData::empty)
{
}

// Strip groups from the strip channel up to button 2 number their elements from 1, so element 0
// reads "1". Transport elements take their names from the string table. Anything else, or a
// missing table, gives an empty label.
juce::String CadrelSceneDataAccessor::getElementLabel(const SceneData*, int group, int element) const
{
    if (group >= cadrel::groupCommonGroup && group <= cadrel::button2Group && element >= 0 &&
        element < cadrel::numStrips)
        return juce::String(element + 1);
    if (group == cadrel::transportGroup && element >= 0 && element < cadrel::numTransportButtons &&
        getStringTable() != nullptr)
        return getStringTable()->getString("TransportButtonNames", element);
    return {};
}

// The raise covers every button parameter from the assign type to the behaviour while the assign
// type is assignSecond; all others keep the table's minimum.
int CadrelSceneDataAccessor::getMin(const SceneData* scene, int group, int element, int parameter) const
{
    // A note button never sends note 0 or velocity 0.
    if (isButton(group) && parameter >= 0 && parameter <= buttonBehaviour &&
        getValue(scene, group, element, enableOrAssign) == assignSecond)
        return 1;
    return SceneDataAccessor::getMin(scene, group, element, parameter);
}

juce::String CadrelSceneDataAccessor::getValueTextOf(const SceneData* scene, int group, int element,
                                                     int parameter, int value) const
{
    // Only the scene channel is handled here; every other parameter keeps the base text.
    if (group != cadrel::commonGroup || parameter != sceneChannelParameter)
        return SceneDataAccessor::getValueTextOf(scene, group, element, parameter, value);
    // No scene, or a value outside 0 to the maximum, gives no text rather than a wrong channel.
    if (scene == nullptr || value < 0 || value > getMax(scene, group, element, parameter))
        return {};
    // Stored 0 reads "1" and stored 15 reads "16".
    return juce::String(value + 1);
}

bool CadrelSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    // The enable or assign type itself stays editable, or a disabled control could never be turned
    // back on.
    if (parameter == enableOrAssign)
        return true;
    switch (group)
    {
    case cadrel::knobGroup:
    case cadrel::sliderGroup:
        // Knob and slider values apply only while enabled, that is at exactly 1.
        return getValue(scene, group, element, enableOrAssign) == 1;
    case cadrel::button1Group:
    case cadrel::button2Group:
    {
        // Parameters past the behaviour have no rule here and stay enabled.
        if (parameter > buttonBehaviour)
            return true;
        const int type = getValue(scene, group, element, enableOrAssign);
        if (parameter == buttonNumber || parameter == buttonOnValue || parameter == buttonBehaviour)
            return type != assignNone;
        // Off value, attack and release apply only to a control change button.
        return type == assignControlChange;
    }
    case cadrel::transportGroup:
    {
        const int type = getValue(scene, group, element, enableOrAssign);
        if (parameter == transportCcNumber || parameter == transportBehaviour)
            return type == assignControlChange;
        if (parameter == transportMmcCommand || parameter == transportMmcDevice)
            return type == assignSecond;
        // The assign type and any parameter past the behaviour stay enabled.
        return true;
    }
    default:
        return true;
    }
}

bool CadrelSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    // parameter is left untouched whenever the result is false.
    if (displayType < 0 || displayType >= numDisplayTypes)
        return false;
    const int* map = nullptr;
    switch (group)
    {
    case cadrel::commonGroup:
        map = commonWheel;
        break;
    case cadrel::groupCommonGroup:
    case cadrel::transportCommonGroup:
        map = channelWheel;
        break;
    case cadrel::knobGroup:
    case cadrel::sliderGroup:
        map = knobSliderWheel;
        break;
    case cadrel::button1Group:
    case cadrel::button2Group:
        map = buttonWheel;
        break;
    case cadrel::transportGroup:
        map = transportWheel;
        break;
    default:
        return false;
    }
    if (map[displayType] < 0)
        return false;
    // For example, a button under display type 5 edits parameter 6, its behaviour, and a transport
    // button under display type 10 edits parameter 2, its MMC command.
    parameter = map[displayType];
    return true;
}
