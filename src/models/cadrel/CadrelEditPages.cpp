#include "models/cadrel/CadrelEditPages.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/cadrel/CadrelImages.h"
#include "models/controller/NoteCcSlider.h"

// Named, since unity builds join this file with the accessor's.
namespace page
{
constexpr int sceneChannelParameter = 12;
const auto right = juce::Justification::centredRight;

juce::StringArray stripChannelItems()
{
    juce::StringArray items;
    for (int channel = 1; channel <= 16; ++channel)
        items.add(juce::String(channel));
    items.add("Scene");
    return items;
}

bool onControlChange(int type)
{
    return type == cadrel::assignControlChange;
}

bool onSecondAssignment(int type)
{
    return type == cadrel::assignSecond;
}
} // namespace page

CadrelCommonEditComponent::CadrelCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerSceneNamePage(selection, {168, 24, 150, 24})
{
    addLabel("Scene Name", {16, 24, 136, 24}, page::right);
    addLabel("Scene MIDI Channel", {23, 64, 129, 24}, page::right);
    auto channels = page::stripChannelItems();
    channels.remove(16);
    addComboBox("MidiChannel", page::sceneChannelParameter, channels, {168, 64, 96, 24});
    finishConstruction(400, 200);
}

CadrelBlockCommonEditComponent::CadrelBlockCommonEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("MIDI Channel", {16, 24, 96, 24}, page::right);
    channel = &addComboBox("MidiChannel", 0, page::stripChannelItems(), {128, 24, 96, 24});
    finishConstruction(400, 200);
}

void CadrelBlockCommonEditComponent::refresh()
{
    ControllerEditPage::refresh();
    if (channel != nullptr)
        channel->setSelectedItemIndex(getParameter(0), juce::dontSendNotification);
}

CadrelKnobSliderEditComponent::CadrelKnobSliderEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("Enable", {9, 17, 128, 24}, page::right);
    addLabel("CC Number", {8, 56, 128, 24}, page::right);
    addLabel("Upper/Right Value", {8, 88, 128, 24}, page::right);
    addLabel("Lower/Left Value", {8, 120, 128, 24}, page::right);

    // The sliders follow Enable; a selection that disagrees on it keeps the box as it was.
    auto& enable = addComboBox("Enable", 0, {"Disable", "Enable"}, {152, 16, 96, 24});
    blankWhileMixed(addSlider("CcNumber", 1, 0, 127, 1, {152, 56, 96, 24}));
    blankWhileMixed(addSlider("UpperValue", 3, 0, 127, 1, {152, 88, 96, 24}));
    blankWhileMixed(addSlider("LowerValue", 2, 0, 127, 1, {152, 120, 96, 24}));
    gateOnAssignType(enable);
    finishConstruction(470, 160);
}

CadrelSwitchEditComponent::CadrelSwitchEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("Assign Type", {8, 16, 112, 24}, page::right);
    addLabel("CC/Note Number", {8, 48, 112, 24}, page::right);
    addLabel("On Value", {8, 80, 112, 24}, page::right);
    addLabel("Off Value", {8, 112, 112, 24}, page::right);
    addLabel("Button Behavior", {224, 48, 112, 24}, page::right);
    addLabel("Attack Time", {224, 80, 112, 24}, page::right);
    addLabel("Release Time", {224, 112, 112, 24}, page::right);

    auto& assign = addComboBox("AssignType", 0, {"No Assign", "Control Change", "Note"}, {128, 16, 128, 24});
    number = static_cast<NoteCcSlider*>(
        &addSlider(std::make_unique<NoteCcSlider>("Number"), 1, 0, 127, 1, {128, 48, 96, 24}));
    onValue = &addSlider("OnValue", 3, 0, 127, 1, {128, 80, 96, 24});
    const auto& offValue = addSlider("OffValue", 2, 0, 127, 1, {128, 112, 96, 24});
    const auto& behaviour = addComboBox("SwitchType", 6, {"Momentary", "Toggle"}, {344, 48, 112, 24});
    const auto& attack = addSlider("AttackTime", 4, 0, 127, 1, {345, 81, 96, 24});
    const auto& release = addSlider("ReleaseTime", 5, 0, 127, 1, {345, 113, 96, 24});

    gateOnAssignType(assign);
    clearWhileMixed(assign);
    clearWhileMixed(behaviour);
    for (const auto* slider : {static_cast<const ParameterSlider*>(number),
                               static_cast<const ParameterSlider*>(onValue), &offValue, &attack, &release})
        blankWhileMixed(*slider);
    enableWhen(offValue, page::onControlChange);
    enableWhen(attack, page::onControlChange);
    enableWhen(release, page::onControlChange);
    finishConstruction(470, 160);
}

void CadrelSwitchEditComponent::refresh()
{
    // A note is sent with a velocity of at least 1: the range changes before
    // the values are shown, and a stored 0 shows as 1 without being written.
    const int type = isParameterCommon(0) ? getParameter(0) : cadrel::assignNone;
    if (onValue != nullptr)
        onValue->setRange(page::onSecondAssignment(type) ? 1 : 0, 127, 1);
    ControllerEditPage::refresh();
    if (number != nullptr)
    {
        number->noteMode = page::onSecondAssignment(getGateValue());
        number->updateText();
    }
}

CadrelTransportEditComponent::CadrelTransportEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("Assign Type", {8, 16, 112, 24}, page::right);
    addLabel("CC Number", {8, 48, 112, 24}, page::right);
    addLabel("MMC Device ID", {8, 80, 112, 24}, page::right);
    addLabel("Button Behavior", {224, 48, 112, 24}, page::right);
    addLabel("MMC Command", {224, 80, 112, 23}, page::right);

    auto& assign = addComboBox("AssignType", 0, {"No Assign", "Control Change", "MMC"}, {128, 16, 128, 24});
    const auto& ccNumber = addSlider("ccNumber", 1, 0, 127, 1, {128, 48, 96, 24});
    const auto& deviceId = addSlider("MMCDeviceID", 3, 0, 127, 1, {128, 80, 96, 24});
    const auto& behaviour = addComboBox("SwitchType", 4, {"Momentary", "Toggle"}, {344, 48, 112, 24});
    const auto& command = addComboBox("MMCCommand", 2,
                                      {"Stop", "Play", "Deffered Play", "Fast Forward", "Rewind",
                                       "Record Strobe", "Record Exit", "Record Pause", "Pause", "Eject",
                                       "Chase", "Command Error Reset", "MMC Reset"},
                                      {344, 80, 112, 24});

    gateOnAssignType(assign);
    clearWhileMixed(assign);
    clearWhileMixed(behaviour);
    clearWhileMixed(command);
    blankWhileMixed(ccNumber);
    blankWhileMixed(deviceId);
    enableWhen(ccNumber, page::onControlChange);
    enableWhen(behaviour, page::onControlChange);
    enableWhen(deviceId, page::onSecondAssignment);
    enableWhen(command, page::onSecondAssignment);
    finishConstruction(470, 160);
}
