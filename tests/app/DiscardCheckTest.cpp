/*
 * Exercises the question that asks whether to save unsaved scene and global changes before New,
 * Open or Quit replaces the document. Each test queues answers on the scripted dialogs and runs
 * FileDiscardChecker::check directly or through a command. It then reads back the recorded dialog
 * requests, the modified flags and the files on disk. The fixture starts every test with a filled
 * Bostin scene set marked modified, and keeps its bytes so a test can tell whether the document
 * was replaced.
 */
#include "CommandsFixture.h"

#include "app/FileDiscardChecker.h"

using namespace commands_test;

namespace
{
class DiscardCheckTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        installBostin();
        fill(*document()->getSceneSet(), 5);
        // Seed 5 is filled again in the loop below, so these bytes are what an unreset document
        // holds; any difference after New means it was replaced.
        edited = bytes(*document()->getSceneSet());
        document()->setSceneModified(true);
    }

    std::vector<std::vector<std::uint8_t>> edited;
};

// Button indices of the Yes/No/Cancel question, as the scripted dialogs answer it.
constexpr int yesButton = 0;
constexpr int noButton = 1;
constexpr int cancelButton = 2;
} // namespace

// Each answer of the save question on New, with the save panel's answer
// when Yes leads to one.
TEST_F(DiscardCheckTest, TheThreeAnswersOnNew)
{
    // One row per answer: the button, whether the save panel then returns a file, and the result,
    // reset and saved file expected.
    struct Case
    {
        const char* name;
        int button;
        bool panelGivesFile;
        int expectedResult;
        bool documentReset;
        bool savedFile;
    };
    const Case cases[] = {
        {"yes, saved", yesButton, true, FileDiscardChecker::goOn, true, true},
        {"yes, panel cancelled", yesButton, false, FileDiscardChecker::cancelled, false, false},
        {"no", noButton, false, FileDiscardChecker::goOn, true, false},
        {"cancel", cancelButton, false, FileDiscardChecker::cancelled, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        installBostin();
        fill(*document()->getSceneSet(), 5);
        document()->setSceneModified(true);
        dialogs.requests.clear();
        // A file name per button keeps the cases apart, and deleting it first makes the existence
        // check below depend only on this case.
        auto target = folder.getChildFile(juce::String("saved-") + juce::String(c.button));
        target.withFileExtension(".bostin_set").deleteFile();

        dialogs.answerButton(c.button);
        // Without a queued file the save panel returns none, which turns Yes into a cancel.
        if (c.panelGivesFile)
            dialogs.answerFile(target);
        EXPECT_EQ(FileDiscardChecker(host->getDeviceEnvironment()).check(FileDiscardChecker::both),
                  c.expectedResult);
        ASSERT_FALSE(dialogs.requests.empty());
        EXPECT_EQ(dialogs.requests[0].kind, ScriptedDialogs::Kind::yesNoCancel);
        EXPECT_EQ(dialogs.requests[0].title, "Confirm");
        EXPECT_EQ(dialogs.requests[0].icon, Dialogs::Icon::question);
        EXPECT_EQ(target.withFileExtension(".bostin_set").existsAsFile(), c.savedFile);
        // The check must leave the GUI manager idle on every answer, or later checks would answer
        // notAsked.
        EXPECT_FALSE(host->getMasterGuiManager()->isBusy());

        // The same answers through the New command.
        installBostin();
        fill(*document()->getSceneSet(), 5);
        document()->setSceneModified(true);
        target.withFileExtension(".bostin_set").deleteFile();
        dialogs.answerButton(c.button);
        if (c.panelGivesFile)
            dialogs.answerFile(target);
        invoke(ActionManager::fileNew);
        // Only No and a completed Yes reset the document, and a reset also clears the modified
        // flag; a cancel keeps both the edits and the flag.
        EXPECT_EQ(bytes(*document()->getSceneSet()) != edited, c.documentReset);
        EXPECT_EQ(document()->isSceneModified(), !c.documentReset);
    }
}

TEST_F(DiscardCheckTest, GlobalDataIsAskedAfterTheScenesAndOnlyWhenTheyWentOn)
{
    document()->setGlobalModified(true);

    // Cancel on the scene question ends the check before the global data is asked about.
    dialogs.answerButton(cancelButton);
    EXPECT_EQ(FileDiscardChecker(host->getDeviceEnvironment()).check(FileDiscardChecker::both),
              FileDiscardChecker::cancelled);
    EXPECT_EQ(dialogs.requests.size(), 1u);

    dialogs.requests.clear();
    dialogs.answerButton(noButton);
    dialogs.answerButton(noButton);
    EXPECT_EQ(FileDiscardChecker(host->getDeviceEnvironment()).check(FileDiscardChecker::both),
              FileDiscardChecker::goOn);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].message, "Do you want to save the global data changes?");
    // Answering No clears both flags, so the next check asks nothing.
    EXPECT_FALSE(document()->isSceneModified());
    EXPECT_FALSE(document()->isGlobalModified());

    // Nothing modified: nothing asked.
    dialogs.requests.clear();
    EXPECT_EQ(FileDiscardChecker(host->getDeviceEnvironment()).check(FileDiscardChecker::both),
              FileDiscardChecker::goOn);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(DiscardCheckTest, AModelWithoutGlobalDataIsNeverAskedAboutIt)
{
    installAmbrel();
    document()->setGlobalModified(true); // meaningless for this model
    // Only the global data is checked here, and this model has none, so the set flag leads to no
    // question.
    EXPECT_EQ(FileDiscardChecker(host->getDeviceEnvironment()).check(FileDiscardChecker::globalData),
              FileDiscardChecker::goOn);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(DiscardCheckTest, NotAskedWhileAnotherModalStepRuns)
{
    // The busy scope lasts for the whole test, standing for a modal step in progress.
    MasterGuiManager::BusyScope busy(*host->getMasterGuiManager());
    EXPECT_EQ(FileDiscardChecker(host->getDeviceEnvironment()).check(FileDiscardChecker::both),
              FileDiscardChecker::notAsked);
    // Not even without unsaved data: whoever asked must not replace the
    // document under the running step.
    document()->setSceneModified(false);
    EXPECT_EQ(FileDiscardChecker(host->getDeviceEnvironment()).check(FileDiscardChecker::both),
              FileDiscardChecker::notAsked);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(DiscardCheckTest, QuitAsksAndCancelKeepsTheApplicationRunning)
{
    dialogs.answerButton(cancelButton);
    // The command counts as handled in both cases; only the quit request count shows whether
    // Cancel kept the application running.
    EXPECT_TRUE(invoke(ActionManager::quitApplication));
    EXPECT_EQ(quitRequests, 0);
    EXPECT_TRUE(document()->isSceneModified());

    dialogs.answerButton(noButton);
    EXPECT_TRUE(invoke(ActionManager::quitApplication));
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(DiscardCheckTest, OpenAsksBeforeThePanelAndCancelKeepsEverything)
{
    dialogs.answerButton(cancelButton);
    // The question comes before the open panel, so Cancel leaves a single request and the edited
    // scenes as they were.
    invoke(ActionManager::fileOpen);
    ASSERT_EQ(dialogs.requests.size(), 1u); // no panel after Cancel
    EXPECT_EQ(bytes(*document()->getSceneSet()), edited);
    EXPECT_TRUE(document()->isSceneModified());
}
