/*
 * Builds the key page. Five right-aligned captions sit in the left column with their controls to
 * the right on a 480 by 250 page. The Assign Type box, offering Disable and Enable, gates the
 * other controls.
 */
#include "models/ambrel/AmbrelCcKeyEditComponent.h"

#include "editor/WheelSupportedComboBox.h"

AmbrelCcKeyEditComponent::AmbrelCcKeyEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    const auto right = juce::Justification::centredRight;
    addLabel("Key Enable", {16, 24, 96, 24}, right);
    addLabel("Key Behavior", {16, 56, 96, 24}, right);
    addLabel("CC Number", {16, 96, 96, 24}, right);
    addLabel("Off Value", {16, 128, 96, 24}, right);
    addLabel("On Value", {16, 160, 96, 24}, right);

    auto& assignType = addComboBox("AssignType", 0, {"Disable", "Enable"}, {129, 24, 150, 24});
    addSlider("CcNumber", 1, 0, 127, 1, {128, 96, 104, 24});
    addSlider("OffValue", 3, 0, 127, 1, {128, 128, 104, 24});
    addSlider("OnValue", 4, 0, 127, 1, {128, 160, 104, 24});
    addComboBox("KeyBehavior", 2, {"Momentary", "Toggle"}, {128, 56, 150, 24});
    // The gate is set only after the Assign Type box and the controls it governs have all been
    // added.
    gateOnAssignType(assignType);
    finishConstruction(480, 250);
}
