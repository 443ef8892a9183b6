#include "models/elvint/ElvintSceneDataAccessor.h"

#include "models/elvint/ElvintModelSpec.h"

namespace
{
using namespace elvint;

constexpr int assignType = 0;
constexpr int controlChange = 1;

constexpr int switchSpeedDisplay = 5;
constexpr int pitchBendSpeed = 0;

// Display types "Button Enable", "Button Behavior", "CC Number", "On Value",
// "Off Value", "Switch Speed" name these button parameters.
constexpr int buttonParameterOfDisplay[numDisplayTypes] = {0, 2, 1, 4, 3, 5};

bool isButtonGroup(int group)
{
    return group == modButtonGroup || group == sustainButtonGroup;
}
} // namespace

ElvintSceneDataAccessor::ElvintSceneDataAccessor(StringTable* stringTable)
    : KeyboardSceneDataAccessor(elvint::spec, stringTable)
{
}

bool ElvintSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    // The common and keyboard cells are never stepped by the wheel.
    if (group == commonGroup || group == keyboardGroup)
        return false;
    if (isButtonGroup(group) && parameter >= 1 && parameter <= 5)
        return parameterIs(scene, group, element, assignType, controlChange);
    return true;
}

bool ElvintSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    if (displayType < 0 || displayType >= numDisplayTypes)
        return false;
    if (isButtonGroup(group))
    {
        parameter = buttonParameterOfDisplay[displayType];
        return true;
    }
    if (group == pitchButtonGroup)
    {
        if (displayType != switchSpeedDisplay)
            return false;
        parameter = pitchBendSpeed;
        return true;
    }
    if (group == commonGroup || group == keyboardGroup)
    {
        // Named, then refused by isEnabled.
        parameter = displayType;
        return true;
    }
    return false;
}
