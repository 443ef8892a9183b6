/*
 * Builds the Common page on a 400 by 200 page: one right-aligned caption and a combo box for
 * parameter 0 filled by numberItems(1, 16).
 */
#include "models/elvint/ElvintCommonEditComponent.h"

ElvintCommonEditComponent::ElvintCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("Global MIDI Channel", {10, 25, 128, 24}, juce::Justification::centredRight);
    addComboBox("GlobalMidiChannel", 0, numberItems(1, 16), {155, 25, 96, 24});
    finishConstruction(400, 200);
}
