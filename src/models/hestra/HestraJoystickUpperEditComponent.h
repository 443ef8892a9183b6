#pragma once

#include "models/keyboard/KeyboardJoystickEditPage.h"

// Hestra's joystick, pushed up: a control change between a center and a top value.
class HestraJoystickUpperEditComponent : public KeyboardJoystickEditPage
{
public:
    explicit HestraJoystickUpperEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
