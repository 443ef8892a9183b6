// The Lomadi through the whole editor as a user drives it: choose the
// simulated Lomadi, receive its scenes, click controls on the panel and edit
// them on the pages that open, undo and redo by command, write back and
// compare what the device stored; then rename the device on the global page,
// undo to the exact bytes, and write the global data.

#include "DriveTesting.h"
#include "support/EditorHostFixture.h"
#include "support/SimulatedLomadi.h"

#include "app/ActionManager.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetSelectComponent.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "gui/MainComponent.h"
#include "models/lomadi/LomadiData.h"
#include "models/lomadi/LomadiEditPages.h"
#include "models/lomadi/LomadiModelSpec.h"

#include <gtest/gtest.h>

namespace lomadi_drive_test
{
namespace
{
using Bytes = tessary_test::SimulatedController::Bytes;

class LomadiEditorDrive : public tessary_test::ControllerEditorDrive
{
protected:
    ParameterDisplayComponent& cell(int index) const
    {
        return *main()->getPanel()->getHolder()->getCell(index);
    }

    // The user picks an item of a page's chooser.
    static void pickItem(juce::Component* box, int index)
    {
        dynamic_cast<juce::ComboBox&>(*box).setSelectedItemIndex(index, juce::sendNotificationSync);
        tessary_test::pumpMessages(40);
    }

    // Clicks a cell and gives the page that opened.
    template <class Page> Page* open(int index, const juce::String& picture)
    {
        tessary_test::clickOn(cell(index));
        tessary_test::snapshotFor(*main(), picture);
        return dynamic_cast<Page*>(main()->getEditPage());
    }
};
} // namespace

TEST_F(LomadiEditorDrive, ReceiveEditUndoRedoWriteScenesAndGlobalData)
{
    auto& device = addSimulated<tessary_test::SimulatedLomadi>("Lomadi Sim");
    auto stored = device.getScene(2);
    const std::string name = "Mixdown";
    std::copy(name.begin(), name.end(), stored.begin());
    stored[16] = 4; // knob 1 on channel 5
    device.setScene(2, stored);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(lomadi::modelIndex));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), lomadi::modelIndex);
    auto* controller = environment->getGuiController();
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), 62);
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), 3);

    // Receive all five scenes.
    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    for (int i = 0; i < lomadi::sceneCount; ++i)
        ASSERT_EQ(sceneBytes(i), device.getScene(i)) << i;
    host->getUndoManager()->clearUndoHistory();
    environment->getDataCenter()->setCurrentScene(2);
    tessary_test::pumpMessages(60);
    EXPECT_EQ(cell(1).getDisplayStrings(), (juce::StringArray{"CC#", "13"}));
    EXPECT_EQ(cell(49).getDisplayStrings(), (juce::StringArray{"CC#", "80"}));

    // Knob 1: its page, a new number, undo and redo.
    auto* knob = open<LomadiKnobSliderEditComponent>(1, "lomadi-knob");
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(controller->getSelection().toVector(), std::vector<int>{1});
    auto& number = dynamic_cast<juce::Slider&>(*knob->findWidget("CCNumber"));
    number.setValue(77, juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    Bytes edited = stored;
    edited[18] = 77;
    EXPECT_EQ(sceneBytes(2), edited);
    EXPECT_EQ(cell(1).getDisplayStrings(), (juce::StringArray{"CC#", "77"}));
    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(2), stored);
    EXPECT_EQ((int) number.getValue(), 13);
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(2), edited);

    // Play sends a note; the jog wheel accelerates constantly.
    auto* play = open<LomadiButtonEditComponent>(49, "lomadi-transport");
    ASSERT_NE(play, nullptr);
    pickItem(play->findWidget("AssignType"), 1);
    edited[401] = 1;
    EXPECT_EQ(cell(49).getDisplayStrings(), (juce::StringArray{"Note", "G#5"}));
    auto* jog = open<LomadiJogDialEditComponent>(61, "lomadi-jog");
    ASSERT_NE(jog, nullptr);
    pickItem(jog->findWidget("Acceleration"), 2);
    edited[514] = 2;
    EXPECT_EQ(sceneBytes(2), edited);
    ASSERT_NE(open<LomadiButtonEditComponent>(17, "lomadi-track"), nullptr);
    ASSERT_NE(open<LomadiKnobSliderEditComponent>(9, "lomadi-slider"), nullptr);
    auto* common = open<LomadiCommonEditComponent>(0, "lomadi-common");
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(dynamic_cast<juce::TextEditor*>(common->findWidget("SceneName"))->getText(), "Mixdown");

    // Write the set back: the device stores exactly the document.
    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(2) == edited; }, 10000));
    for (int i = 0; i < lomadi::sceneCount; ++i)
        EXPECT_EQ(device.getScene(i), sceneBytes(i)) << i;

    // The global page: receive, rename the device (undoable to the exact bytes), write.
    host->showGlobalEditOverlay();
    tessary_test::pumpMessages(60);
    auto* globalPage = dynamic_cast<LomadiGlobalEditComponent*>(main()->getGlobalPage());
    ASSERT_NE(globalPage, nullptr);
    EXPECT_EQ(globalPage->getTabs().getNumTabs(), 2);
    globalPage->getButton("Receive")->triggerClick();
    tessary_test::pumpUntil([&] { return globalBytes() == device.getGlobal(); }, 10000);
    ASSERT_EQ(globalBytes(), device.getGlobal());
    auto* commonTab = dynamic_cast<ControllerGlobalTab*>(globalPage->getTabs().getTabContentComponent(0));
    auto* deviceName = dynamic_cast<juce::TextEditor*>(commonTab->findWidget("DeviceName"));
    ASSERT_NE(deviceName, nullptr);
    tessary_test::snapshotFor(*main(), "lomadi-global-common");
    deviceName->setText("Desk", true);
    tessary_test::pumpMessages(60);
    EXPECT_TRUE(environment->getDataCenter()->isGlobalModified());
    // The menu commands wait while the overlay is open; its undo steps are the editor's.
    ASSERT_TRUE(host->getUndoManager()->undo());
    tessary_test::pumpMessages(60);
    EXPECT_EQ(globalBytes(), device.getGlobal()) << "undo gives back the received bytes";
    EXPECT_FALSE(environment->getDataCenter()->isGlobalModified());
    ASSERT_TRUE(host->getUndoManager()->redo());
    tessary_test::pumpMessages(60);
    EXPECT_EQ(deviceName->getText(), "Desk");
    globalPage->getTabs().setCurrentTabIndex(1);
    tessary_test::pumpMessages(40);
    tessary_test::snapshotFor(*main(), "lomadi-global-power");
    globalPage->getButton("Write")->triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getGlobal() == globalBytes(); }, 10000));
    EXPECT_EQ(juce::String((const char*) device.getGlobal().data() + 8, 26), "Desk                      ");
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
    globalPage->getButton("Close")->triggerClick();
    tessary_test::pumpUntil([&] { return main()->getGlobalPage() == nullptr; }, 5000);
}
} // namespace lomadi_drive_test
