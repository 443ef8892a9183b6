/*
 * Opens the sustain button with the joystick button page's layout, so both share one form.
 */
#include "models/nembra/NembraSustainButtonEditComponent.h"

#include "models/nembra/NembraJoystickButtonEditComponent.h"

NembraSustainButtonEditComponent::NembraSustainButtonEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : KeyboardJoystickEditPage(selection, NembraJoystickButtonEditComponent::layout)
{
}
