/*
 * Builds the Nembra common page in code: one caption, a combo box of items 1 to 16 for parameter
 * 0, then finishConstruction at 480 by 250.
 */
#include "models/nembra/NembraCommonEditComponent.h"

NembraCommonEditComponent::NembraCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("MIDI Channel", {16, 24, 160, 24}, juce::Justification::centredLeft);
    addComboBox("MidiChannel", 0, numberItems(1, 16), {180, 24, 104, 24});
    finishConstruction(480, 250);
}
