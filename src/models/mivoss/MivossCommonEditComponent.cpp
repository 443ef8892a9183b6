/*
 * Builds the Common page by hand: one caption, a combo box of items 1 to 16 for the MIDI channel,
 * then a final size of 400 by 200.
 */
#include "models/mivoss/MivossCommonEditComponent.h"

MivossCommonEditComponent::MivossCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("MIDI Channel", {16, 24, 160, 24}, juce::Justification::centredLeft);
    addComboBox("MidiChannel", 0, numberItems(1, 16), {180, 24, 96, 24});
    finishConstruction(400, 200);
}
