/*
 * Applies the Galden's scene rules on top of the generic parameter accessor, which reads and
 * writes values by group, element and parameter through the Galden parameter table. setValue also
 * copies a transport button's DAW function, as the device code from galden::dawFunctionCodes, into
 * that button's mirror byte. fixDawFunctionMirror repeats this for every button of a scene. The
 * other overrides decide element labels, which parameters apply under the current assign type, a
 * note button's lowest value and what the panel wheel edits for each display type; most of them
 * key on parameter 0 of the control.
 */
#include "models/galden/GaldenSceneDataAccessor.h"

#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneData.h"
#include "models/galden/GaldenData.h"

namespace
{

// Parameters the rules name.
constexpr int enableOrAssign = 0;
constexpr int buttonBehaviour = 1;
constexpr int buttonNumber = 2;
constexpr int buttonOffValue = 3;
constexpr int buttonOnValue = 4;

// The wheel tables have one entry for each panel display type, 0 to 7.
constexpr int numDisplayTypes = 8;
// Display type -> parameter; -1: the display type edits nothing there.
constexpr int commonWheel[numDisplayTypes] = {0, galden::controlModeParameter, -1, -1, -1, -1, -1, -1};
// Channel groups expose only their MIDI channel, parameter 0, to the wheel, under display type 0.
constexpr int channelWheel[numDisplayTypes] = {0, -1, -1, -1, -1, -1, -1, -1};
// On a knob or slider, display type 1 edits the enable (parameter 0), 3 edits the CC number (1),
// and 4 and 5 edit the two end values (2 and 3).
constexpr int knobSliderWheel[numDisplayTypes] = {-1, 0, -1, 1, 2, 3, -1, -1};
// On a button, display types 1, 2 and 3 edit the assign type, behaviour and number, while 6 and 7
// edit the off value (3) and on value (4).
constexpr int buttonWheel[numDisplayTypes] = {-1, 0, 1, 2, -1, -1, 3, 4};

// This test covers the transport buttons too; isEnabled uses it, while getMin uses isStripButton,
// which leaves them out.
bool isButton(int group)
{
    return group == galden::soloGroup || group == galden::muteGroup || group == galden::recGroup ||
           group == galden::transportGroup;
}

bool isStripButton(int group)
{
    return group == galden::soloGroup || group == galden::muteGroup || group == galden::recGroup;
}

// The code of a stored DAW function, or -1 when the device has none for it.
int dawCode(int function)
{
    // A stored value outside the code table gives -1 rather than an out-of-range index; setValue
    // then leaves the mirror byte alone.
    if (function < 0 || function >= galden::numDawFunctions)
        return -1;
    return galden::dawFunctionCodes[function];
}
} // namespace

GaldenSceneDataAccessor::GaldenSceneDataAccessor(StringTable* stringTable)
    : SceneDataAccessor(galden::modelIndex, new GaldenSceneDataParameterTable(), stringTable,
                        new GaldenSceneData(), ValueTextWithoutData::empty)
{
}

juce::String GaldenSceneDataAccessor::getElementLabel(const SceneData*, int group, int element) const
{
    // This range relies on the group numbers from the strip channel through Rec being contiguous;
    // element 0 is labelled "1".
    if (group >= galden::stripChannelGroup && group <= galden::recGroup && element >= 0 && element < galden::numStrips)
        return juce::String(element + 1);
    // Without a string table, as with the temporary accessor in fixDawFunctionMirror, transport
    // buttons get an empty label.
    if (group == galden::transportGroup && element >= 0 && element < galden::numTransportButtons &&
        getStringTable() != nullptr)
        return getStringTable()->getString("TransportButtonNames", element);
    return {};
}

bool GaldenSceneDataAccessor::hasBlock(const ParameterInformation& control) const
{
    return control.editType >= 1 && control.editType <= 6;
}

void GaldenSceneDataAccessor::setValue(SceneData* scene, int group, int element, int parameter, int value)
{
    // The base write comes first, because the mirror is derived from the value read back after the
    // write.
    SceneDataAccessor::setValue(scene, group, element, parameter, value);
    if (scene == nullptr || group != galden::transportGroup || parameter != galden::dawFunctionParameter)
        return;
    // A negative offset means the button has no mirror byte; the test below also keeps the write
    // inside the scene's data.
    const int at = galden::dawMirrorByte(element);
    // The code of what was stored (the value's low byte), read back so that
    // the mirror never names another function than the button holds.
    const int code = dawCode(getRawValue(scene, group, element, parameter));
    if (at >= 0 && at < scene->getSize() && code >= 0)
        scene->getData()[at] = (std::uint8_t) code;
}

void GaldenSceneDataAccessor::fixDawFunctionMirror(SceneData& scene)
{
    // A temporary accessor without a string table lets this static function run on a bare scene,
    // from the file and connection code alike.
    GaldenSceneDataAccessor accessor(nullptr);
    // Writing each DAW function back unchanged triggers the mirror update in setValue; buttons
    // without a mirror byte are skipped.
    for (int element = 0; element < galden::numTransportButtons; ++element)
        if (galden::dawMirrorByte(element) >= 0)
            accessor.setValue(&scene, galden::transportGroup, element, galden::dawFunctionParameter,
                              accessor.getValue(&scene, galden::transportGroup, element, galden::dawFunctionParameter));
}

int GaldenSceneDataAccessor::currentControlMode(const DeviceEnvironment* environment)
{
    // With no environment, accessor or current scene, the mode falls back to modeCc.
    if (environment == nullptr || environment->getSceneDataAccessor() == nullptr)
        return galden::modeCc;
    const auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    if (scene == nullptr)
        return galden::modeCc;
    return environment->getSceneDataAccessor()->getValue(scene, galden::commonGroup, 0,
                                                         galden::controlModeParameter);
}

// This raises the minimum to 1 for parameters 0 to 4 of a Solo, Mute or Rec button whose assign
// type is note; all other cases use the table's minimum.
int GaldenSceneDataAccessor::getMin(const SceneData* scene, int group, int element, int parameter) const
{
    // A note button never sends note 0 or velocity 0.
    if (isStripButton(group) && parameter >= 0 && parameter <= buttonOnValue &&
        getValue(scene, group, element, enableOrAssign) == galden::assignNote)
        return 1;
    return SceneDataAccessor::getMin(scene, group, element, parameter);
}

bool GaldenSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    // The enable or assign type itself is always editable, since it decides whether the other
    // parameters apply.
    if (parameter == enableOrAssign)
        return true;
    // A knob's or slider's parameters apply only while its enable is exactly 1.
    if (group == galden::knobGroup || group == galden::sliderGroup)
        return getValue(scene, group, element, enableOrAssign) == 1;
    if (!isButton(group))
        return true;
    const int type = getValue(scene, group, element, enableOrAssign);
    // Behaviour, number and on value apply to note and CC buttons; off value applies to CC only.
    // For example, a note button (type note) disables parameter 3.
    if (parameter == buttonBehaviour || parameter == buttonNumber || parameter == buttonOnValue)
        return type != galden::assignNone;
    if (parameter == buttonOffValue)
        return type == galden::assignControlChange;
    // Any other button parameter, such as the transport DAW function, is always enabled.
    return true;
}

bool GaldenSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    // On every false return, parameter is left as the caller passed it.
    if (displayType < 0 || displayType >= numDisplayTypes)
        return false;
    const int* map = nullptr;
    switch (group)
    {
    case galden::commonGroup:
        map = commonWheel;
        break;
    case galden::stripChannelGroup:
    case galden::transportCommonGroup:
        map = channelWheel;
        break;
    case galden::knobGroup:
    case galden::sliderGroup:
        map = knobSliderWheel;
        break;
    case galden::soloGroup:
    case galden::muteGroup:
    case galden::recGroup:
    case galden::transportGroup:
        map = buttonWheel;
        break;
    default:
        // A group without a wheel table, such as the empty group 9, changes nothing.
        return false;
    }
    // A -1 entry means the display type edits nothing in this group.
    if (map[displayType] < 0)
        return false;
    parameter = map[displayType];
    return true;
}
