/*
 * Builds the Hestra Common page: a right-aligned "MIDI Channel" label beside a combo box listing
 * channels 1 to 16.
 */
#include "models/hestra/HestraCommonEditComponent.h"

HestraCommonEditComponent::HestraCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("MIDI Channel", {16, 24, 120, 24}, juce::Justification::centredRight);
    addComboBox("MidiChannel", 0, numberItems(1, 16), {160, 24, 72, 24});
    finishConstruction(400, 200);
}
