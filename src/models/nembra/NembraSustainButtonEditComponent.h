#pragma once

#include "models/keyboard/KeyboardJoystickEditPage.h"

// Nembra's sustain button: the joystick button's form and placement.
class NembraSustainButtonEditComponent : public KeyboardJoystickEditPage
{
public:
    explicit NembraSustainButtonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
