/*
 * Fasko scene and global accessors. The scene accessor labels pads from 1 and keeps a pad's fields
 * in line with its assign type when that type is written. It decides from the assign type which
 * pad fields apply, and maps each display type to the pad field the wheel changes.
 */
#include "models/fasko/FaskoAccessors.h"

#include "framework/ParameterInformation.h"
#include "models/fasko/FaskoData.h"

using namespace fasko;

namespace
{
// By display type, the pad parameter the panel wheel changes.
constexpr int wheelParameters[] = {padChannel,  padAssignType, padBehavior,
                                   padNumber1,  padNumber2,    padNumber3,
                                   padNumber4,  padGateArp,    padTouchScaleGateArp};
} // namespace

FaskoSceneDataAccessor::FaskoSceneDataAccessor(StringTable* stringTable)
    : SceneDataAccessor(fasko::modelIndex, new FaskoSceneDataParameterTable(), stringTable,
                        new FaskoSceneData(), ValueTextWithoutData::empty)
{
}

juce::String FaskoSceneDataAccessor::getElementLabel(const SceneData*, int group, int element) const
{
    // Pad 0 is labelled "1"; other groups and out-of-range pads get an empty label.
    if (group == padGroup && element >= 0 && element < numPads)
        return juce::String(element + 1);
    return {};
}

void FaskoSceneDataAccessor::setValue(SceneData* scene, int group, int element, int parameter, int value)
{
    setRawValue(scene, group, element, parameter, value);
    // The value is always written first. Only a pad switched to program change goes on to the
    // resets: behaviour goes to 0 and numbers 2 to 4 go to numberNone, which are the very fields
    // isEnabled then turns off.
    if (group != padGroup || parameter != padAssignType || value != assignProgramChange)
        return;
    setRawValue(scene, group, element, padBehavior, 0);
    for (int number : {padNumber2, padNumber3, padNumber4})
        setRawValue(scene, group, element, number, numberNone);
}

bool FaskoSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    // The assign type itself stays enabled, so a pad set to none can still be reassigned.
    if (group != padGroup || parameter == padAssignType)
        return true;
    switch (getRawValue(scene, group, element, padAssignType))
    {
    case assignNone:
        return false;
    case assignProgramChange:
        return parameter == padGateArp || parameter == padTouchScaleGateArp || parameter == padNumber1 ||
               parameter == padChannel;
    default:
        return true;
    }
}

bool FaskoSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                               int displayType) const
{
    // Nine display types are mapped; for example, type 3 changes padNumber1.
    if (group != padGroup || displayType < 0 || displayType >= (int) std::size(wheelParameters))
        return false;
    parameter = wheelParameters[displayType];
    return true;
}

FaskoGlobalParameterDataAccessor::FaskoGlobalParameterDataAccessor(StringTable* stringTable)
    : GlobalParameterDataAccessor(fasko::modelIndex, new FaskoGlobalDataParameterTable(), stringTable,
                                  new FaskoGlobalData(), ValueTextWithoutData::empty)
{
}
