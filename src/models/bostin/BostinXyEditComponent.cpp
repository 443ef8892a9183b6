/*
 * Builds the page for one or both X-Y pad axes. It places three labelled widgets in fixed pixel
 * rows, gates the page on the assign-type box, enables the CC-number slider only for one assign
 * type, and then sizes the page.
 */
#include "models/bostin/BostinXyEditComponent.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"

BostinXyEditComponent::BostinXyEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    const auto left = juce::Justification::centredLeft;
    addLabel("Assign Type", {14, 24, 96, 24}, left);
    addLabel("CC Number", {14, 64, 96, 24}, left);
    addLabel("Polarity", {14, 104, 96, 24}, left);

    // The order of the items sets the stored values: 0 is No Assign, 1 is Control Change and 2 is
    // Pitch Bend. The enable rule below tests these values.
    auto& assign =
        addComboBox("AssignType", 0, {"No Assign", "Control Change", "Pitch Bend"}, {112, 24, 112, 24});
    auto& ccNumber = addSlider("CcNumber", 1, 0, 127, 1, {112, 64, 112, 24});
    ccNumber.setTextBoxStyle(juce::Slider::TextBoxLeft, false, 60, 20);
    addComboBox("Polarity", 2, {"Normal", "Reverse"}, {112, 104, 112, 24});

    gateOnAssignType(assign);
    // The number applies to control changes only; pitch bend keeps the polarity.
    enableWhen(ccNumber, [](int type) { return type == 1; });
    finishConstruction(480, 250);
}
