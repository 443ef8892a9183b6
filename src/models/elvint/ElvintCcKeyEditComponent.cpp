/*
 * Builds the Elvint's button edit page: six right-aligned captions, their widgets, and a 480 by
 * 250 page, with the assign-type box handed to gateOnAssignType.
 */
#include "models/elvint/ElvintCcKeyEditComponent.h"

#include "editor/WheelSupportedComboBox.h"

ElvintCcKeyEditComponent::ElvintCcKeyEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    const auto right = juce::Justification::centredRight;
    addLabel("Button Enable", {10, 25, 128, 24}, right);
    addLabel("Button Behavior", {10, 60, 128, 24}, right);
    addLabel("CC Number", {10, 95, 128, 24}, right);
    addLabel("On Value", {10, 130, 128, 24}, right);
    addLabel("Off Value", {10, 165, 128, 24}, right);
    addLabel("Switch Speed", {10, 200, 128, 24}, right);

    // Widgets are not added in row order; each box's y places it beside its caption, so parameter
    // 4 sits on the On Value row at 130 and parameter 3 on the Off Value row at 165.
    auto& assignType = addComboBox("AssignType", 0, {"Disable", "Enable"}, {155, 25, 96, 24});
    addSlider("CcNumber", 1, 0, 127, 1, {155, 95, 96, 24});
    addSlider("OffValue", 3, 0, 127, 1, {155, 165, 96, 24});
    addSlider("OnValue", 4, 0, 127, 1, {155, 130, 96, 24});
    addComboBox("Button Behavior", 2, {"Momentary", "Toggle"}, {155, 60, 96, 24});
    addComboBox("Switch Speed", 5, {"Immediate", "Fast", "Normal", "Slow"}, {155, 200, 96, 24});
    gateOnAssignType(assignType);
    finishConstruction(480, 250);
}
