#pragma once

#include "models/keyboard/KeyboardJoystickEditPage.h"

// Nembra's joystick, pushed up: a control change between a center and a top value.
class NembraJoystickUpperEditComponent : public KeyboardJoystickEditPage
{
public:
    explicit NembraJoystickUpperEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
