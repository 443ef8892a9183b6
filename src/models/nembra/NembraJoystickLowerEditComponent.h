#pragma once

#include "models/keyboard/KeyboardJoystickEditPage.h"

// Nembra's joystick, pulled down: a control change between a center and a bottom value.
class NembraJoystickLowerEditComponent : public KeyboardJoystickEditPage
{
public:
    explicit NembraJoystickLowerEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
