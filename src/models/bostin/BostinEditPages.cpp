#include "models/bostin/BostinEditPages.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/bostin/BostinData.h"
#include "models/controller/ControllerItems.h"

BostinXyEditComponent::BostinXyEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    const auto left = juce::Justification::centredLeft;
    addLabel("Assign Type", {14, 24, 96, 24}, left);
    addLabel("CC Number", {14, 64, 96, 24}, left);
    addLabel("Polarity", {14, 104, 96, 24}, left);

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
    enableWhen(channel, [](int) { return true; });
    finishConstruction(480, 250);
}

void BostinXyCommonEditComponent::paint(juce::Graphics& g)
{
    ControllerEditPage::paint(g);
    g.setColour(juce::Colour(0xfff0ffff));
    g.fillRect(14, 70, 450, 1);
}

BostinTriggerPadEditComponent::BostinTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    constexpr int assignTypeParameter = 1;
    const auto left = juce::Justification::centredLeft;
    const auto right = juce::Justification::centredRight;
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
        const int y = number == 0 ? 64 : 96 + 32 * (number - 1);
        auto& slider = addSlider(std::make_unique<BostinNoteCcSlider>("CcNumber"), 2 + number, 0, 128, 1,
                                 {112, y, 96, 24});
        numberSliders[(size_t) number] = static_cast<BostinNoteCcSlider*>(&slider);
    }
    addComboBox("SwitchType", 10, {"Momentary", "Toggle"}, {352, 56, 96, 24});
    const auto& offValue = addSlider("OffValue", 11, 0, 127, 1, {352, 104, 96, 24});
    const auto& onValue = addSlider("OnValue", 12, 0, 127, 1, {352, 136, 96, 24});
    addComboBox("MidiChannel", 0, channelItems(true), {352, 16, 96, 24});
    const auto& rollFlam = addComboBox("RollFlamEnable", 13, {"Disable", "Enable"}, {352, 184, 96, 24});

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
    ControllerEditPage::refresh();
    for (auto* slider : numberSliders)
        if (slider != nullptr)
        {
            slider->noteMode = getGateValue() == bostin::assignSecond;
            slider->updateText();
        }
}
