// The Ivrane's global data through the whole editor: choose the simulated
// device, receive its global data from the global page, edit on each tab,
// write it back, save and reopen its file and export its dump message.

#include "DriveTesting.h"

#include "support/EditorHostFixture.h"
#include "support/SimulatedIvrane.h"

#include "app/ActionManager.h"
#include "framework/GlobalData.h"
#include "models/padkeyboard/IvraneGlobalEditComponent.h"
#include "models/padkeyboard/IvraneModelSpec.h"

#include <gtest/gtest.h>

namespace ivrane_global_drive_test
{
using Bytes = tessary_test::SimulatedController::Bytes;

using IvraneGlobalDrive = tessary_test::ControllerEditorDrive;

TEST_F(IvraneGlobalDrive, ReceiveEditWriteSaveAndExportTheGlobalData)
{
    auto& device = addSimulated<tessary_test::SimulatedIvrane>("Ivrane Sim");
    auto stored = device.getGlobal();
    stored[0] = 5;   // channel 6
    stored[17] = 3;  // clock source "Ext. MIDI"
    stored[56] = 9;  // brightness "10"
    stored[48] = 0x2A; // no tab shows it
    device.setGlobal(stored);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(ivrane::modelIndex));
    ASSERT_NE(host->getDeviceEnvironment(), nullptr);
    ASSERT_EQ(host->getDeviceEnvironment()->getModelIndex(), ivrane::modelIndex);
    host->getUndoManager()->clearUndoHistory();

    // The global page opens on its MIDI tab and receives from the device.
    auto* page = openGlobalPage<IvraneGlobalEditComponent>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTabs().getCurrentTabIndex(), 0);
    page->getButton("Receive")->triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return globalBytes() == stored; }, 10000));
    tessary_test::pumpMessages(60);
    auto& midi = dynamic_cast<ControllerGlobalTab&>(*page->getTabs().getTabContentComponent(0));
    EXPECT_EQ(dynamic_cast<juce::ComboBox*>(midi.findWidget("MidiChannel"))->getText(), "6");
    EXPECT_EQ(dynamic_cast<juce::ComboBox*>(midi.findWidget("MidiClockSource"))->getText(), "Ext. MIDI");
    tessary_test::snapshotFor(*main(), "ivrane-global-midi");

    // An edit on each tab, written at once and not undone by Edit > Undo.
    auto& velocity = dynamic_cast<ControllerGlobalTab&>(*page->getTabs().getTabContentComponent(1));
    auto& common = dynamic_cast<ControllerGlobalTab&>(*page->getTabs().getTabContentComponent(2));
    page->getTabs().setCurrentTabIndex(1);
    dynamic_cast<juce::ComboBox*>(velocity.findWidget("KeyVelocityCurve"))
        ->setSelectedItemIndex(8, juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    EXPECT_TRUE(velocity.findWidget("KeyConstVelocityValue")->isEnabled());
    dynamic_cast<juce::Slider*>(velocity.findWidget("KeyConstVelocityValue"))
        ->setValue(64, juce::sendNotificationSync);
    tessary_test::snapshotFor(*main(), "ivrane-global-velocity");
    page->getTabs().setCurrentTabIndex(2);
    dynamic_cast<juce::ComboBox*>(common.findWidget("ScrollDirection"))
        ->setSelectedItemIndex(1, juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    tessary_test::snapshotFor(*main(), "ivrane-global-common");
    auto edited = stored;
    edited[8] = 8;
    edited[9] = 64;
    edited[41] = 1;
    EXPECT_EQ(globalBytes(), edited);
    EXPECT_TRUE(document()->isGlobalModified());
    EXPECT_FALSE(host->getUndoManager()->canUndo());
    command(ActionManager::editUndo);
    EXPECT_EQ(globalBytes(), edited);

    // Written back byte for byte.
    page->getButton("Write")->triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getGlobal() == edited; }, 10000));

    // Saved as a global-data file and read back after a change.
    auto file = home.folder.getChildFile("stage.ivrane_glob");
    dialogs.answerFile(file);
    page->getButton("Save")->triggerClick();
    tessary_test::pumpMessages(40);
    ASSERT_TRUE(file.existsAsFile());
    EXPECT_EQ(file.getSize(), 32 + 96) << "88 bytes padded to a multiple of 16";
    EXPECT_FALSE(document()->isGlobalModified());
    global().getData()[0] = 0;
    dialogs.answerFile(file);
    page->getButton("Open")->triggerClick();
    tessary_test::pumpMessages(60);
    EXPECT_EQ(globalBytes(), edited);
    EXPECT_EQ(dynamic_cast<juce::ComboBox*>(midi.findWidget("MidiChannel"))->getText(), "6");

    page->getButton("Close")->triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return main()->getGlobalPage() == nullptr; }, 5000));

    // File > Save Global Data Dump Message writes the real dump.
    const auto writtenBytes = exportGlobalDump(home.folder.getChildFile("global.syx"));
    EXPECT_EQ(writtenBytes.size(), 112u);
    EXPECT_EQ(writtenBytes,
              tessary_test::firstGenerationGlobalDump(tessary_test::SimulatedIvrane::familyId, edited));
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
}
} // namespace ivrane_global_drive_test
