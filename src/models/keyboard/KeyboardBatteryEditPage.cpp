#include "models/keyboard/KeyboardBatteryEditPage.h"

#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "models/controller/ControllerNameField.h"
#include "models/keyboard/KeyboardDeviceName.h"

namespace
{
constexpr int autoPowerOffParameter = 0;
constexpr int batteryTypeParameter = 1;
constexpr int encryptionParameter = 28;

// Item "1" is encryption on, item "2" off; any stored value but 0 shows "1".
int encryptionToPosition(int value)
{
    return value == 0 ? 1 : 0;
}
int positionToEncryption(int position)
{
    return position == 0 ? 1 : 0;
}
} // namespace

KeyboardBatteryEditPage::KeyboardBatteryEditPage(const juce::Array<ParameterInformation*>& selection,
                                                 const Layout& layout)
    : ControllerEditPage(selection), group(layout.group)
{
    const auto left = juce::Justification::centredLeft;
    for (const auto* row :
         {&layout.autoPowerOff, &layout.batteryType, &layout.deviceName, &layout.encryption})
        addLabel(row->label, row->labelArea, left);
    if (layout.hint != nullptr)
        addLabel(layout.hint, layout.hintArea, left, 15.0f, juce::Colour(hintColour));

    addComboBox("AutoPowerOff", autoPowerOffParameter, {"Disable", "Enable"}, layout.autoPowerOff.bounds);
    addComboBox("BatteryType", batteryTypeParameter, {"Alkaline", "Ni-MH"}, layout.batteryType.bounds);

    nameField = std::make_unique<ControllerNameField>(
        layout.nameBoxName, layout.deviceName.bounds, "SetParameterByEditPage",
        [this](const juce::String& text) { return nameActions(text); },
        [this] { return std::optional<juce::String>(storedName()); });
    addAndMakeVisible(nameField->editor());

    addComboBox("Encryption", encryptionParameter, {"1", "2"}, layout.encryption.bounds, encryptionToPosition,
                positionToEncryption);

    finishConstruction(layout.width, layout.height);
    nameField->editor().setCaretPosition(0);
}

KeyboardBatteryEditPage::~KeyboardBatteryEditPage() = default;

void KeyboardBatteryEditPage::refresh()
{
    ControllerEditPage::refresh();
    // Showing the stored name must not write it back.
    if (nameField != nullptr)
        nameField->showKept();
}

juce::String KeyboardBatteryEditPage::storedName() const
{
    if (auto* environment = getCurrentDeviceEnvironment())
        if (auto* accessor = environment->getSceneDataAccessor())
            return KeyboardDeviceName::read(
                *accessor, DataCenter::getCurrentSceneData(environment->getDataCenter()), group);
    return {};
}

std::vector<std::unique_ptr<juce::UndoableAction>>
KeyboardBatteryEditPage::nameActions(const juce::String& text)
{
    // The text comes from the user (typed or pasted): only its first bytes
    // are taken, cut to the device's buffer.
    const auto bytes = KeyboardDeviceName::encode(text);
    if (!bytes)
    {
        // The device takes 7-bit characters only. Clearing the box reports a
        // change, and that stores the empty name.
        nameField->editor().setText({}, true);
        return {};
    }
    return KeyboardDeviceName::actionsForCurrentScene(group, *bytes);
}
