// The Jelbor through the whole editor: choose the simulated device, receive
// its scenes, click a pad, edit it on its page, undo and redo by command,
// clear and cut controls back to the Jelbor's own defaults, write back and
// compare the device's image byte for byte, then export the global dump;
// and every scene page shown in English and Japanese.

#include "DriveTesting.h"

#include "support/SimulatedJelbor.h"

#include "app/ActionManager.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetSelectComponent.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GuiController.h"
#include "gui/MainComponent.h"
#include "models/jelbor/JelborModelSpec.h"
#include "models/padkeyboard/IvraneEditPages.h"
#include "models/padkeyboard/IvraneNoteCcSlider.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"

#include <gtest/gtest.h>

namespace jelbor_drive_test
{
using Bytes = tessary_test::SimulatedController::Bytes;

class JelborEditorDrive : public tessary_test::ControllerEditorDrive
{
protected:
    ~JelborEditorDrive() override { IvraneSceneDataAccessor::setModelVariant(ivrane::keys25); }

    ParameterDisplayComponent& cell(int index) const { return *main()->getPanel()->getHolder()->getCell(index); }

    // Edit > Clear or Cut as the panel performs them while it has the focus.
    bool panelCommand(juce::CommandID id)
    {
        const bool done = main()->getPanel()->perform(juce::ApplicationCommandTarget::InvocationInfo(id));
        tessary_test::pumpMessages(40);
        return done;
    }
};

TEST_F(JelborEditorDrive, ReceiveEditUndoRedoClearCutAndWriteBack)
{
    auto& device = addSimulated<tessary_test::SimulatedJelbor>("Jelbor Sim");
    auto stored = device.getScene(2);
    stored[74] = 70; // pad A 7 sends note 70
    stored[82] = 77; // pad A 8 sends note 77
    device.setScene(2, stored);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(jelbor::modelIndex));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), jelbor::modelIndex);
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), 92);
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), 3);

    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    for (int i = 0; i < jelbor::sceneCount; ++i)
        ASSERT_EQ(sceneBytes(i), device.getScene(i)) << i;
    host->getUndoManager()->clearUndoHistory();
    data().setCurrentScene(2);
    data().setSceneModified(false);
    tessary_test::pumpMessages(60);

    // Pad A 7's cell, then its page: one edit, undone and redone by command.
    auto& pad = cell(10);
    EXPECT_EQ(pad.getDisplayStrings(), (juce::StringArray{"Note", "A#4"}));
    tessary_test::clickOn(pad);
    EXPECT_EQ(environment->getGuiController()->getSelection().toVector(), std::vector<int>{10});
    auto* page = dynamic_cast<IvraneTriggerPadEditComponent*>(main()->getEditPage());
    ASSERT_NE(page, nullptr);
    auto& note = dynamic_cast<IvraneNoteCcSlider&>(*page->findWidget("NoteCCNumber1"));
    note.setValue(note.getValueFromText("C5"), juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    auto edited = stored;
    edited[74] = 72;
    EXPECT_EQ(sceneBytes(2), edited);
    EXPECT_EQ(pad.getDisplayStrings(), (juce::StringArray{"Note", "C5"}));
    snapshot("jelbor-pad");
    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(2), stored);
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(2), edited);

    // Clear gives pad A 7 the Jelbor's own 48, not the Ivrane's 49; cut
    // gives pad A 8 the Jelbor's 50.
    ASSERT_TRUE(panelCommand(ActionManager::editClear));
    edited[74] = 48;
    EXPECT_EQ(sceneBytes(2), edited);
    EXPECT_EQ(pad.getDisplayStrings(), (juce::StringArray{"Note", "C3"}));
    tessary_test::clickOn(cell(11));
    ASSERT_TRUE(panelCommand(ActionManager::editCut));
    edited[82] = 50;
    EXPECT_EQ(sceneBytes(2), edited);
    ASSERT_TRUE(command(ActionManager::editUndo));
    edited[82] = 77;
    EXPECT_EQ(sceneBytes(2), edited);

    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(2) == edited; }, 10000));
    for (int i = 0; i < jelbor::sceneCount; ++i)
        EXPECT_EQ(device.getScene(i), sceneBytes(i)) << i;

    // The global data from the device, then File > Save Global Data Dump
    // Message: the real dump, whose image is the document's.
    auto global = device.getGlobal();
    global[97] = 13; // touch pad X: "Porta Time"
    device.setGlobal(global);
    ASSERT_TRUE(command(ActionManager::receiveGlobalData));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return globalBytes() == global; }, 10000));
    auto dumpFile = home.folder.getChildFile("global.syx");
    dialogs.answerFile(dumpFile);
    ASSERT_TRUE(command(ActionManager::fileSaveGlobalDumpSysEx));
    juce::MemoryBlock written;
    ASSERT_TRUE(dumpFile.loadFileAsData(written));
    const Bytes dump((const std::uint8_t*) written.getData(), (const std::uint8_t*) written.getData() + written.getSize());
    ASSERT_EQ(dump.size(), 130u);
    EXPECT_EQ(Bytes(dump.begin(), dump.begin() + 10), (Bytes{0xF0, 0x42, 0x40, 0x00, 0x01, 0x27, 0x00, 0x7F, 0x78, 0x51}));
    EXPECT_EQ(dump.back(), 0xF7);
    Bytes image;
    ASSERT_TRUE(tessary_test::SimulatedController::unpack(dump.data() + 10, (int) dump.size() - 11, image));
    EXPECT_EQ(image, global);
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
}

// Each scene page of the Jelbor, opened from its first cell on the 49-key
// panel; pictures of them when asked for.
class JelborPagesShown : public tessary_test::ControllerEditorDrive, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        japanese = GetParam();
        ControllerEditorDrive::SetUp();
    }
    ~JelborPagesShown() override { IvraneSceneDataAccessor::setModelVariant(ivrane::keys25); }
};

TEST_P(JelborPagesShown, EveryScenePageFromItsCell)
{
    addSimulated<tessary_test::SimulatedJelbor>("Jelbor Sim");
    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(jelbor::modelIndex));
    // 49 keys, chosen on the Model cell's page: every cell shows.
    tessary_test::clickOn(*main()->getPanel()->getHolder()->getCell(0));
    auto* modelPage = dynamic_cast<IvraneModelEditComponent*>(main()->getEditPage());
    ASSERT_NE(modelPage, nullptr);
    dynamic_cast<juce::ComboBox&>(*modelPage->findWidget("Model")).setSelectedItemIndex(1, juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    const juce::String language = GetParam() ? "ja" : "en";
    snapshot("jelbor-panel-" + language);

    // The first cell of each edit type with a page.
    const std::pair<int, const char*> cells[] = {
        {1, "common"},   {2, "keyboard"}, {3, "modwheel"},  {4, "pad"},        {36, "chordscale"},
        {37, "touchpad"}, {38, "touchscale"}, {39, "knobslider"}, {55, "switch"}, {79, "transport"},
        {90, "swpedal"}, {91, "exppedal"}, {0, "model"},
    };
    for (const auto& [index, name] : cells)
    {
        SCOPED_TRACE(name);
        auto* cell = main()->getPanel()->getHolder()->getCell(index);
        ASSERT_TRUE(cell->isVisible());
        tessary_test::clickOn(*cell);
        ASSERT_NE(main()->getEditPage(), nullptr);
        snapshot("jelbor-" + juce::String(name) + "-" + language);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, JelborPagesShown, ::testing::Values(false, true),
                         [](const auto& language) { return language.param ? "Japanese" : "English"; });
} // namespace jelbor_drive_test
