/*
 * Adds Kavrin rules on top of the second-generation scene accessor: number labels for pads and
 * knobs, which parameters can be edited given their group's assign row, and which parameter the
 * wheel changes on each display type. isEnabled reads the controlling row through getValue on the
 * same scene and element, so its answer follows the current data.
 */
#include "models/kavrin/KavrinSceneDataAccessor.h"

#include "framework/SceneData.h"
#include "models/kavrin/KavrinData.h"
#include "models/kavrin/KavrinParameterTables.h"

using namespace kavrin;

namespace
{
// Marks a display type on which the wheel changes no parameter.
constexpr int none = -1;
constexpr int numDisplayTypes = 6;

// By group, the parameter the wheel changes on display types 0 to 5.
// clang-format off
constexpr int wheelTable[sceneGroupCount][numDisplayTypes] = {
    {none, none, none, none, none, none}, // 0 Common
    {0,    none, none, none, none, none}, // 1 Keyboard
    {0,    1,    6,    2,    none, none}, // 2 Trigger Pad
    {0,    none, none, none, none, none}, // 3 Chord Pad
    {0,    1,    none, 2,    3,    4},    // 4 Knob
    {0,    1,    none, 2,    3,    4},    // 5 X-Y (touch only)
    {none, 0,    none, 1,    2,    3},    // 6 Pitch/Mod
    {0,    1,    none, 2,    3,    4},    // 7 Touch Scale
    {0,    1,    5,    2,    3,    4},    // 8 Sustain
    {none, none, none, none, none, none}, // 9
};
// clang-format on

constexpr int padSendsNotes = 0;
// Choice values of the assign rows: pad 3 and knob 1 mean no assignment, sustain 0 is control
// change and 2 no assignment, and isEnabled treats 1 in the X-Y, pitch/mod and touch-scale rows as
// disabled.
constexpr int padUnassigned = 3;
constexpr int knobNoAssign = 1;
constexpr int sustainControlChange = 0;
constexpr int sustainNoAssign = 2;
constexpr int disabled = 1;
} // namespace

KavrinSceneDataAccessor::KavrinSceneDataAccessor(StringTable* stringTable)
    : SecondGenerationSceneDataAccessor(kavrin::modelIndex, new KavrinSceneDataParameterTable(), stringTable,
                                        new KavrinSceneData(), ValueTextWithoutData::ofValueZero)
{
}

// Labels count from 1, so pad or knob element 0 reads "1"; other groups and out-of-range elements
// get an empty label.
juce::String KavrinSceneDataAccessor::getElementLabel(const SceneData*, int group, int element) const
{
    if ((group == padGroup || group == knobGroup) && element >= 0 &&
        element < getParameterTable()->getElementCount(group))
        return juce::String(element + 1);
    return {};
}

bool KavrinSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    auto is = [&](int controlling, int value) { return getValue(scene, group, element, controlling) == value; };
    switch (group)
    {
    // Pad with AssignType 2: row 3 turns off while rows 0, 2, 4, 5 and 6 stay on; with 3, only row
    // 1 stays on.
    case padGroup:
        if (parameter == 1)
            return true;
        // Chord notes sound only with notes, as the pad page shows them.
        if (parameter == 3)
            return is(1, padSendsNotes);
        return !is(1, padUnassigned);
    case knobGroup:
        return parameter == 1 || !is(1, knobNoAssign);
    // The X-Y blocks at rows 1, 5 and 9 each govern the three values after them; row 0 and the
    // assign rows always stay on.
    case xyGroup:
        if (parameter >= 2 && parameter <= 4)
            return !is(1, disabled);
        if (parameter >= 6 && parameter <= 8)
            return !is(5, disabled);
        if (parameter >= 10 && parameter <= 12)
            return !is(9, disabled);
        return true;
    case pitchModGroup:
        return parameter == 0 || !is(0, disabled);
    case touchScaleGroup:
        return parameter == 1 || !is(1, disabled);
    case sustainGroup:
        if (parameter == 1)
            return true;
        if (parameter == 3)
            return is(1, sustainControlChange);
        if (parameter == 0 || parameter == 2 || parameter == 4 || parameter == 5)
            return !is(1, sustainNoAssign);
        return true;
    default:
        return true;
    }
}

// The element is ignored; trigger pad on display type 2 gives row 6, its SwType.
bool KavrinSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    return wheelParameterOf(wheelTable, parameter, group, displayType);
}
