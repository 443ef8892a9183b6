// The Kavrin through the whole editor: choose the simulated device, receive
// its scenes, click a control, edit it on its page, undo and redo by
// command, write back; rename the device on the global page and write the
// global data; calibrate the touch pad from the hidden tab.

#include "DriveTesting.h"
#include "support/EditorHostFixture.h"
#include "support/SimulatedKavrin.h"

#include "app/ActionManager.h"
#include "base/CZQBResource.h"
#include "editor/ConnectionDialog.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetSelectComponent.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "gui/MainComponent.h"
#include "models/kavrin/KavrinCalibStateController.h"
#include "models/kavrin/KavrinEditPages.h"
#include "models/kavrin/KavrinGlobalEditComponent.h"
#include "models/kavrin/KavrinModelSpec.h"

#include <gtest/gtest.h>

namespace kavrin_drive_test
{
using Bytes = tessary_test::SimulatedController::Bytes;
using kavrin::KavrinCalibStateController;

// Drives the whole editor against a simulated Kavrin through the shared drive fixture, which
// supplies boot, model choice, commands, message pumping and access to the main component and
// host. The first test runs a round trip: it receives all scenes, edits one knob on its page,
// undoes and redoes by command, writes the scenes back, then renames the device on the global page
// and writes the global data. The second starts touch-pad calibration from a global page built
// with its calibration tab. That test checks refusal while ports are held, the three-step run, and
// cancellation when the page is destroyed mid-run.
class KavrinEditorDrive : public tessary_test::ControllerEditorDrive
{
};

TEST_F(KavrinEditorDrive, ReceiveEditUndoRedoWriteScenesAndGlobalData)
{
    // The simulated device is registered before boot, so scene 1 is changed at the source and the
    // receive below has to carry that change into the editor.
    auto& device = addSimulated<tessary_test::SimulatedKavrin>("Kavrin Sim");
    auto stored = device.getScene(1);
    stored[104] = 4; // knob 1 on channel 5
    device.setScene(1, stored);
    // With the pre-write warning off, the write command goes straight to the transfer without a
    // confirmation dialog.
    PreferencesData::getInstance()->warningBeforeWriting = false;
    // Presses OK on the dialogs that appear and records their statuses; the check near the end
    // requires that none were recorded.
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(kavrin::modelIndex));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), kavrin::modelIndex);
    auto* controller = environment->getGuiController();
    // The Kavrin panel is expected to lay out 23 cells once the model is chosen.
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), 23);
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), 3);

    // Receive all eight scenes.
    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    // Every one of the eight scenes must match the device byte for byte, and the failing index is
    // streamed into the message.
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(sceneBytes(i), device.getScene(i)) << i;
    // Clearing the history keeps the receive out of the undo stack, so the undo below can only
    // reverse the knob edit.
    host->getUndoManager()->clearUndoHistory();
    environment->getDataCenter()->setCurrentScene(1);
    // Lets the scene switch reach the panel before cell 11 is read.
    tessary_test::pumpMessages(60);

    // Knob 1's cell, then its page.
    auto* knob = main()->getPanel()->getHolder()->getCell(11);
    ASSERT_NE(knob, nullptr);
    // The cell shows the received CC number, 20, before any edit.
    EXPECT_EQ(knob->getDisplayStrings(), (juce::StringArray{"CC#", "20"}));
    // A click on the cell selects it and opens that control's edit page, which the next two checks
    // confirm.
    tessary_test::clickOn(*knob);
    EXPECT_EQ(controller->getSelection().toVector(), std::vector<int>{11});
    auto* page = dynamic_cast<KavrinKnobSliderEditComponent*>(main()->getEditPage());
    ASSERT_NE(page, nullptr);
    tessary_test::snapshotFor(*main(), "kavrin-received");
    auto& ccNumber = dynamic_cast<juce::Slider&>(*page->findWidget("CCNumber"));
    // A synchronous notification writes the value into the scene during this call; the pump that
    // follows lets the cell redraw.
    ccNumber.setValue(77, juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    Bytes edited = stored;
    // Only byte 106 of scene 1 changes, from 20 to 77; every other byte must stay as received.
    edited[106] = 77;
    EXPECT_EQ(sceneBytes(1), edited);
    EXPECT_EQ(knob->getDisplayStrings(), (juce::StringArray{"CC#", "77"}));

    // Undo and redo go through the command path, and each must restore both the scene bytes and
    // the slider on the open page.
    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(1), stored);
    EXPECT_EQ((int) ccNumber.getValue(), 20);
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(1), edited);
    EXPECT_EQ((int) ccNumber.getValue(), 77);

    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    // The write is asynchronous, so the test waits until the device holds the edited scene 1 and
    // gives up after the timeout argument of 10000.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(1) == edited; }, 10000));
    // After the write all eight device scenes must equal the editor's copies, not just the edited
    // one.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(device.getScene(i), sceneBytes(i)) << i;

    // The global page: receive, rename the device (undoable), write.
    host->showGlobalEditOverlay();
    tessary_test::pumpMessages(60);
    auto* globalPage = dynamic_cast<KavrinGlobalEditComponent*>(main()->getGlobalPage());
    ASSERT_NE(globalPage, nullptr);
    globalPage->getButton("Receive")->triggerClick();
    // The receive also runs asynchronously; the assertion after the wait reports a timeout as a
    // failure.
    tessary_test::pumpUntil([&] { return globalBytes() == device.getGlobal(); }, 10000);
    ASSERT_EQ(globalBytes(), device.getGlobal());
    // Tab 0 of the global page holds the common settings, where the device-name field lives.
    auto* common = dynamic_cast<ControllerGlobalTab*>(globalPage->getTabs().getTabContentComponent(0));
    auto* name = dynamic_cast<juce::TextEditor*>(common->findWidget("DeviceName"));
    ASSERT_NE(name, nullptr);
    tessary_test::snapshotFor(*main(), "kavrin-global");
    // The true argument sends a change notification, so the rename becomes an undoable step.
    name->setText("Stage Left", true);
    tessary_test::pumpMessages(60);
    EXPECT_TRUE(environment->getDataCenter()->isGlobalModified());
    // The undo manager is used directly here rather than the command, and undo must return exactly
    // the received global bytes.
    ASSERT_TRUE(host->getUndoManager()->undo());
    EXPECT_EQ(globalBytes(), device.getGlobal()) << "undo gives back the received bytes";
    ASSERT_TRUE(host->getUndoManager()->redo());
    tessary_test::pumpMessages(60);
    EXPECT_EQ(name->getText(), "Stage Left");
    globalPage->getButton("Write")->triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getGlobal() == globalBytes(); }, 10000));
    // On the device, the name takes 26 bytes from offset 8, padded with spaces after "Stage Left".
    EXPECT_EQ(juce::String((const char*) device.getGlobal().data() + 8, 26), "Stage Left                ");
    // Any status collected by the OK presser means a dialog came up during the run; the joined
    // statuses become the failure message.
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
    globalPage->getButton("Close")->triggerClick();
    // Closing is asynchronous; the wait ends once the main component no longer has a global page.
    tessary_test::pumpUntil([&] { return main()->getGlobalPage() == nullptr; }, 5000);
}

TEST_F(KavrinEditorDrive, CalibrationFromTheHiddenTab)
{
    auto& device = addSimulated<tessary_test::SimulatedKavrin>("Kavrin Cal");
    // The simulated device is set to listen on channel 6 for this test.
    device.channel = 6;
    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(kavrin::modelIndex));
    // The calibration controller is a single shared instance, so its state carries over from
    // earlier tests in the same run.
    auto& calibration = KavrinCalibStateController::getInstance();
    // Another test's run may have left it completed; either way it starts again.
    ASSERT_TRUE(calibration.allowsOtherActions());

    // Passing true builds the global page with its calibration tab, which is fetched at index 3.
    auto page = std::make_unique<KavrinGlobalEditComponent>(true);
    auto* tab = dynamic_cast<KavrinGlobalCalibrationEditComponent*>(page->getTabs().getTabContentComponent(3));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getStartButton().getButtonText(), "Start");
    // Cancel is disabled while no calibration is running.
    EXPECT_FALSE(tab->getCancelButton().isEnabled());

    // Start is refused while a transfer holds the ports, with a message.
    host->getMasterConnectionManager()->beginTransferRun();
    tab->getStartButton().triggerClick();
    tessary_test::pumpMessages(40);
    host->getMasterConnectionManager()->endTransferRun();
    // A refused start leaves the controller idle and shows the localised ports-busy message as the
    // latest dialog request.
    EXPECT_EQ(calibration.getState(), KavrinCalibStateController::idle);
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().message, getLocalisedText("Kavrin_Calib_PortsBusy"));
    // The next start needs the connection manager's lock depth back at zero, so the test waits up
    // to 20000 for that.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return host->getMasterConnectionManager()->getLockDepth() == 0; },
                                        20000));

    // The tab follows the state on the message thread, a little after it.
    tab->getStartButton().triggerClick();
    // The first Start moves the controller to the top-left step; the tab's description only
    // catches up on a later message-thread pass.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return calibration.getState() == KavrinCalibStateController::topLeft; }));
    tessary_test::pumpUntil([&] { return tab->getDescription(0) == getLocalisedText("Kavrin_Calib_Desc2_1"); });
    EXPECT_EQ(tab->getDescription(0), getLocalisedText("Kavrin_Calib_Desc2_1"));
    // While calibration runs, the page disables Close and Receive.
    EXPECT_FALSE(page->getButton("Close")->isEnabled());
    EXPECT_FALSE(page->getButton("Receive")->isEnabled());
    tessary_test::snapshotFor(*tab, "kavrin-calibration-top-left");
    // Each further Start press moves the calibration one step on: top-left to bottom-right, then
    // to completion.
    tab->getStartButton().triggerClick();
    ASSERT_TRUE(
        tessary_test::pumpUntil([&] { return calibration.getState() == KavrinCalibStateController::bottomRight; }));
    tab->getStartButton().triggerClick();
    // The run is over once the controller has closed its ports; by then its state must be
    // completed.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return !calibration.arePortsOpen(); }));
    EXPECT_EQ(calibration.getState(), KavrinCalibStateController::completed);
    tessary_test::pumpUntil([&] { return tab->getDescription(0) == getLocalisedText("Kavrin_Calib_Desc4_1"); });
    EXPECT_EQ(tab->getDescription(0), getLocalisedText("Kavrin_Calib_Desc4_1"));
    EXPECT_TRUE(page->getButton("Close")->isEnabled());
    // A full run sends the device four calibration codes, 0x01 to 0x04 in order.
    EXPECT_EQ(device.getCalibrationCodes(), (std::vector<int>{0x01, 0x02, 0x03, 0x04}));

    // Again, and this time the page closes half way: the device hears the cancel.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return host->getMasterConnectionManager()->getLockDepth() == 0; },
                                        20000));
    tab->getStartButton().triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return calibration.getState() == KavrinCalibStateController::topLeft; }));
    // Destroying the page mid-run must cancel at once: the state is idle and the ports are closed
    // before the device is asked anything.
    page.reset();
    EXPECT_EQ(calibration.getState(), KavrinCalibStateController::idle);
    EXPECT_FALSE(calibration.arePortsOpen());
    // The device then holds six codes, the first run's four plus two from this one, and the last
    // is the cancel code 0x10.
    ASSERT_TRUE(tessary_test::waitUntil([&] { return device.getCalibrationCodes().size() == 6; }));
    EXPECT_EQ(device.getCalibrationCodes().back(), 0x10);
}
} // namespace kavrin_drive_test
