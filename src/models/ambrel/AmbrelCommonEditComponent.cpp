/*
 * Builds the Common page on 400 by 200. It has three right-aligned captions, two channel boxes
 * listing 1 to 16, and a speed box with four items.
 */
#include "models/ambrel/AmbrelCommonEditComponent.h"

#include "editor/WheelSupportedComboBox.h"

AmbrelCommonEditComponent::AmbrelCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    const auto right = juce::Justification::centredRight;
    addLabel("Global MIDI Channel", {16, 24, 152, 24}, right);
    addLabel("CC Mode MIDI Channel", {16, 56, 152, 24}, right);
    addLabel("Pitch Bend Speed", {16, 104, 152, 24}, right);
    addComboBox("GlobalMidiChannel", 0, numberItems(1, 16), {184, 24, 72, 24});
    addComboBox("CcModeMidiCh", 1, numberItems(1, 16), {184, 56, 72, 24});
    // Only the speed box gets a separator.
    addComboBox("PitchBendSpeed", 2, {"1", "2", "3", "4"}, {184, 104, 72, 24}).addSeparator();
    finishConstruction(400, 200);
}
