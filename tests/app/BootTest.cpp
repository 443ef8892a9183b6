/*
 * Tests booting and device choice through EditorFixture's boot, choose, addDevice, printed and log
 * helpers, which run against simulated devices. The boot cases cover the manual port setting, a
 * scan that finds simulated devices, a later rescan, online and offline choices, and automatic
 * receive, which compares the received scene and global data with the simulated device's.
 * DeviceChoiceTest boots with manual ports and chooses one model. It then performs one undoable
 * edit and marks the scene modified, and chooses another model under each scripted answer to the
 * save question. Each of these cases checks the environment, panel, undo history and modified flag
 * afterwards.
 */
#include "EditorFixture.h"

#include "editor/OverlayComponentHolder.h"
#include "editor/SceneSelectComponent.h"
#include "editor/TargetSelectComponent.h"
#include "framework/ControllerModel.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "midi/DeviceScanMidiPortManager.h"
#include "midi/DeviceScanner.h"
#include "models/ControllerModelList.h"

namespace gui_test
{
namespace
{
using tessary_test::controller_models::ambrel;
using tessary_test::controller_models::bostin;
using tessary_test::controller_models::ivrane;
using tessary_test::controller_models::kavrin;

int countOffline(const std::vector<DeviceId>& rows)
{
    // Counts rows whose device is not online; it is used once the toggle lists every model.
    return (int) std::count_if(rows.begin(), rows.end(), [](const DeviceId& d) { return !d.online; });
}

// An undoable edit of the current scene, so there is history to keep or lose.
class ByteEdit : public juce::UndoableAction
{
public:
    // Holds the scene by reference, so the scene must outlive the undo history that keeps this
    // action.
    explicit ByteEdit(SceneData& target) : scene(target) {}
    bool perform() override
    {
        // Saves the first data byte before changing it so that undo restores it exactly.
        old = scene.getData()[0];
        // Adds one and masks to 7 bits, so the byte stays within 0..127: 0x10 becomes 0x11 and
        // 0x7f wraps to 0.
        scene.getData()[0] = (std::uint8_t)((old + 1) & 0x7f);
        return true;
    }
    bool undo() override
    {
        // Restores the byte saved by the latest perform; a redo saves it again.
        scene.getData()[0] = old;
        return true;
    }

private:
    SceneData& scene;
    std::uint8_t old = 0;
};
} // namespace

using BootTest = EditorFixture;

TEST_F(BootTest, ManualPortsGoStraightToDeviceSelectWithEveryModelOffline)
{
    // Set before boot so that boot takes the manual path, which runs no scan.
    PreferencesData::getInstance()->midiPortManualSetting = true;
    addDevice(bostin, "Bostin Sim"); // present, but no scan looks for it

    ASSERT_TRUE(boot());
    EXPECT_TRUE(printed("Boot (manual MIDI port setting)"));
    EXPECT_FALSE(printed("Boot (without file)"));
    EXPECT_FALSE(printed("Boot (finished scanning devices)"));
    EXPECT_FALSE(host->isBooting());

    auto* page = deviceSelect();
    EXPECT_FALSE(page->getOnlyConnectedToggle().isVisible());
    EXPECT_FALSE(page->getCancelButton().isEnabled());
    // Without a scan, each of the 18 models gets a row, all offline, in model-index order.
    ASSERT_EQ(page->getRows().size(), 18u);
    for (int i = 0; i < 18; ++i)
    {
        EXPECT_EQ(page->getRows()[(size_t) i].modelIndex, i);
        EXPECT_FALSE(page->getRows()[(size_t) i].online);
    }
    // Reaching device select posts deselectAllControls exactly once.
    EXPECT_EQ(log->count(Message4Param::deselectAllControls), 1);
}

TEST_F(BootTest, ScanBootListsTheSimulatedDevicesWithinTheScanWaits)
{
    addDevice(bostin, "Bostin Sim");
    addDevice(kavrin, "Kavrin Sim");
    // Lets the port-added notifications post their scan before the wait below.
    tessary_test::pumpMessages(100);
    // Let the scan that the new ports started end first.
    tessary_test::pumpUntil(
        [this]
        {
            auto* c = host->getMasterConnectionManager();
            return !c->isScanRunning() && !c->isScanPending();
        });

    // The timing spans the whole boot, including the scan it starts.
    const auto started = juce::Time::getMillisecondCounterHiRes();
    ASSERT_TRUE(boot());
    const double elapsed = juce::Time::getMillisecondCounterHiRes() - started;

    EXPECT_TRUE(printed("Boot (finished scanning devices)"));
    EXPECT_TRUE(printed("Boot (without file)"));
    EXPECT_TRUE(printed("Boot (some devices are connected or no devices)"));

    auto* page = deviceSelect();
    const auto& rows = page->getRows();
    ASSERT_EQ(rows.size(), 2u);                       // the toggle starts on: connected devices only
    EXPECT_EQ(rows[0].modelIndex, kavrin.modelIndex); // sorted by model index
    EXPECT_EQ(rows[1].modelIndex, bostin.modelIndex);
    EXPECT_TRUE(rows[0].online);
    EXPECT_EQ(rows[0].inputName, "Kavrin Sim - MIDI OUT");
    EXPECT_EQ(rows[0].outputName, "Kavrin Sim - MIDI IN");
    EXPECT_TRUE(page->getOnlyConnectedToggle().isEnabled());
    // The first row, the lowest model index, is chosen at the start.
    EXPECT_EQ(page->getChosenDevice().modelIndex, kavrin.modelIndex);

    // The scan's own waits before it ends: 150 ms before opening its clients
    // and 200 ms before the requests (the 150 ms before the clients close
    // come after the end). How soon the reply window ends is measured, not
    // tested: it ends early once every destination has answered.
    const double scanWaits = DeviceScanMidiPortManager::settleMs + DeviceScanner::settleMs;
    // Only a lower bound: the settle waits are fixed, but the reply window can end early.
    EXPECT_GE(elapsed, scanWaits);
    std::cout << "[ measure  ] start to device select: " << juce::roundToInt(elapsed) << " ms (scan waits "
              << scanWaits << " ms, reply window " << DeviceScanner::defaultReplyWindowMs << " ms)"
              << std::endl;

    // Turning the toggle off lists all 18 models; only the two simulated devices are online, which
    // leaves 16 offline.
    page->getOnlyConnectedToggle().triggerClick();
    tessary_test::pumpMessages(20);
    EXPECT_EQ(deviceSelect()->getRows().size(), 18u);
    EXPECT_EQ(countOffline(deviceSelect()->getRows()), 16);
}

TEST_F(BootTest, ALaterScanOnlyRefreshesTheDeviceList)
{
    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(ambrel.modelIndex));
    ASSERT_EQ(deviceSelect(), nullptr);
    // Cleared so that the counts below see only messages from the rescan.
    log->ids.clear();

    addDevice(bostin, "Bostin Sim"); // a MIDI setup change: message 10, a rescan
    ASSERT_TRUE(
        tessary_test::pumpUntil([this] { return log->count(Message4Param::deviceListRescanned) > 0; }));
    EXPECT_TRUE(printed("Scanned devices..."));
    // Once a device is chosen, a rescan must neither reopen device select nor put up an overlay.
    EXPECT_EQ(deviceSelect(), nullptr);
    EXPECT_EQ(main()->getOverlayHolder(), nullptr);
}

TEST_F(BootTest, ChoosingADeviceBuildsItsEnvironmentAndEditor)
{
    addDevice(kavrin, "Kavrin Sim");
    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(kavrin.modelIndex));

    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->getDeviceId().modelIndex, kavrin.modelIndex);
    EXPECT_TRUE(environment->getDeviceId().online);
    EXPECT_EQ(environment->getDeviceId().inputName, "Kavrin Sim - MIDI OUT");
    EXPECT_TRUE(printed("DeviceEnvironment is changed."));
    EXPECT_EQ(deviceSelect(), nullptr);
    EXPECT_EQ(main()->getOverlayHolder(), nullptr);
    EXPECT_TRUE(main()->isEditorBuilt());
    EXPECT_EQ(host->getMasterGuiManager()->getModelIndex(), kavrin.modelIndex);
    EXPECT_TRUE(host->getMasterGuiManager()->isClassicEditorShown());
    EXPECT_TRUE(host->getActionManager()->isEditorShown());
    // A single choice posts exactly one environment change and one automatic-receive message.
    EXPECT_EQ(log->count(Message4Param::deviceEnvironmentChanged), 1);
    EXPECT_EQ(log->count(Message4Param::automaticReceive), 1);
}

TEST_F(BootTest, AutomaticReceiveFetchesTheSceneSetAndGlobalDataOfAConnectedDevice)
{
    auto& device = addDevice(bostin, "Bostin Sim");
    // Enabled before boot so that choosing the device starts the transfer.
    PreferencesData::getInstance()->enableAutoReceive = true;
    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(bostin.modelIndex));

    // Waits up to 30000 ms for the global data to match the device byte for byte; the document and
    // its global data may not exist yet, hence the null checks.
    ASSERT_TRUE(tessary_test::pumpUntil(
        [&]
        {
            auto* data = document();
            if (data == nullptr)
                return false;
            auto* global = data->getGlobalData();
            if (global == nullptr)
                return false;
            const auto expected = device.getGlobal();
            return std::equal(expected.begin(), expected.end(), global->getData());
        },
        30000));
    // Matching global data is taken as the end of the transfer; each scene below the model's scene
    // count must then match as well.
    for (int scene = 0; scene < bostin.sceneCount; ++scene)
    {
        const auto expected = device.getScene(scene);
        auto* received = document()->getSceneSet()->getScene(scene);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), received->getData())) << "scene " << scene;
    }
}

TEST_F(BootTest, AnOfflineChoiceGetsItsEditorButNoTransfer)
{
    PreferencesData::getInstance()->enableAutoReceive = true;
    ASSERT_TRUE(boot());
    // No bostin device was added, so the chosen row is offline.
    ASSERT_TRUE(choose(bostin.modelIndex));
    // Leaves time for a transfer to start, so its absence below is meaningful.
    tessary_test::pumpMessages(200);
    ASSERT_NE(host->getDeviceEnvironment(), nullptr);
    EXPECT_FALSE(host->getDeviceEnvironment()->getDeviceId().online);
    EXPECT_TRUE(main()->isEditorBuilt());
    EXPECT_FALSE(host->getMasterConnectionManager()->isTransferRunning());
    EXPECT_EQ(log->count(Message4Param::transferStatusChanged), 0);
}

// Device choice while the document has unsaved changes, for each answer.
class DeviceChoiceTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        // Manual ports keep the boot free of a scan. The edit goes through the undo manager so
        // canUndo is true, and the modified flag makes any switch ask to save.
        EditorFixture::SetUp();
        PreferencesData::getInstance()->midiPortManualSetting = true;
        ASSERT_TRUE(boot());
        ASSERT_TRUE(choose(ambrel.modelIndex));
        ASSERT_NE(document(), nullptr);
        host->getUndoManager()->beginNewTransaction("Edit");
        host->getUndoManager()->perform(new ByteEdit(*document()->getSceneSet()->getScene(0)));
        document()->setSceneModified(true);
        // Both pointers are compared later to show that nothing was rebuilt.
        before = host->getDeviceEnvironment();
        panelBefore = main()->getPanel();
        // Alerts, pending messages and logged ids from setup are cleared, so each case counts only
        // its own.
        dialogs.requests.clear();
        tessary_test::pumpMessages(20);
        log->ids.clear();
    }

    void chooseNow(int modelIndex)
    {
        auto* id = new DeviceId();
        id->modelIndex = modelIndex;
        // Sends deviceChosen as the device-select page would, with only the model index set.
        MessageEngine::sendToAllNow(new Message4Param(Message4Param::deviceChosen, 0, 0, id));
        // Pumping lets the save question, any save and any switch finish before the case checks.
        tessary_test::pumpMessages(30);
    }

    void expectUnchanged()
    {
        // A refused or cancelled switch must leave all of these unchanged: environment, modified
        // flag, history, panel, model and classic editor.
        EXPECT_EQ(host->getDeviceEnvironment(), before);
        EXPECT_TRUE(document()->isSceneModified());
        EXPECT_TRUE(host->getUndoManager()->canUndo());
        ASSERT_NE(main(), nullptr);
        EXPECT_EQ(main()->getPanel(), panelBefore);
        EXPECT_EQ(host->getMasterGuiManager()->getModelIndex(), ambrel.modelIndex);
        EXPECT_TRUE(host->getMasterGuiManager()->isClassicEditorShown());
    }

    DeviceEnvironment* before = nullptr;
    TargetSelectComponent* panelBefore = nullptr;
};

TEST_F(DeviceChoiceTest, CancelKeepsTheEditorAndItsData)
{
    // Answers the save question with its third button, Cancel.
    dialogs.answerButton(2);
    chooseNow(kavrin.modelIndex);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    expectUnchanged();
    EXPECT_EQ(log->count(Message4Param::automaticReceive), 0);
}

TEST_F(DeviceChoiceTest, CancelOnANewerModuleKeepsTheClassicWindow)
{
    dialogs.answerButton(2);
    chooseNow(2); // Orlisk
    ASSERT_EQ(dialogs.requests.size(), 1u);
    expectUnchanged();
    // A cancelled switch must not bring up the module window either.
    EXPECT_FALSE(window()->isModuleShown());
}

TEST_F(DeviceChoiceTest, NoDropsTheChangesAndSwitches)
{
    dialogs.answerButton(1);
    chooseNow(kavrin.modelIndex);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    ASSERT_NE(host->getDeviceEnvironment(), nullptr);
    EXPECT_EQ(host->getDeviceEnvironment()->getDeviceId().modelIndex, kavrin.modelIndex);
    // Declining to save discards both the undo history and the modified flag, and the new model's
    // editor gets its scene row.
    EXPECT_FALSE(host->getUndoManager()->canUndo());
    EXPECT_FALSE(document()->isSceneModified());
    EXPECT_NE(main()->getSceneRow(), nullptr);
    EXPECT_EQ(log->count(Message4Param::automaticReceive), 1);
}

TEST_F(DeviceChoiceTest, YesSavesFirstThenSwitches)
{
    // The file is the one given after Yes; its existence shows that the save ran before the
    // switch.
    const auto file = home.folder.getChildFile("kept.ambrel_data");
    dialogs.answerButton(0);
    dialogs.answerFile(file);
    chooseNow(kavrin.modelIndex);
    EXPECT_TRUE(file.existsAsFile());
    ASSERT_NE(host->getDeviceEnvironment(), nullptr);
    EXPECT_EQ(host->getDeviceEnvironment()->getDeviceId().modelIndex, kavrin.modelIndex);
    EXPECT_FALSE(host->getUndoManager()->canUndo());
}

TEST_F(DeviceChoiceTest, AFailedSaveKeepsEverything)
{
    dialogs.answerButton(0);
    // A file in a folder that does not exist, so the save fails and the switch is dropped.
    dialogs.answerFile(home.folder.getChildFile("no such folder").getChildFile("x.ambrel_data"));
    chooseNow(kavrin.modelIndex);
    expectUnchanged();
}

TEST_F(DeviceChoiceTest, AModelThatCannotBeBuiltIsRefusedBeforeAnyQuestion)
{
    // The real factory, with an application list of models that lacks the Kavrin.
    Host::environmentMaker = nullptr;
    std::vector<const ControllerModel*> withoutKavrin;
    for (const auto* model : controllerModelList())
        if (model->getModelIndex() != kavrin.modelIndex)
            withoutKavrin.push_back(model);
    ControllerModelRegistry::setModels(withoutKavrin);
    // Restores the full model list on scope exit, even when an assertion returns early.
    struct RestoreList
    {
        ~RestoreList() { ControllerModelRegistry::setModels(controllerModelList()); }
    } restore;
    ASSERT_FALSE(DeviceEnvironmentFactory::isModelAvailable(kavrin.modelIndex));
    const auto refusal = DeviceEnvironmentFactory::getRefusalMessage(kavrin.modelIndex);
    ASSERT_TRUE(refusal.isNotEmpty());

    // Unsaved changes, yet no save question: the refusal alone.
    chooseNow(kavrin.modelIndex);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // A plain message box carrying the factory's refusal text.
    EXPECT_EQ(dialogs.requests[0].kind, ScriptedDialogs::Kind::messageBox);
    EXPECT_EQ(dialogs.requests[0].message, refusal);
    expectUnchanged();
    EXPECT_EQ(log->count(Message4Param::deviceEnvironmentChanged), 0);
    EXPECT_EQ(log->count(Message4Param::automaticReceive), 0);
}

TEST_F(DeviceChoiceTest, ClosingWithoutAChoiceLeavesTheEditor)
{
    host->getMasterGuiManager()->showDeviceSelect(); // asks first: the document is modified
    // The question was answered with the cautious default, Cancel.
    EXPECT_EQ(deviceSelect(), nullptr);
    // With the flag cleared, the page opens without asking.
    document()->setSceneModified(false);
    host->getMasterGuiManager()->showDeviceSelect();
    ASSERT_NE(deviceSelect(), nullptr);
    // Cancel is enabled now that a device is current.
    EXPECT_TRUE(deviceSelect()->getCancelButton().isEnabled());
    // The current device is the first row; OK on it closes like Cancel.
    deviceSelect()->getDeviceList().selectRow(0);
    deviceSelect()->getOkButton().triggerClick();
    tessary_test::pumpMessages(30);
    EXPECT_EQ(deviceSelect(), nullptr);
    EXPECT_EQ(host->getDeviceEnvironment(), before);
    // OK on the current device closes the page without posting deviceChosen.
    EXPECT_EQ(log->count(Message4Param::deviceChosen), 0);
}
} // namespace gui_test
