/*
 * Builds the X-Y pad common page. It has a channel combo on parameter 0 and an enable combo on
 * parameter 1, which gates five sliders for parameters 2 to 6. paint adds a one-pixel divider
 * under the channel row.
 */
#include "models/bostin/BostinXyCommonEditComponent.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/controller/ControllerItems.h"

BostinXyCommonEditComponent::BostinXyCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    const auto left = juce::Justification::centredLeft;
    addLabel("X-Y Pad Touch/Release", {14, 86, 208, 24}, left, juce::Font("Arial", 18.0f, juce::Font::bold));
    addLabel("CC Number", {238, 128, 96, 24}, left);
    addLabel("Off Value", {16, 168, 96, 24}, left);
    addLabel("On Value", {16, 200, 96, 24}, left);
    addLabel("MIDI Channel", {14, 24, 96, 24}, left);
    addLabel("Attack Time", {238, 168, 96, 24}, left);
    addLabel("Release Time", {238, 200, 96, 24}, left);
    addLabel("Enable", {14, 128, 96, 24}, left);

    const auto& channel = addComboBox("MidiChannel", 0, channelItems(true), {112, 24, 96, 24});
    auto& enable = addComboBox("AssignType", 1, {"Disable", "Enable"}, {112, 128, 96, 24});
    addSlider("CcNumber", 2, 0, 127, 1, {336, 128, 96, 24});
    addSlider("OffValue", 3, 0, 127, 1, {112, 168, 96, 24});
    addSlider("OnValue", 4, 0, 127, 1, {112, 200, 96, 24});
    addSlider("AttackTime", 5, 0, 127, 1, {336, 168, 96, 24});
    addSlider("ReleaseTime", 6, 0, 127, 1, {336, 200, 96, 24});

    // The sliders follow the touch/release switch; the channel never does.
    gateOnAssignType(enable, 1);
    // The lambda ignores the gate value, so the channel stays enabled whatever the enable combo
    // holds.
    enableWhen(channel, [](int) { return true; });
    finishConstruction(480, 250);
}

void BostinXyCommonEditComponent::paint(juce::Graphics& g)
{
    ControllerEditPage::paint(g);
    g.setColour(juce::Colour(0xfff0ffff));
    // The line runs from x 14 to 464 at y 70, between the channel row (y 24 to 48) and the
    // touch/release heading at y 86, inside the 480-pixel-wide page.
    g.fillRect(14, 70, 450, 1);
}
