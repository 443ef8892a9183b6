#pragma once

#include "models/keyboard/KeyboardJoystickEditPage.h"

// Hestra's joystick button (and the sustain button, which has the same
// parameters): a control change with off and on values.
class HestraJoystickButtonEditComponent : public KeyboardJoystickEditPage
{
public:
    explicit HestraJoystickButtonEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
