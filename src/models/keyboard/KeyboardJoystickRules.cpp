/*
 * Decides which parameters of a joystick keyboard are enabled and which parameter the panel wheel
 * edits for a display type. Constant velocity is enabled only while the keyboard group's raw
 * velocity curve is 8. Axis parameters 1 to 3 and button parameters 1 to 4 are enabled only while
 * their assign type is 1. Every other parameter is always enabled.
 */
#include "models/keyboard/KeyboardJoystickRules.h"

#include "framework/SceneDataAccessor.h"

namespace
{
constexpr int velocityCurve = 1;
constexpr int constVelocity = 2;
constexpr int curveConst = 8;

constexpr int assignType = 0;
constexpr int enabled = 1;

constexpr int numDisplayTypes = 5;
constexpr int buttonBehaviorDisplay = 2;

bool isAxisGroup(int group)
{
    return group == KeyboardJoystickRules::joystickUpperGroup ||
           group == KeyboardJoystickRules::joystickLowerGroup;
}

bool isButtonGroup(int group)
{
    return group == KeyboardJoystickRules::joystickButtonGroup ||
           group == KeyboardJoystickRules::sustainButtonGroup;
}
} // namespace

bool KeyboardJoystickRules::isEnabled(const SceneDataAccessor& accessor, const SceneData* scene, int group,
                                      int element, int parameter)
{
    // The curve is compared as a raw value here, while the assign-type tests below go through
    // getValue.
    if (group == keyboardGroup && parameter == constVelocity)
        return accessor.getRawValue(scene, group, element, velocityCurve) == curveConst;
    if (isAxisGroup(group) && parameter >= 1 && parameter <= 3)
        return accessor.getValue(scene, group, element, assignType) == enabled;
    if (isButtonGroup(group) && parameter >= 1 && parameter <= 4)
        return accessor.getValue(scene, group, element, assignType) == enabled;
    return true;
}

bool KeyboardJoystickRules::getWheelParameter(int& parameter, int group, int displayType)
{
    // Display types outside 0 to 4 select no wheel parameter for any group.
    if (displayType < 0 || displayType >= numDisplayTypes)
        return false;
    if (isButtonGroup(group))
    {
        // Buttons map display types 0 to 4 straight onto parameters 0 to 4.
        parameter = displayType;
        return true;
    }
    if (isAxisGroup(group))
    {
        // An axis has no behaviour; "Off/Center" and "On/Bottom/Top" are its
        // centre and top values.
        if (displayType == buttonBehaviorDisplay)
            return false;
        // Types 0 and 1 map to parameters 0 and 1, and types 3 and 4 map to 2 and 3, stepping over
        // the missing behaviour slot.
        parameter = displayType < buttonBehaviorDisplay ? displayType : displayType - 1;
        return true;
    }
    // The keyboard group and unknown groups have no wheel parameter.
    return false;
}
