/*
 * Builds the Pitch Button page on a 400 by 200 page: a caption sized 14 and one four-speed combo
 * box for parameter 0.
 */
#include "models/elvint/ElvintPitchEditComponent.h"

ElvintPitchEditComponent::ElvintPitchEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("Pitch Bend Response", {10, 25, 128, 24}, juce::Justification::centredRight, 14.0f);
    addComboBox("Pitch Bend Response", 0, {"Immediate", "Fast", "Normal", "Slow"}, {155, 25, 96, 24});
    finishConstruction(400, 200);
}
