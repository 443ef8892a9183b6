// The Bostin driven through the whole editor as a user drives it: choose the
// simulated Bostin, receive its four scenes, click a pad on the panel, change
// it on the page that opens, undo and redo with the edit commands, write
// back and compare what the device stored; then the global page's receive,
// write, save, open and close buttons.

#include "support/EditorHostFixture.h"
#include "support/SimulatedBostin.h"

#include "DriveTesting.h"

#include "app/ActionManager.h"
#include "app/FileManager.h"
#include "editor/ConnectionDialog.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetSelectComponent.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GlobalData.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "gui/MainComponent.h"
#include "models/bostin/BostinData.h"
#include "models/bostin/BostinGlobalEditComponent.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = tessary_test::SimulatedController::Bytes;

class BostinEditorDrive : public tessary_test::ControllerEditorDrive
{
protected:
    void click(juce::Component& target) { tessary_test::clickOn(target); }

    juce::Component& child(juce::Component& parent, const juce::String& name)
    {
        for (auto* c : parent.getChildren())
            if (c->getName() == name)
                return *c;
        throw std::runtime_error(("no child " + name).toStdString());
    }
};
} // namespace

TEST_F(BostinEditorDrive, ReceiveEditUndoRedoWriteAndTheGlobalPage)
{
    auto& device = addDevice(tessary_test::SimulatedBostin::spec(), "Bostin Sim");
    tessary_test::SimulatedBostin::loadFactoryImages(device);
    // Each scene of the device a little different; pad 7 of scene 0 on control change.
    std::vector<Bytes> stored;
    for (int scene = 0; scene < 4; ++scene)
    {
        auto image = device.getScene(scene);
        image[0] = (std::uint8_t) ('A' + scene);
        stored.push_back(image);
    }
    stored[0][32 + 16 * 6 + 1] = 1;
    for (int scene = 0; scene < 4; ++scene)
        device.setScene(scene, stored[(size_t) scene]);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(16));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), 16);
    auto* controller = environment->getGuiController();
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), 16);
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), 2);

    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    for (int scene = 0; scene < 4; ++scene)
        ASSERT_EQ(sceneBytes(scene), stored[(size_t) scene]) << scene;
    host->getUndoManager()->clearUndoHistory();

    // Every kind of control opens its page.
    for (int control : {0, 1, 2, 4})
    {
        click(*main()->getPanel()->getHolder()->getCell(control));
        ASSERT_NE(main()->getEditPage(), nullptr) << control;
        snapshot("Bostin-page-" + juce::String(control));
    }

    // Pad 7's cell shows its first CC number; click it and change it on its page.
    auto* cell = main()->getPanel()->getHolder()->getCell(10);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getDisplayStrings(), juce::StringArray({"CC#", "36"}));
    click(*cell);
    EXPECT_EQ(controller->getSelection().toVector(), std::vector<int>{10});
    auto* page = dynamic_cast<BostinTriggerPadEditComponent*>(main()->getEditPage());
    ASSERT_NE(page, nullptr);
    auto& number = dynamic_cast<juce::Slider&>(*page->findWidget("CcNumber"));
    ASSERT_TRUE(number.isEnabled());
    number.setValue(77, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    Bytes edited = stored[0];
    edited[32 + 16 * 6 + 2] = 77;
    EXPECT_EQ(sceneBytes(0), edited);
    EXPECT_EQ(cell->getDisplayStrings(), juce::StringArray({"CC#", "77"}));
    EXPECT_EQ(host->getUndoManager()->getUndoDescription(), "SetParameterByEditPage");
    snapshot("Bostin-pad-edited");

    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(0), stored[0]);
    EXPECT_EQ((int) number.getValue(), 36);
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(0), edited);
    EXPECT_EQ((int) number.getValue(), 77);

    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(0) == edited; }, 10000));
    for (int scene = 1; scene < 4; ++scene)
        EXPECT_EQ(device.getScene(scene), stored[(size_t) scene]);

    // The global page over the editor.
    host->showGlobalEditOverlay();
    tessary_test::pumpMessages(40);
    auto* global = dynamic_cast<BostinGlobalEditComponent*>(main()->getGlobalPage());
    ASSERT_NE(global, nullptr);
    snapshot("Bostin-global");

    // Receive: the device's global data comes in and the page shows it.
    Bytes deviceGlobal = device.getGlobal();
    deviceGlobal[0] = 9;
    deviceGlobal[1] = 3;
    deviceGlobal[2] = 33;
    device.setGlobal(deviceGlobal);
    dynamic_cast<juce::Button&>(child(*global, "Receive")).triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return globalBytes() == deviceGlobal; }, 10000));
    tessary_test::pumpMessages(40);
    auto& curve = dynamic_cast<juce::ComboBox&>(child(*global, "VelocityCurve"));
    auto& velocity = dynamic_cast<juce::Slider&>(child(*global, "ConstVelocityValue"));
    EXPECT_EQ(curve.getText(), "Const");
    EXPECT_EQ(dynamic_cast<juce::ComboBox&>(child(*global, "MidiChannel")).getText(), "10");
    EXPECT_EQ((int) velocity.getValue(), 33);
    EXPECT_TRUE(velocity.isEnabled());

    // Edit and write: the device keeps the edited global data.
    curve.setSelectedItemIndex(1, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    EXPECT_FALSE(velocity.isEnabled());
    const Bytes editedGlobal = globalBytes();
    EXPECT_EQ(editedGlobal[1], 1);
    dynamic_cast<juce::Button&>(child(*global, "Write")).triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getGlobal() == editedGlobal; }, 10000));

    // Save through the file dialog, change the data, open the file again.
    const auto file = home.folder.getChildFile("global.bostin_glob");
    dialogs.answerFile(file);
    dynamic_cast<juce::Button&>(child(*global, "Save")).triggerClick();
    tessary_test::pumpMessages(40);
    ASSERT_TRUE(file.existsAsFile());
    EXPECT_EQ(file.getSize(), 96);
    curve.setSelectedItemIndex(2, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    ASSERT_NE(globalBytes(), editedGlobal);
    dialogs.answerButton(1); // "No": the unsaved global data is dropped
    dialogs.answerFile(file);
    dynamic_cast<juce::Button&>(child(*global, "Open")).triggerClick();
    tessary_test::pumpMessages(40);
    EXPECT_EQ(globalBytes(), editedGlobal);
    EXPECT_EQ(curve.getSelectedItemIndex(), 1);

    dynamic_cast<juce::Button&>(child(*global, "Close")).triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return main()->getGlobalPage() == nullptr; }, 5000));
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
}
