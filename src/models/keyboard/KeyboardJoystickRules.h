#pragma once

class SceneDataAccessor;
class SceneData;

// The enable and wheel rules that the two joystick keyboards (Hestra and
// Nembra) share over their groups 1 to 5.
class KeyboardJoystickRules
{
public:
    static constexpr int keyboardGroup = 1;
    static constexpr int joystickUpperGroup = 2;
    static constexpr int joystickLowerGroup = 3;
    static constexpr int joystickButtonGroup = 4;
    static constexpr int sustainButtonGroup = 5;

    static bool isEnabled(const SceneDataAccessor& accessor, const SceneData* scene, int group, int element,
                          int parameter);
    static bool getWheelParameter(int& parameter, int group, int displayType);
};
