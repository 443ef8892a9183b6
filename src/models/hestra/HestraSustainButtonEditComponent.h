#pragma once

#include "models/keyboard/KeyboardJoystickEditPage.h"

// Hestra's sustain button: the joystick button's form, placed a little
// further left.
class HestraSustainButtonEditComponent : public KeyboardJoystickEditPage
{
public:
    explicit HestraSustainButtonEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
