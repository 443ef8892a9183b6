/*
 * Opens a scene-set file of the Kavrin model while the Bostin editor holds unsaved work. It checks
 * the order of the questions asked, the switch of model, and what is kept when the switch is
 * cancelled or the file cannot be read. SetUp boots the host and makes Bostin current with its
 * editor shown. It then sets the first byte of scene 0 to 42 and flags both scene and global data
 * as modified. kavrinFile writes the file the tests open. Dialog answers are queued in the order
 * the dialogs will appear, and previous holds the Bostin environment so checks compare identity,
 * not just the model.
 */
#include "EditorFixture.h"

#include "framework/ChunkFileAccessor.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"

namespace gui_test
{

namespace
{

class OpenAcrossModelsTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // A fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(boot());
        auto* gui = host->getMasterGuiManager();
        gui->closeDeviceSelect();
        ASSERT_TRUE(host->setDeviceEnvironment(host->makeDeviceIdForModel(bostin.modelIndex)));
        host->showEditorForCurrentModel(false);
        host->getActionManager()->setEditorShown(true);
        tessary_test::pumpMessages(30);

        previous = host->getDeviceEnvironment();
        // The value 42 shows later whether the Bostin data survived, and the two flags make an
        // open ask both save questions.
        document()->getSceneSet()->getScene(0)->getData()[0] = 42;
        document()->setSceneModified(true);
        document()->setGlobalModified(true);
    }

    // A scene-set file of the Kavrin double: 8 scenes whose first byte is its index plus 10.
    juce::File kavrinFile(bool whole)
    {
        tessary_test::DoubleSceneSet set(kavrin.sceneCount, kavrin.sceneSize);
        // Scene s gets 10 + s, so scene 7 reads 17, which the first test checks.
        for (int s = 0; s < set.getNumScenes(); ++s)
            set.getScene(s)->getData()[0] = (std::uint8_t)(10 + s);
        juce::MemoryOutputStream out;
        ChunkFileAccessor("KAVRScnD", "KAVRScnS", "KAVRGlbD", true).writeSceneSet(set, out);
        auto block = out.getMemoryBlock();
        // Cutting the last 100 bytes leaves a file the reader rejects, which the failed-read test
        // relies on.
        if (!whole)
            block.setSize(block.getSize() - 100);
        // Separate names let a whole file and a cut file sit side by side in the same folder.
        auto file = home.folder.getChildFile(whole ? "live.kavrin_set" : "cut.kavrin_set");
        file.replaceWithData(block.getData(), block.getSize());
        return file;
    }

    const tessary_test::ControllerModelSpec& bostin = tessary_test::controller_models::bostin;
    const tessary_test::ControllerModelSpec& kavrin = tessary_test::controller_models::kavrin;
    DeviceEnvironment* previous = nullptr;
};
} // namespace

TEST_F(OpenAcrossModelsTest, AsksAboutScenesBeforeThePanelAndAboutGlobalDataAfterIt)
{
    auto file = kavrinFile(true);
    // Three answers, used in the order the dialogs appear: No to saving the scenes, the file to
    // open, then No to saving the global data.
    dialogs.answerButton(noButton);
    dialogs.answerFile(file);
    dialogs.answerButton(noButton);
    host->getActionManager()->perform(
        juce::ApplicationCommandTarget::InvocationInfo(ActionManager::fileOpen));

    ASSERT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(dialogs.requests[0].message, "Do you want to save the changes?");
    EXPECT_EQ(dialogs.requests[1].kind, ScriptedDialogs::Kind::openFile);
    EXPECT_EQ(dialogs.requests[2].message, "Do you want to save the global data changes?");

    ASSERT_NE(host->getDeviceEnvironment(), nullptr);
    EXPECT_EQ(host->getDeviceEnvironment()->getModelIndex(), kavrin.modelIndex);
    // 17 is the value kavrinFile put in scene 7, so the whole set was read and not just its first
    // scene.
    EXPECT_EQ(document()->getSceneSet()->getScene(7)->getData()[0], 17);
    EXPECT_EQ(document()->getFilePath(), file.getFullPathName());
    EXPECT_FALSE(document()->isSceneModified());
    EXPECT_EQ(host->getMasterGuiManager()->getModelIndex(), kavrin.modelIndex);
    EXPECT_TRUE(printed("DeviceEnvironment is changed."));
}

TEST_F(OpenAcrossModelsTest, CancelOfTheGlobalQuestionKeepsTheModelAndItsData)
{
    dialogs.answerButton(noButton);
    dialogs.answerFile(kavrinFile(true));
    // Cancel is given at the last question, after the file has already been chosen.
    dialogs.answerButton(cancelButton);
    host->getActionManager()->perform(
        juce::ApplicationCommandTarget::InvocationInfo(ActionManager::fileOpen));
    // The same pointer means no new environment was built or swapped in.
    EXPECT_EQ(host->getDeviceEnvironment(), previous);
    EXPECT_EQ(document()->getSceneSet()->getScene(0)->getData()[0], 42);
    EXPECT_TRUE(document()->isGlobalModified());
}

// A file of another model that cannot be read leaves the current model, its
// document and its editor as they were.
TEST_F(OpenAcrossModelsTest, AFailedReadKeepsTheCurrentModel)
{
    // The editor pointer is kept so the test can show afterwards that the editor was not rebuilt.
    auto* editor = main();
    // With both flags cleared no save question is asked, so the only dialog should be the error
    // box.
    document()->setSceneModified(false);
    document()->setGlobalModified(false);
    EXPECT_FALSE(host->getFileManager()->openFile(kavrinFile(false).getFullPathName(), true));
    EXPECT_EQ(host->getDeviceEnvironment(), previous);
    EXPECT_EQ(host->getDeviceEnvironment()->getModelIndex(), bostin.modelIndex);
    EXPECT_EQ(document()->getSceneSet()->getScene(0)->getData()[0], 42);
    EXPECT_EQ(main(), editor);
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().kind, ScriptedDialogs::Kind::messageBox);
    EXPECT_EQ(dialogs.requests.back().message, "Failed to read from the file.");
}
} // namespace gui_test
