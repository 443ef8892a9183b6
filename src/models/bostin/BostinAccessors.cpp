/*
 * Holds the Bostin scene parameter table, its scene accessor and its global accessor. The scene
 * accessor enables X-Y common settings from the touch switch, and axis and pad settings from their
 * assign types. The wheel maps display types through a table for each X-Y group, while pads take
 * the display type as their parameter. The global accessor reads its rows from globalRows() and
 * enables the constant velocity only on the constant curve.
 */
#include "models/bostin/BostinAccessors.h"

#include "models/bostin/BostinData.h"

namespace
{
using bostin::assignControlChange;
using bostin::assignNone;
using bostin::assignSecond;
using bostin::constantCurve;
using bostin::constVelocity;
using bostin::globalGroup;
using bostin::globalMidiChannel;
using bostin::globalRows;
using bostin::numGlobalParameters;
using bostin::triggerPadGroup;
using bostin::velocityCurve;
using bostin::xyAxisGroup;
using bostin::xyCommonGroup;

// Parameters of the X-Y pad axis and the pads that the rules name.
constexpr int axisAssignType = 0;
constexpr int axisCcNumber = 1;
// The same number means different parameters in different groups: touchEnable is in the X-Y common
// group and padAssignType is in the pad group.
constexpr int touchEnable = 1;
constexpr int padAssignType = 1;
constexpr int padOffValue = 11;
constexpr int padOnValue = 12;
constexpr int padRollFlam = 13;

// Display type -> parameter of the X-Y pad's common settings; -1: none.
constexpr int xyCommonWheel[] = {0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, 3, 4, -1, 5, 6, -1};
// Display type -> parameter of an axis; -1: none.
constexpr int xyAxisWheel[] = {-1, 0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2};

// A display type outside 0 to 16 gives -1 without reading the table. For example, xyCommonWheel
// maps 12 to 4 and 3 to -1.
constexpr int lookUpWheel(const int (&map)[17], int displayType)
{
    return displayType >= 0 && displayType < 17 ? map[displayType] : -1;
}
} // namespace

BostinSceneDataParameterTable::BostinSceneDataParameterTable() : StaticParameterTable(bostin::spec.groups) {}

int BostinSceneDataParameterTable::getParameterCount(int group) const
{
    return group == globalGroup ? numGlobalParameters : StaticParameterTable::getParameterCount(group);
}

// The table and the default scene are made here and handed to the base constructor.
BostinSceneDataAccessor::BostinSceneDataAccessor(StringTable* stringTable)
    : ControllerNamedSceneDataAccessor(bostin::modelIndex, new BostinSceneDataParameterTable(), stringTable,
                                       new BostinSceneData(), ValueTextWithoutData::empty)
{
}

juce::String BostinSceneDataAccessor::getElementLabel(const SceneData*, int group, int element) const
{
    if (group == xyAxisGroup)
        return element == 0 ? "X" : "Y";
    if (group == triggerPadGroup)
        return juce::String(element + 1);
    return {};
}

bool BostinSceneDataAccessor::hasBlock(const ParameterInformation& control) const
{
    // The range is inclusive: edit types 1 to 4 give true, and 0 or 5 give false.
    return control.editType >= 1 && control.editType <= 4;
}

bool BostinSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    switch (group)
    {
    case xyCommonGroup:
        // Parameters 0 and 1 (channel and switch) are always enabled. Parameters 2 to 6 need a
        // non-zero touch switch.
        return parameter <= touchEnable || getValue(scene, group, element, touchEnable) != 0;
    case xyAxisGroup:
    {
        if (parameter == axisAssignType)
            return true;
        // With no assignment, every parameter except the assign type is off. A non-control-change
        // type such as pitch bend keeps everything except the CC number.
        const int type = getValue(scene, group, element, axisAssignType);
        if (type == assignNone)
            return false;
        return parameter != axisCcNumber || type == assignControlChange;
    }
    case triggerPadGroup:
    {
        if (parameter == padAssignType)
            return true;
        // Control change disables only roll/flam, and assignSecond disables the off and on values.
        // Any other type, including none, leaves only the assign type enabled.
        const int type = getValue(scene, group, element, padAssignType);
        if (type == assignControlChange)
            return parameter != padRollFlam;
        if (type == assignSecond)
            return parameter != padOffValue && parameter != padOnValue;
        return false;
    }
    default:
        return true;
    }
}

bool BostinSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    // Stays -1 for groups that have no wheel table, so those groups return false.
    int mapped = -1;
    switch (group)
    {
    case triggerPadGroup:
        // Every display type names its own pad parameter; the look-up
        // refuses those past the pad's rows.
        parameter = displayType;
        return true;
    case xyAxisGroup:
        mapped = lookUpWheel(xyAxisWheel, displayType);
        break;
    case xyCommonGroup:
        mapped = lookUpWheel(xyCommonWheel, displayType);
        break;
    default:
        break;
    }
    if (mapped < 0)
        return false;
    parameter = mapped;
    return true;
}

bool BostinGlobalDataAccessor::lookUp(ParameterRow& row, int parameter) const
{
    const auto rows = globalRows();
    // A negative or too-large parameter number leaves row untouched and returns false.
    if (parameter < 0 || parameter >= (int) rows.size())
        return false;
    row = rows[(size_t) parameter];
    return true;
}

bool BostinGlobalDataAccessor::isEnabled(const GlobalData* data, int parameter) const
{
    // Any number other than these three returns false.
    if (parameter == globalMidiChannel || parameter == velocityCurve)
        return true;
    return parameter == constVelocity && getRawValue(data, velocityCurve) == constantCurve;
}

juce::String BostinGlobalDataAccessor::getValueText(const GlobalData* data, int parameter) const
{
    // The other parameters return an empty string.
    return parameter == constVelocity ? GlobalDataAccessor::getValueText(data, parameter) : juce::String();
}
