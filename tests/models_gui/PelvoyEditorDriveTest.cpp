// The Pelvoy driven through the whole editor as a user drives it: choose
// the simulated Pelvoy, receive its scenes, click a button on the panel,
// change its number on the page that opens, undo and redo with the edit
// commands, write back and compare what the device stored; then the global
// page over the editor.

#include "DriveTesting.h"
#include "support/EditorHostFixture.h"

#include "app/ActionManager.h"
#include "editor/ConnectionDialog.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetSelectComponent.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "gui/MainComponent.h"
#include "models/controller/ControllerEditPage.h"
#include "models/pelvoy/PelvoyData.h"
#include "models/pelvoy/PelvoyGlobalPages.h"
#include "models/pelvoy/PelvoyModelSpec.h"
#include "models/pelvoy/PelvoyPages.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelvoy_drive_test
{

namespace
{
using Bytes = tessary_test::SimulatedController::Bytes;

class PelvoyEditorDrive : public tessary_test::ControllerEditorDrive
{
};
} // namespace

TEST_F(PelvoyEditorDrive, ReceiveEditUndoRedoWrite)
{
    auto& device = addDevice(tessary_test::controller_models::pelvoy, "Pelvoy Sim");
    device.memberId = 1;
    // The device holds default scenes, each named, the first on channel 3.
    const auto& defaults = pelvoy::defaultScene();
    for (int index = 0; index < 16; ++index)
    {
        Bytes stored(defaults.begin(), defaults.end());
        stored[0] = (std::uint8_t)('A' + index);
        device.setScene(index, stored);
    }
    Bytes first = device.getScene(0);
    first[50] = 3;
    device.setScene(0, first);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(3));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), 3);
    auto* controller = environment->getGuiController();
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), 145);
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), 3);

    // Receive every scene.
    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    for (int index = 0; index < 16; ++index)
        ASSERT_EQ(sceneBytes(index), device.getScene(index)) << index;
    host->getUndoManager()->clearUndoHistory();
    snapshot("Pelvoy-received");

    // Click the Play button: its page opens; change its CC number.
    auto* play = main()->getPanel()->getHolder()->getCell(135);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getDisplayStrings(), juce::StringArray({"CC#", "41"}));
    tessary_test::clickOn(*play);
    EXPECT_EQ(controller->getSelection().toVector(), std::vector<int>{135});
    auto* page = dynamic_cast<PelvoyButtonEditComponent*>(main()->getEditPage());
    ASSERT_NE(page, nullptr);
    auto* number = dynamic_cast<juce::Slider*>(page->findWidget("CCNumber"));
    ASSERT_NE(number, nullptr);
    number->setValue(77, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    Bytes edited = first;
    edited[449] = 77;
    EXPECT_EQ(sceneBytes(0), edited);
    EXPECT_EQ(play->getDisplayStrings(), juce::StringArray({"CC#", "77"}));
    EXPECT_EQ(host->getUndoManager()->getUndoDescription(), "SetParameterByEditPage");
    snapshot("Pelvoy-edited");

    // Undo and redo by command; page and cell follow.
    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(0), first);
    EXPECT_EQ((int) number->getValue(), 41);
    EXPECT_EQ(play->getDisplayStrings(), juce::StringArray({"CC#", "41"}));
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(0), edited);
    EXPECT_EQ((int) number->getValue(), 77);

    // Write the set back: the device stores exactly the document.
    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(0) == edited; }, 10000));
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ(device.getScene(index), sceneBytes(index)) << index;
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");

    // The global page over the editor; Close takes it away.
    host->showGlobalEditOverlay();
    tessary_test::pumpMessages(40);
    bool shown = false;
    std::function<void(juce::Component&)> find = [&](juce::Component& c)
    {
        if (dynamic_cast<PelvoyGlobalEditComponent*>(&c) != nullptr)
            shown = true;
        for (auto* child : c.getChildren())
            find(*child);
    };
    find(*main());
    EXPECT_TRUE(shown);
    snapshot("Pelvoy-global");
}
} // namespace pelvoy_drive_test
