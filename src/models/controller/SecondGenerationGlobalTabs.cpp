/*
 * Builds the second-generation global tabs in code. addPowerColumns places the captions and
 * widgets of the USB and battery columns. DeviceNameGlobalTab adds a single-line name box that
 * mirrors the device name held in the current global data and writes each edit back as an undoable
 * SetDeviceName action. addDeviceNameField has to run before finishConstruction and refresh,
 * because both skip their work while nameBox is null. Typing and pressing Return share one path,
 * so every change to the text becomes its own undo transaction.
 */
#include "models/controller/SecondGenerationGlobalTabs.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/SetDeviceNameAction.h"

namespace
{
// Shortens the many bounds below to one call each.
juce::Rectangle<int> rect(int x, int y, int w, int h)
{
    return {x, y, w, h};
}

// Index 0 is "Disable" and 1 is "Enable", so a stored 1 shows "Enable".
const juce::StringArray onOff{"Disable", "Enable"};

// Converts a stored brightness to its shown value: a stored 2 shows as 3.
int plusOne(int stored)
{
    return stored + 1;
}

// The inverse of plusOne: a shown 3 is stored as 2.
int minusOne(int shown)
{
    return shown - 1;
}
} // namespace

// Tab helpers -----------------------------------------------------------------------

void SecondGenerationGlobalTab::addPowerColumns(const PowerParameters& p)
{
    addHeading("USB", rect(14, 6, 85, 24));
    addItemLabel("Auto LED Off", rect(0, 86, 150, 24));
    addItemLabel("LED Brightness", rect(0, 136, 150, 24));
    addItemLabel("LED Illumination", rect(0, 186, 150, 24));
    addHeading("Battery", rect(279, 6, 90, 24));
    addItemLabel(p.powerSaveCaption, rect(270, 36, 150, 24));
    addItemLabel("Auto LED Off", rect(270, 86, 150, 24));
    addItemLabel("LED Brightness", rect(270, 136, 150, 24));
    addItemLabel("LED Illumination", rect(270, 186, 150, 24));

    // Brightness is stored as 0 to 2 and shown as 1 to 3.
    addChooser("USBLEDIllumination", p.usbIllumination, onOff, rect(164, 186, 88, 24));
    // The slider runs from 1 to 3 on screen and converts through plusOne and minusOne in each
    // direction.
    addSlider("USBLEDBrightness", p.usbBrightness, 1, 3, rect(164, 136, 88, 24), 45, -1, plusOne, minusOne);
    addChooser("USBAutoLEDOff", p.usbAutoLedOff, onOff, rect(164, 86, 88, 24));
    // Five power-save choices in order, from "Disable" to "4 hours".
    addChooser("BatteryAutoPowerSave", p.batteryPowerSave,
               {"Disable", "30 min", "1 hour", "2 hours", "4 hours"}, rect(434, 36, 88, 24));
    addChooser("BatteryLEDIllumination", p.batteryIllumination, onOff, rect(434, 186, 88, 24));
    addSlider("BatteryLEDBrightness", p.batteryBrightness, 1, 3, rect(434, 136, 88, 24), 45, -1, plusOne,
              minusOne);
    addChooser("BatteryAutoLEDOff", p.batteryAutoLedOff, onOff, rect(434, 86, 88, 24));
}

// Sixteen entries, "1" to "16", with no "Global" entry.
juce::StringArray SecondGenerationGlobalTab::channelItems()
{
    juce::StringArray channels;
    for (int n = 1; n <= 16; ++n)
        channels.add(juce::String(n));
    return channels;
}

// Device-name tab ---------------------------------------------------------------

DeviceNameGlobalTab::~DeviceNameGlobalTab()
{
    // The listener is removed before the editor is destroyed, so the editor never calls back into
    // a tab that is being torn down.
    if (nameBox != nullptr)
        nameBox->removeListener(this);
    nameBox.reset();
}

void DeviceNameGlobalTab::addDeviceNameField(juce::Rectangle<int> bounds)
{
    nameBox = std::make_unique<juce::TextEditor>("DeviceName");
    addAndMakeVisible(*nameBox);
    nameBox->setMultiLine(false);
    nameBox->setReturnKeyStartsNewLine(false);
    nameBox->setReadOnly(false);
    nameBox->setScrollbarsShown(true);
    nameBox->setCaretVisible(true);
    nameBox->setPopupMenuEnabled(true);
    nameBox->setBounds(bounds);
    nameBox->addListener(this);
}

void DeviceNameGlobalTab::finishConstruction()
{
    // Moving the caret to the start after the base setup makes a long name show its beginning
    // rather than its end.
    SecondGenerationGlobalTab::finishConstruction();
    if (nameBox != nullptr)
        nameBox->setCaretPosition(0);
}

void DeviceNameGlobalTab::refresh()
{
    SecondGenerationGlobalTab::refresh();
    // The current global data is looked up again on every refresh, so a change of device takes
    // effect here.
    const CurrentGlobalData target;
    if (nameBox == nullptr || !target.found())
        return;
    const auto stored = target.accessor->getDeviceName(target.data);
    // Writing only on a difference keeps the caret in place while the user types. Passing false
    // sends no change message, so a reload does not loop back into textEditorTextChanged or add an
    // undo step.
    if (stored != nameBox->getText())
        nameBox->setText(stored, false);
}

void DeviceNameGlobalTab::textEditorTextChanged(juce::TextEditor& editor)
{
    // Each keystroke commits straight away, with no wait for Return.
    textEditorReturnKeyPressed(editor);
}

void DeviceNameGlobalTab::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    const CurrentGlobalData target;
    auto* undo = getEditorUndoManager();
    // Without an undo manager or global data the edit is dropped, and the box keeps its text until
    // a refresh overwrites it.
    if (undo == nullptr || !target.found() || target.dataCenter == nullptr)
        return;
    // A new transaction per edit makes each change a separate undo step.
    undo->beginNewTransaction("SetDeviceName");
    // juce::UndoManager takes ownership of the action it is given.
    undo->perform(new SetDeviceNameAction(target.environment, editor.getText()), "SetDeviceName");
}
