#pragma once

#include "models/keyboard/KeyboardJoystickEditPage.h"

// Nembra's joystick button (and the sustain button, which has the same
// parameters): a control change with off and on values.
class NembraJoystickButtonEditComponent : public KeyboardJoystickEditPage
{
public:
    explicit NembraJoystickButtonEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
