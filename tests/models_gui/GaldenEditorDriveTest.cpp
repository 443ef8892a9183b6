// The Galden driven through the whole editor as a user drives it: choose the
// simulated Galden, receive its scene, click a knob on the panel, change it
// on the page that opens, undo and redo with the edit commands, switch the
// control mode and watch the panel follow, pick a DAW function, write back
// and compare what the device stored; then save the scene set and open it
// again, the DAW-function mirror rewritten on the way in.

#include "support/EditorHostFixture.h"
#include "support/SimulatedGalden.h"

#include "DriveTesting.h"

#include "app/ActionManager.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetListComponent.h"
#include "editor/TargetSelectComponent.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "gui/MainComponent.h"
#include "models/galden/GaldenData.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = tessary_test::SimulatedController::Bytes;

class GaldenEditorDrive : public tessary_test::EditorHostFixture
{
protected:
    bool command(juce::CommandID id)
    {
        const bool done = host->getCommandManager()->invokeDirectly(id, false);
        tessary_test::pumpMessages(40);
        return done;
    }

    SceneData& scene() const { return *host->getDeviceEnvironment()->getDataCenter()->getSceneData(0); }
    Bytes sceneBytes() const { return Bytes(scene().getData(), scene().getData() + scene().getSize()); }
    ParameterDisplayComponent& cell(int index) const { return *main()->getPanel()->getHolder()->getCell(index); }
    void click(int index) { tessary_test::clickOn(cell(index)); }
    void snapshot(const juce::String& name) { tessary_test::snapshotFor(*window(), name); }

    std::vector<int> shownCells() const
    {
        std::vector<int> shown;
        for (int i = 0; i < main()->getPanel()->getHolder()->getNumCells(); ++i)
            if (cell(i).isVisible())
                shown.push_back(i);
        return shown;
    }
};

constexpr int galdenKnob3Cc = 3 + 31 * 2 + 9;
constexpr int galdenMarkerRewFunction = 252 + 6 * 4 + 5;
} // namespace

TEST_F(GaldenEditorDrive, ReceiveEditUndoRedoModeDawFunctionWriteSaveAndOpen)
{
    auto& device = addDevice(tessary_test::SimulatedGalden::spec(), "Galden Sim");
    tessary_test::SimulatedGalden::loadFactoryImage(device);
    Bytes stored = device.getScene(0);
    stored[galdenKnob3Cc] = 50;
    stored[0] = 4; // scene channel 5
    device.setScene(0, stored);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(12));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), 12);
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), 61);
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), 3);
    EXPECT_EQ(main()->getSelector()->getText(), "CC/Note Number");

    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    ASSERT_EQ(sceneBytes(), stored);
    host->getUndoManager()->clearUndoHistory();
    EXPECT_EQ(shownCells().size(), 61u);

    // Every kind of control opens its page.
    for (int control : {0, 1, 9, 17, 25, 49, 50})
    {
        click(control);
        ASSERT_NE(main()->getEditPage(), nullptr) << control;
        snapshot("Galden-page-" + juce::String(control));
    }

    // Knob 3's cell shows its CC number; click it and change it on its page.
    EXPECT_EQ(cell(11).getDisplayStrings(), juce::StringArray({"CC#", "50"}));
    click(11);
    auto* controller = environment->getGuiController();
    EXPECT_EQ(controller->getSelection().toVector(), std::vector<int>{11});
    auto* page = dynamic_cast<GaldenKnobSliderEditComponent*>(main()->getEditPage());
    ASSERT_NE(page, nullptr);
    auto& number = dynamic_cast<juce::Slider&>(*page->findWidget("CcNumber"));
    ASSERT_TRUE(number.isEnabled());
    number.setValue(77, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    Bytes edited = stored;
    edited[galdenKnob3Cc] = 77;
    EXPECT_EQ(sceneBytes(), edited);
    EXPECT_EQ(cell(11).getDisplayStrings(), juce::StringArray({"CC#", "77"}));
    EXPECT_EQ(host->getUndoManager()->getUndoDescription(), "SetParameterByEditPage");

    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(), stored);
    EXPECT_EQ((int) number.getValue(), 50);
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(), edited);
    EXPECT_EQ((int) number.getValue(), 77);

    // Control mode "Live" on the Common page: the panel keeps the Common cell
    // and the five transport buttons with a DAW function.
    click(0);
    auto* common = dynamic_cast<GaldenCommonEditComponent*>(main()->getEditPage());
    ASSERT_NE(common, nullptr);
    auto& mode = dynamic_cast<juce::ComboBox&>(*common->findWidget("ControlMode"));
    mode.setSelectedItemIndex(3, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    edited[1] = 3;
    EXPECT_EQ(sceneBytes(), edited);
    EXPECT_EQ(shownCells(), (std::vector<int>{0, 50, 51, 53, 54, 55}));
    EXPECT_EQ(cell(0).getDisplayStrings(), juce::StringArray({"---"})); // no mode under CC/Note Number
    EXPECT_EQ(cell(54).getDisplayStrings(), juce::StringArray({"---"}));
    snapshot("Galden-live-mode");

    // The control list offers no more than the panel: a knob's row selects nothing.
    auto& list = main()->getControlList()->getListBox();
    list.selectRow(11);
    tessary_test::pumpMessages(40);
    EXPECT_TRUE(controller->getSelection().toVector().empty());
    EXPECT_EQ(main()->getEditPage(), nullptr);
    list.selectRow(54);
    tessary_test::pumpMessages(40);
    EXPECT_EQ(controller->getSelection().toVector(), std::vector<int>{54});

    // "Marker Rew" offers its DAW function: Prev Bank, device code 46.
    click(54);
    auto* transport = dynamic_cast<GaldenTransportEditComponent*>(main()->getEditPage());
    ASSERT_NE(transport, nullptr);
    auto& daw = dynamic_cast<juce::ComboBox&>(*transport->findWidget("DAW Function"));
    ASSERT_TRUE(daw.isVisible());
    EXPECT_FALSE(transport->findWidget("AssignType")->isVisible());
    daw.setSelectedItemIndex(4, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    edited[galdenMarkerRewFunction] = 4;
    edited[321] = 46;
    EXPECT_EQ(sceneBytes(), edited);
    snapshot("Galden-daw-function");

    // Undoing the mode brings every cell back.
    ASSERT_TRUE(command(ActionManager::editUndo));
    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(shownCells().size(), 61u);
    ASSERT_TRUE(command(ActionManager::editRedo));
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(), edited);

    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(0) == edited; }, 10000));

    // Save the scene set, spoil the mirror as a paste would, and open it again.
    const auto file = home.folder.getChildFile("scene.galden_data");
    dialogs.answerFile(file);
    ASSERT_TRUE(command(ActionManager::fileSaveAs));
    ASSERT_TRUE(file.existsAsFile());
    EXPECT_EQ(file.getSize(), 403);
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        bytes[64 + 321] = 0; // the mirror in the file no longer matches the function
        ASSERT_TRUE(file.replaceWithData(bytes.getData(), bytes.getSize()));
    }
    dialogs.answerFile(file);
    ASSERT_TRUE(command(ActionManager::fileOpen));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return host->getDeviceEnvironment() != nullptr; }, 5000));
    tessary_test::pumpMessages(40);
    EXPECT_EQ(sceneBytes(), edited);
    EXPECT_EQ(okPresser.statuses.size(), 0) << okPresser.statuses.joinIntoString("; ");
}
