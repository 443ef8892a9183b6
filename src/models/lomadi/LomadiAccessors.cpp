/*
 * Binds the Lomadi's parameter groups to the second-generation accessors. The two tables read any
 * element of a one-element group as element 0. The scene accessor labels elements and turns off a
 * control's other parameters while its assign type means no assignment. It also finds the wheel's
 * parameter for each display type, and the global accessor starts from the default global image.
 */
#include "models/lomadi/LomadiAccessors.h"

#include "base/StringTable.h"
#include "framework/DefaultImageGlobalData.h"
#include "models/lomadi/LomadiData.h"

using namespace lomadi;

namespace
{
constexpr int none = -1;
constexpr int numDisplayTypes = 6;

// By group, the parameter the wheel changes on display types 0 to 5.
// clang-format off
constexpr int wheelTable[sceneGroupCount][numDisplayTypes] = {
    {none, none, none, none, none, none}, // 0 Common
    {0,    1,    none, 2,    3,    4},    // 1 Knob
    {0,    1,    none, 2,    3,    4},    // 2 Slider
    {0,    1,    5,    2,    3,    4},    // 3 Track Solo
    {0,    1,    5,    2,    3,    4},    // 4 Track Mute
    {0,    1,    5,    2,    3,    4},    // 5 Track Rec
    {0,    1,    5,    2,    3,    4},    // 6 Track Select
    {0,    1,    5,    2,    3,    4},    // 7 Transport
    {0,    1,    none, none, none, none}, // 8 Jog Wheel
};
// clang-format on

constexpr int assignParameter = 1;
// These are the assign values that mean no assignment. Knobs and sliders range 0 to 1 and buttons
// 0 to 2, so each value is the top of its row's range.
constexpr int knobNoAssign = 1;
constexpr int buttonNoAssign = 2;
} // namespace

LomadiSceneDataParameterTable::LomadiSceneDataParameterTable() : StaticParameterTable(sceneGroups()) {}

bool LomadiSceneDataParameterTable::lookUp(ParameterRow& row, int group, int element, int parameter) const
{
    // Common has one element, so any element asked for is read as 0.
    return StaticParameterTable::lookUp(row, group, group == commonGroup ? 0 : element, parameter);
}

LomadiGlobalDataParameterTable::LomadiGlobalDataParameterTable() : StaticParameterTable(globalGroups()) {}

bool LomadiGlobalDataParameterTable::lookUp(ParameterRow& row, int group, int element, int parameter) const
{
    // The Common rows are absolute, whatever element is asked for.
    return StaticParameterTable::lookUp(row, group, group == 0 ? 0 : element, parameter);
}

LomadiSceneDataAccessor::LomadiSceneDataAccessor(StringTable* stringTable)
    : SecondGenerationSceneDataAccessor(lomadi::modelIndex, new LomadiSceneDataParameterTable(), stringTable,
                                        new LomadiSceneData(), ValueTextWithoutData::empty)
{
}

juce::String LomadiSceneDataAccessor::getElementLabel(const SceneData*, int group, int element) const
{
    // An element outside the table's count for the group gives an empty label.
    if (element < 0 || element >= getParameterTable()->getElementCount(group))
        return {};
    // Channel strips are numbered from 1, so element 0 of a knob reads "1".
    if (group >= knobGroup && group <= trackSelectGroup)
        return juce::String(element + 1);
    if (group == transportGroup && getStringTable() != nullptr)
        return getStringTable()->getString("TransportButtonNames", element);
    return {};
}

bool LomadiSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    // Common, the jog wheel and the assign parameter itself stay enabled, so the assign can always
    // be changed back.
    if (group < knobGroup || group > transportGroup || parameter == assignParameter)
        return true;
    // For example, a slider whose assign byte holds 1 turns off its channel, CC and values; a
    // button needs the value 2.
    const int noAssign = group <= sliderGroup ? knobNoAssign : buttonNoAssign;
    return getValue(scene, group, element, assignParameter) != noAssign;
}

bool LomadiSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    // In the table's row for group 3, display type 2 names parameter 5, the button's switch type.
    // The knob and slider rows name none there.
    return wheelParameterOf(wheelTable, parameter, group, displayType);
}

LomadiGlobalParameterDataAccessor::LomadiGlobalParameterDataAccessor(StringTable* stringTable)
    : DeviceNameGlobalDataAccessor(lomadi::modelIndex, new LomadiGlobalDataParameterTable(), stringTable,
                                   new DefaultImageGlobalData(defaultGlobal().data(), globalSize),
                                   ValueTextWithoutData::empty)
{
}
