/*
 * Builds the trigger pad edit page. An assign-type combo gates the other controls. There are eight
 * CC/note sliders for parameters 2 to 9, plus the behaviour, off and on values, channel and
 * roll/flam controls. refresh switches the number sliders between showing CC numbers and note
 * names, following the assign type.
 */
#include "models/bostin/BostinTriggerPadEditComponent.h"

#include "editor/WheelSupportedComboBox.h"
#include "models/bostin/BostinImages.h"
#include "models/bostin/BostinNoteCcSlider.h"
#include "models/controller/ControllerItems.h"

BostinTriggerPadEditComponent::BostinTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    constexpr int assignTypeParameter = 1;
    const auto left = juce::Justification::centredLeft;
    const auto right = juce::Justification::centredRight;
    // Row labels line up with the sliders: label 2 sits at y 98, two pixels below slider 2 at 96.
    for (int row = 1; row <= numNumbers; ++row)
        addLabel(juce::String(row), {86, 66 + 32 * (row - 1), 24, 24}, left);
    addLabel("Assign Type", {14, 16, 96, 24}, left);
    addLabel("Pad Behavior", {241, 56, 98, 24}, right);
    const juce::Font heading(16.0f, juce::Font::bold);
    addLabel("CC/Note", {6, 162, 66, 22}, juce::Justification::centred, heading);
    addLabel("Number", {6, 186, 66, 22}, juce::Justification::centred, heading);
    addLabel("Off Value", {241, 104, 98, 24}, right);
    addLabel("On Value", {241, 136, 98, 24}, right);
    addLabel("MIDI Channel", {241, 16, 96, 24}, right);
    addLabel("Roll/Flam Enable", {224, 184, 115, 24}, right);

    auto& assign = addComboBox("AssignType", assignTypeParameter, {"No Assign", "Control Change", "Note"}, {112, 16, 120, 24});
    for (int number = 0; number < numNumbers; ++number)
    {
        // Slider 0 sits at y 64 and each later slider is 32 px lower, for example slider 7 at 288.
        const int y = number == 0 ? 64 : 96 + 32 * (number - 1);
        // The range 0 to 128 includes numberOff, so any number can be switched off.
        auto& slider = addSlider(std::make_unique<BostinNoteCcSlider>("CcNumber"), 2 + number, 0, 128, 1,
                                 {112, y, 96, 24});
        // The cast matches the created type, since BostinNoteCcSlider is NoteCcSlider; the
        // pointers are kept for refresh.
        numberSliders[(size_t) number] = static_cast<BostinNoteCcSlider*>(&slider);
    }
    addComboBox("SwitchType", 10, {"Momentary", "Toggle"}, {352, 56, 96, 24});
    const auto& offValue = addSlider("OffValue", 11, 0, 127, 1, {352, 104, 96, 24});
    const auto& onValue = addSlider("OnValue", 12, 0, 127, 1, {352, 136, 96, 24});
    addComboBox("MidiChannel", 0, channelItems(true), {352, 16, 96, 24});
    const auto& rollFlam = addComboBox("RollFlamEnable", 13, {"Disable", "Enable"}, {352, 184, 96, 24});

    // All controls follow the assign-type gate; the conditions below narrow off/on to CC pads and
    // roll/flam to note pads.
    gateOnAssignType(assign, assignTypeParameter);
    const auto onControlChange = [](int type) { return type == bostin::assignControlChange; };
    enableWhen(offValue, onControlChange);
    enableWhen(onValue, onControlChange);
    enableWhen(rollFlam, [](int type) { return type == bostin::assignSecond; });
    blankWhileMixed(offValue);
    blankWhileMixed(onValue);
    finishConstruction(470, 350);
}

void BostinTriggerPadEditComponent::refresh()
{
    // The base refresh runs first, so the gate value read below reflects the current selection.
    ControllerEditPage::refresh();
    for (auto* slider : numberSliders)
        if (slider != nullptr)
        {
            // Only a gate value of 2 (note) shows note names; CC or any other value shows plain
            // numbers.
            slider->noteMode = getGateValue() == bostin::assignSecond;
            slider->updateText();
        }
}
