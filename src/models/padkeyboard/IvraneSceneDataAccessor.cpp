/*
 * Adapts the generic SceneDataAccessor to the Ivrane. It builds the base with the Ivrane parameter
 * table and a reference scene, which by default wraps the default scene image. It then overrides
 * name access, element labels, value access for the model group, enable rules and the wheel
 * mapping. The model variant is not stored in any scene but in one process-wide atomic, so
 * getValue, setValue, getMin and getMax on modelGroup ignore the scene and share one value with
 * range 0 to 1 across all instances. isEnabled decides from a group's assign-type value which
 * parameters apply, and getWheelParameter maps each display type to a parameter through a fixed
 * table.
 */
#include "models/padkeyboard/IvraneSceneDataAccessor.h"

#include "base/StringTable.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/SceneData.h"
#include "framework/SceneNameBytes.h"
#include "models/padkeyboard/IvraneSceneDataParameterTable.h"

#include <atomic>

using namespace ivrane;

namespace ivrane_scene_rules
{
// Starts as keys25. It is shared by every accessor instance and by the static getter and setter.
std::atomic<int> modelVariant{keys25};

constexpr int noWheel = -1;
constexpr int numDisplayTypes = 6;

// By group, the parameter the wheel changes on display types 0 to 5.
// clang-format off
constexpr int wheelTable[sceneGroupCount][numDisplayTypes] = {
    {noWheel, noWheel, noWheel, noWheel, noWheel, noWheel}, //  0 Common
    {0,    noWheel, noWheel, noWheel, noWheel, noWheel}, //  1 Keyboard
    {noWheel, 0,    noWheel, 1,    2,    3},    //  2 Mod Wheel
    {0,    1,    6,    2,    noWheel, noWheel}, //  3 Trigger Pad A
    {0,    1,    6,    2,    noWheel, noWheel}, //  4 Trigger Pad B
    {0,    noWheel, noWheel, noWheel, noWheel, noWheel}, //  5 Chord Scale
    {0,    1,    noWheel, 2,    3,    4},    //  6 Touch Pad
    {0,    2,    noWheel, 3,    4,    5},    //  7 Touch Scale
    {0,    1,    noWheel, 2,    3,    4},    //  8 Knob
    {0,    1,    noWheel, 2,    3,    4},    //  9 Slider
    {0,    1,    5,    2,    3,    4},    // 10 F Button Solo
    {0,    1,    5,    2,    3,    4},    // 11 F Button Mute
    {0,    1,    5,    2,    3,    4},    // 12 F Button Rec
    {0,    1,    6,    3,    4,    5},    // 13 Transport
    {0,    1,    6,    3,    4,    5},    // 14 Pedal Switch
    {0,    1,    noWheel, 2,    3,    4},    // 15 Expression Pedal
    // The model variant is a view choice made on its page, never a scene
    // edit, so the wheel leaves it alone.
    {noWheel, noWheel, noWheel, noWheel, noWheel, noWheel}, // 16 Model
};
// clang-format on

bool isPadGroup(int group)
{
    // Banks A and B share their labels and their enable rules.
    return group == padAGroup || group == padBGroup;
}
} // namespace ivrane_scene_rules

using namespace ivrane_scene_rules;

// The reference scene is a SceneData built over the bytes of defaultScene, which stay valid for
// the whole program.
IvraneSceneDataAccessor::IvraneSceneDataAccessor(StringTable* stringTable)
    : IvraneSceneDataAccessor(stringTable, new DefaultImageSceneData(ivrane::defaultScene().data(), ivrane::sceneSize))
{
}

IvraneSceneDataAccessor::IvraneSceneDataAccessor(StringTable* stringTable, SceneData* referenceScene)
    : SceneDataAccessor(ivrane::modelIndex, new IvraneSceneDataParameterTable(), stringTable, referenceScene,
                        ValueTextWithoutData::empty)
{
}

// Reads the shared variant; it can be called without an accessor instance.
int IvraneSceneDataAccessor::getModelVariant()
{
    return modelVariant.load();
}

// Stores the value as given. Only callers that respect getMax keep it within 0 to 1.
void IvraneSceneDataAccessor::setModelVariant(int variant)
{
    modelVariant = variant;
}

juce::String IvraneSceneDataAccessor::getSceneName(const SceneData* scene) const
{
    // A scene too short to hold the twelve name bytes gives an empty name.
    if (scene == nullptr || scene->getSize() < sceneNameOffset + sceneNameSize)
        return {};
    return SceneNameBytes::read(scene->getData() + sceneNameOffset, sceneNameSize);
}

void IvraneSceneDataAccessor::setSceneName(SceneData* scene, const juce::String& name)
{
    // A missing or too short scene is left unchanged, with no error.
    if (scene == nullptr || scene->getSize() < sceneNameOffset + sceneNameSize)
        return;
    SceneNameBytes::write(scene->getData() + sceneNameOffset, sceneNameSize, name);
}

// Pads, knobs, sliders and the F buttons (groups 8 to 12) get 1-based numbers, so element 0 shows
// "1". Transport buttons get their name from the string table's "TransportButtonNames" list by
// element, and every other group gets no label.
juce::String IvraneSceneDataAccessor::getElementLabel(const SceneData*, int group, int element) const
{
    if (element < 0 || element >= getParameterTable()->getElementCount(group))
        return {};
    if (isPadGroup(group) || (group >= knobGroup && group <= recGroup))
        return juce::String(element + 1);
    if (group == transportGroup && getStringTable() != nullptr)
        return getStringTable()->getString("TransportButtonNames", element);
    return {};
}

int IvraneSceneDataAccessor::getValue(const SceneData* scene, int group, int element, int parameter) const
{
    // The model group is answered from the shared variant before the base sees it, since that
    // group has no rows in the image.
    if (group == modelGroup)
        return getModelVariant();
    return SceneDataAccessor::getValue(scene, group, element, parameter);
}

void IvraneSceneDataAccessor::setValue(SceneData* scene, int group, int element, int parameter, int value)
{
    // Writing the model group changes the shared variant for every accessor and leaves the scene
    // bytes alone.
    if (group == modelGroup)
    {
        setModelVariant(value);
        return;
    }
    SceneDataAccessor::setValue(scene, group, element, parameter, value);
}

int IvraneSceneDataAccessor::getMin(const SceneData* scene, int group, int element, int parameter) const
{
    // The model group's range is 0 to 1, which matches keys25 and keys49.
    if (group == modelGroup)
        return 0;
    return SceneDataAccessor::getMin(scene, group, element, parameter);
}

int IvraneSceneDataAccessor::getMax(const SceneData* scene, int group, int element, int parameter) const
{
    if (group == modelGroup)
        return 1;
    return SceneDataAccessor::getMax(scene, group, element, parameter);
}

// Each controlling value is read through getValue, and a parameter the table does not know counts
// as enabled. For example, a transport whose AssignType (parameter 1) is 3 enables only parameters
// 1 and 2, and one with AssignType 1 enables all of them. The pedal switch follows the same
// pattern shifted by one mode: DAWFunction needs 4, parameter 4 needs 2, and the rest need 2 or 3.
// Knobs and sliders disable even the channel unless the AssignType is 1.
bool IvraneSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    if (parameter < 0 || parameter >= getParameterTable()->getParameterCount(group))
        return true;
    const auto v = [&](int controlling) { return getValue(scene, group, element, controlling); };
    const auto oneOf = [](int value, int a, int b) { return value == a || value == b; };
    const int p = parameter;
    switch (group)
    {
    case modWheelGroup:
        if (p == 1)
            return v(0) == 1;
        return (p == 2 || p == 3) ? v(0) != 0 : true;
    case padAGroup:
    case padBGroup:
        if (p == 1)
            return true;
        return p == 6 ? oneOf(v(1), 1, 2) : v(1) != 0;
    case touchPadGroup:
        return (p >= 2 && p <= 4) ? v(1) != 0 : true;
    case touchScaleGroup:
        return (p == 1 || (p >= 3 && p <= 5)) ? v(2) != 0 : true;
    case knobGroup:
    case sliderGroup:
        return p == 1 || v(1) == 1;
    case soloGroup:
    case muteGroup:
    case recGroup:
        if (p == 1)
            return true;
        return p == 3 ? v(1) == 1 : v(1) != 0;
    case transportGroup:
        if (p == 1)
            return true;
        if (p == 2)
            return v(1) == 3;
        if (p == 4)
            return v(1) == 1;
        return oneOf(v(1), 1, 2);
    case pedalSwitchGroup:
        if (p == 1)
            return true;
        if (p == 2)
            return v(1) == 4;
        if (p == 4)
            return v(1) == 2;
        return oneOf(v(1), 2, 3);
    case expressionGroup:
        return p == 1 || v(1) != 0;
    default:
        return true;
    }
}

// Ignores the scene and the element, so every element of a group maps alike. For example, group 13
// with display type 3 gives parameter 3, which skips the DAWFunction at 2. On false, parameter is
// left unchanged.
bool IvraneSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    if (group < 0 || group >= sceneGroupCount || displayType < 0 || displayType >= numDisplayTypes)
        return false;
    const int found = wheelTable[group][displayType];
    if (found == noWheel)
        return false;
    parameter = found;
    return true;
}
