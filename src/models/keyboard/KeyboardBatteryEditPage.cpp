#include "models/keyboard/KeyboardBatteryEditPage.h"

#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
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

    nameBox = std::make_unique<juce::TextEditor>(layout.nameBoxName);
    addAndMakeVisible(*nameBox);
    nameBox->setMultiLine(false);
    nameBox->setReturnKeyStartsNewLine(false);
    nameBox->setReadOnly(false);
    nameBox->setCaretVisible(true);
    nameBox->setPopupMenuEnabled(true);
    nameBox->setText({}, false);
    nameBox->setBounds(layout.deviceName.bounds);

    addComboBox("Encryption", encryptionParameter, {"1", "2"}, layout.encryption.bounds, encryptionToPosition,
                positionToEncryption);
    nameBox->addListener(this);

    finishConstruction(layout.width, layout.height);
    nameBox->setCaretPosition(0);
}

KeyboardBatteryEditPage::~KeyboardBatteryEditPage()
{
    nameBox->removeListener(this);
    nameBox.reset();
}

void KeyboardBatteryEditPage::refresh()
{
    ControllerEditPage::refresh();
    if (nameBox == nullptr)
        return;

    juce::String name;
    if (auto* environment = getCurrentDeviceEnvironment())
        if (auto* accessor = environment->getSceneDataAccessor())
            name = KeyboardDeviceName::read(
                *accessor, DataCenter::getCurrentSceneData(environment->getDataCenter()), group);
    // Showing the stored name must not write it back.
    nameBox->setText(name, false);
}

void KeyboardBatteryEditPage::textEditorTextChanged(juce::TextEditor& box)
{
    textEditorReturnKeyPressed(box);
}

void KeyboardBatteryEditPage::textEditorReturnKeyPressed(juce::TextEditor& box)
{
    // The text comes from the user (typed or pasted): only its first bytes
    // are taken, cut to the device's buffer.
    const auto bytes = KeyboardDeviceName::encode(box.getText());
    if (!bytes)
    {
        // The device takes 7-bit characters only. Clearing the box reports a
        // change, and that stores the empty name.
        box.setText({}, true);
        return;
    }
    KeyboardDeviceName::writeToCurrentScene(group, *bytes);
}
