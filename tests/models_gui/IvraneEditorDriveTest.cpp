// The Ivrane through the whole editor, on both model variants: choose the
// simulated device, receive its scenes, click a control, edit it on its
// page, undo and redo by command, write back and compare the device's
// image byte for byte; the model variant hides and shows cells without
// touching the document.

#include "DriveTesting.h"

#include "support/EditorHostFixture.h"
#include "support/SimulatedIvrane.h"

#include "app/ActionManager.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetSelectComponent.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "gui/MainComponent.h"
#include "models/padkeyboard/IvraneEditPages.h"
#include "models/padkeyboard/IvraneModelSpec.h"
#include "models/padkeyboard/IvraneNoteCcSlider.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"

#include <gtest/gtest.h>

namespace ivrane_drive_test
{
class IvraneEditorDrive : public tessary_test::ControllerEditorDrive
{
protected:
    ~IvraneEditorDrive() override { IvraneSceneDataAccessor::setModelVariant(ivrane::keys25); }

    ParameterDisplayComponent& cell(int index) const { return *main()->getPanel()->getHolder()->getCell(index); }
    int shownCells() const
    {
        int shown = 0;
        for (int i = 0; i < 92; ++i)
            shown += cell(i).isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(IvraneEditorDrive, BothVariantsReceiveEditUndoRedoAndWriteBack)
{
    auto& device = addSimulated<tessary_test::SimulatedIvrane>("Ivrane Sim");
    auto stored = device.getScene(2);
    stored[26 + 8 * 9] = 70; // pad A 10 sends note 70
    stored[350] = 33;        // slider 1 sends CC 33
    device.setScene(2, stored);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(ivrane::modelIndex));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), ivrane::modelIndex);
    auto* controller = environment->getGuiController();
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), 92);
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), 3);

    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    for (int i = 0; i < ivrane::sceneCount; ++i)
        ASSERT_EQ(sceneBytes(i), device.getScene(i)) << i;
    host->getUndoManager()->clearUndoHistory();
    environment->getDataCenter()->setCurrentScene(2);
    environment->getDataCenter()->setSceneModified(false);
    tessary_test::pumpMessages(60);

    // 25 keys: knobs and pads 9 to 16 are hidden.
    EXPECT_EQ(shownCells(), 68);
    EXPECT_FALSE(cell(13).isVisible());
    tessary_test::snapshotFor(*main(), "ivrane-25");

    // The slider's cell, then its page: one edit, undone and redone by command.
    auto& slider = cell(47);
    EXPECT_EQ(slider.getDisplayStrings(), (juce::StringArray{"CC#", "33"}));
    tessary_test::clickOn(slider);
    EXPECT_EQ(controller->getSelection().toVector(), std::vector<int>{47});
    auto* page = dynamic_cast<IvraneKnobSliderEditComponent*>(main()->getEditPage());
    ASSERT_NE(page, nullptr);
    auto& ccNumber = dynamic_cast<juce::Slider&>(*page->findWidget("CCNumber"));
    ccNumber.setValue(77, juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    Bytes edited = stored;
    edited[350] = 77;
    EXPECT_EQ(sceneBytes(2), edited);
    EXPECT_EQ(slider.getDisplayStrings(), (juce::StringArray{"CC#", "77"}));
    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(2), stored);
    EXPECT_EQ((int) ccNumber.getValue(), 33);
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(2), edited);

    // The Model cell and its page: 49 keys show every cell, no undo step, no
    // modified scene beyond the edit already made.
    environment->getDataCenter()->setSceneModified(false);
    const int undoSteps = host->getUndoManager()->getNumberOfUnitsTakenUpByStoredCommands();
    tessary_test::clickOn(cell(0));
    auto* modelPage = dynamic_cast<IvraneModelEditComponent*>(main()->getEditPage());
    ASSERT_NE(modelPage, nullptr);
    auto& model = dynamic_cast<juce::ComboBox&>(*modelPage->findWidget("Model"));
    model.setSelectedItemIndex(1, juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    EXPECT_EQ(shownCells(), 92);
    EXPECT_EQ(cell(0).getDisplayStrings(), (juce::StringArray{"ivrane", "49"}));
    EXPECT_FALSE(environment->getDataCenter()->isSceneModified());
    EXPECT_EQ(host->getUndoManager()->getNumberOfUnitsTakenUpByStoredCommands(), undoSteps);
    EXPECT_EQ(sceneBytes(2), edited);

    // 49 keys: pad A 10 is there; its page shows and edits the note.
    auto& pad = cell(13);
    EXPECT_TRUE(pad.isVisible());
    EXPECT_EQ(pad.getDisplayStrings(), (juce::StringArray{"Note", "A#4"}));
    tessary_test::clickOn(pad);
    auto* padPage = dynamic_cast<IvraneTriggerPadEditComponent*>(main()->getEditPage());
    ASSERT_NE(padPage, nullptr);
    EXPECT_TRUE(padPage->findWidget("NoteCCNumber1")->isVisible());
    tessary_test::snapshotFor(*main(), "ivrane-49");
    auto& note = dynamic_cast<IvraneNoteCcSlider&>(*padPage->findWidget("NoteCCNumber1"));
    note.setValue(note.getValueFromText("C5"), juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    edited[26 + 8 * 9] = 72;
    EXPECT_EQ(sceneBytes(2), edited);
    ASSERT_TRUE(command(ActionManager::editUndo));
    edited[26 + 8 * 9] = 70;
    EXPECT_EQ(sceneBytes(2), edited);
    ASSERT_TRUE(command(ActionManager::editRedo));
    edited[26 + 8 * 9] = 72;

    // Back to 25 keys on the Model page: the pad's cell goes, the document stays.
    tessary_test::clickOn(cell(0));
    modelPage = dynamic_cast<IvraneModelEditComponent*>(main()->getEditPage());
    ASSERT_NE(modelPage, nullptr);
    dynamic_cast<juce::ComboBox&>(*modelPage->findWidget("Model")).setSelectedItemIndex(0, juce::sendNotificationSync);
    tessary_test::pumpMessages(60);
    EXPECT_EQ(shownCells(), 68);
    EXPECT_EQ(sceneBytes(2), edited);

    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(2) == edited; }, 10000));
    for (int i = 0; i < ivrane::sceneCount; ++i)
        EXPECT_EQ(device.getScene(i), sceneBytes(i)) << i;
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
}
} // namespace ivrane_drive_test
