// The Fasko driven through the whole editor as a user drives it: choose the
// simulated Fasko, receive its four scenes, click a pad on the panel, make it
// a program-change pad on the page that opens, undo and redo with the edit
// commands, write back and compare what the device stored; then every tab
// of the global page and its receive, write, save, open and close buttons.

#include "support/EditorHostFixture.h"
#include "support/SimulatedFasko.h"

#include "DriveTesting.h"

#include "app/ActionManager.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetSelectComponent.h"
#include "framework/GlobalData.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "gui/MainComponent.h"
#include "models/fasko/FaskoData.h"
#include "models/fasko/FaskoGlobalEditComponent.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = tessary_test::SimulatedController::Bytes;

class FaskoEditorDrive : public tessary_test::ControllerEditorDrive
{
protected:
    template <typename Widget> Widget& on(ControllerGlobalTab& tab, const juce::String& name)
    {
        auto* found = dynamic_cast<Widget*>(tab.findWidget(name));
        if (found == nullptr)
            throw std::runtime_error(("no widget " + name).toStdString());
        return *found;
    }
};
} // namespace

TEST_F(FaskoEditorDrive, ReceiveEditUndoRedoWriteAndTheGlobalTabs)
{
    auto& device = addDevice(tessary_test::SimulatedFasko::spec(), "Fasko Sim");
    tessary_test::SimulatedFasko::loadFactoryImages(device);
    // Each scene a little different; pad 6 of scene 0 toggles.
    std::vector<Bytes> stored;
    for (int scene = 0; scene < 4; ++scene)
    {
        auto image = device.getScene(scene);
        image[1] = (std::uint8_t) (60 + scene);
        stored.push_back(image);
    }
    stored[0][6 * 5] = 0x4A;
    for (int scene = 0; scene < 4; ++scene)
        device.setScene(scene, stored[(size_t) scene]);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(11));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), 11);
    auto* controller = environment->getGuiController();
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), 16);
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), 3);

    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    for (int scene = 0; scene < 4; ++scene)
        ASSERT_EQ(sceneBytes(scene), stored[(size_t) scene]) << scene;
    host->getUndoManager()->clearUndoHistory();
    EXPECT_EQ(main()->getPanel()->getHolder()->getCell(0)->getDisplayStrings(), juce::StringArray({"Note", "C4"}));

    // Pad 6's cell: click it and make it a program-change pad on its page.
    auto* cell = main()->getPanel()->getHolder()->getCell(5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getDisplayStrings(), juce::StringArray({"Note", "B2"}));
    tessary_test::clickOn(*cell);
    EXPECT_EQ(controller->getSelection().toVector(), std::vector<int>{5});
    auto* page = dynamic_cast<FaskoTriggerPadEditComponent*>(main()->getEditPage());
    ASSERT_NE(page, nullptr);
    snapshot("Fasko-pad-page");
    auto& assign = dynamic_cast<juce::ComboBox&>(*page->findWidget("AssignType"));
    auto& behavior = dynamic_cast<juce::ComboBox&>(*page->findWidget("Pad Behavior"));
    EXPECT_EQ(behavior.getText(), "Toggle");
    assign.setSelectedItemIndex(3, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    Bytes edited = stored[0];
    edited[6 * 5] = 0x68; // program change, gate arpeggio kept, momentary
    EXPECT_EQ(sceneBytes(0), edited);
    EXPECT_EQ(cell->getDisplayStrings(), juce::StringArray({"Prog#", "47"}));
    EXPECT_FALSE(behavior.isEnabled());
    EXPECT_EQ(host->getUndoManager()->getUndoDescription(), "SetParameterByEditPage");
    snapshot("Fasko-pad-program-change");

    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(0), stored[0]);
    EXPECT_EQ(behavior.getText(), "Toggle");
    EXPECT_TRUE(behavior.isEnabled());
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(0), edited);

    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(0) == edited; }, 10000));
    for (int scene = 1; scene < 4; ++scene)
        EXPECT_EQ(device.getScene(scene), stored[(size_t) scene]);

    // The global page over the editor, each tab in turn.
    host->showGlobalEditOverlay();
    tessary_test::pumpMessages(40);
    auto* global = dynamic_cast<FaskoGlobalEditComponent*>(main()->getGlobalPage());
    ASSERT_NE(global, nullptr);
    auto tab = [&](int index) -> ControllerGlobalTab&
    {
        global->getTabs().setCurrentTabIndex(index);
        tessary_test::pumpMessages(20);
        return *dynamic_cast<ControllerGlobalTab*>(global->getTabs().getTabContentComponent(index));
    };
    const char* tabNames[] = {"Common", "XYPad", "TouchScale", "UserScale"};
    for (int index = 0; index < 4; ++index)
    {
        tab(index);
        snapshot(juce::String("Fasko-global-") + tabNames[index]);
    }

    // Receive: the device's global data comes in and the tabs show it.
    Bytes deviceGlobal = device.getGlobal();
    deviceGlobal[0] = 9;    // channel 10
    deviceGlobal[3] = 5;    // tempo 150.0
    deviceGlobal[4] = 220;
    deviceGlobal[7] = 2;    // X axis: pitch bend
    deviceGlobal[27] = 10;  // gate speed 1/2
    deviceGlobal[30] = 7;   // a seven-note scale
    device.setGlobal(deviceGlobal);
    global->getButton("Receive")->triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return globalBytes() == deviceGlobal; }, 10000));
    tessary_test::pumpMessages(40);
    auto& common = tab(0);
    EXPECT_EQ(on<juce::ComboBox>(common, "MidiChannel").getText(), "10");
    EXPECT_DOUBLE_EQ(on<juce::Slider>(common, "BPM").getValue(), 150.0);
    auto& xy = tab(1);
    EXPECT_EQ(on<juce::ComboBox>(xy, "X AssignType").getText(), "Pitch Bend");
    EXPECT_FALSE(xy.findWidget("X CcNumber")->isEnabled());
    auto& touch = tab(2);
    EXPECT_EQ(on<juce::ComboBox>(touch, "Speed").getText(), "1/2");
    auto& scale = dynamic_cast<FaskoUserScaleEditComponent&>(tab(3));
    EXPECT_EQ(scale.getScaleText(), "C  C#  D  D#  E  F  F#  ");
    EXPECT_FALSE(scale.findWidget("Note Offset8")->isEnabled());

    // An edit on every tab, then write: the device keeps the edited global data.
    on<juce::ComboBox>(tab(0), "MidiClock").setSelectedItemIndex(2, juce::sendNotificationSync);
    on<juce::ComboBox>(tab(1), "X AssignType").setSelectedItemIndex(1, juce::sendNotificationSync);
    on<juce::Slider>(tab(2), "NoteOnVelocity").setValue(90, juce::sendNotificationSync);
    on<juce::Slider>(tab(3), "Note Offset7").setValue(10, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    Bytes editedGlobal = deviceGlobal;
    editedGlobal[5] = 2;
    editedGlobal[7] = 1;
    editedGlobal[21] = 90;
    editedGlobal[37] = 10;
    EXPECT_EQ(globalBytes(), editedGlobal);
    EXPECT_EQ(scale.getScaleText(), "C  C#  D  D#  E  F  A#  ");
    EXPECT_TRUE(tab(1).findWidget("X CcNumber")->isEnabled());
    EXPECT_TRUE(data().isGlobalModified());
    EXPECT_EQ(host->getUndoManager()->getUndoDescription(), "SetParameterByEditPage") << "global edits add no step";
    global->getButton("Write")->triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getGlobal() == editedGlobal; }, 10000));

    // Save through the file dialog, change the data, open the file again.
    const auto file = home.folder.getChildFile("global.fasko_glob");
    dialogs.answerFile(file);
    global->getButton("Save")->triggerClick();
    tessary_test::pumpMessages(40);
    ASSERT_TRUE(file.existsAsFile());
    EXPECT_EQ(file.getSize(), 80);
    on<juce::ComboBox>(tab(2), "Speed").setSelectedItemIndex(0, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    ASSERT_NE(globalBytes(), editedGlobal);
    dialogs.answerButton(1); // "No": the unsaved global data is dropped
    dialogs.answerFile(file);
    global->getButton("Open")->triggerClick();
    tessary_test::pumpMessages(40);
    EXPECT_EQ(globalBytes(), editedGlobal);
    EXPECT_EQ(on<juce::ComboBox>(tab(2), "Speed").getText(), "1/2");

    global->getButton("Close")->triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return main()->getGlobalPage() == nullptr; }, 5000));
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
}
