#pragma once

#include "models/keyboard/KeyboardJoystickEditPage.h"

// Hestra's joystick, pulled down: a control change between a center and a bottom value.
class HestraJoystickLowerEditComponent : public KeyboardJoystickEditPage
{
public:
    explicit HestraJoystickLowerEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
