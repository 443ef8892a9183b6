/*
 * Checks that while a modal step (the write warning, the discard question or a save-file panel)
 * waits for an answer, a device-chosen message and a file-open request leave the current
 * environment and its scene set alone, and every other modal step refuses to start. SetUp installs
 * an environment, fills its scene set, snapshots the set's bytes, turns the write warning on and
 * writes a second scene-set file to open. In each test the scripted dialog acts only on its first
 * request: it delivers the outside messages, checks the refusals, and then the dialog is
 * cancelled. Afterwards the environment must be the same object with model index 16, the bytes
 * must equal the snapshot and the busy flag must be clear. A control test shows that the same
 * device message does replace the environment when no dialog is open.
 */
#include "CommandsFixture.h"

#include "app/FileDiscardChecker.h"
#include "base/PreferencesData.h"
#include "midi/DeviceId.h"

using namespace commands_test;

namespace
{
// While one modal step runs, nothing may start a second one or replace the
// environment that the step works on.
class BusyRuleTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // Kept so expectDocumentUntouched can compare the host's environment by identity, not only
        // by content.
        environment = installBostin();
        fill(*document()->getSceneSet(), 11);
        // Snapshot taken after fill, so any write or replacement during a dialog shows up as a
        // byte difference.
        before = bytes(*document()->getSceneSet());
        // With the warning on, writeSceneSet first asks an okCancel question, which the first test
        // relies on.
        PreferencesData::getInstance()->warningBeforeWriting = true;

        // A real, readable scene-set file, so a refused openFile below can only come from the busy
        // rule, not from a missing or unreadable file.
        settingsFile = folder.getChildFile("other.bostin_set");
        tessary_test::DoubleSceneSet set(4, 240);
        juce::FileOutputStream out(settingsFile);
        ChunkFileAccessor("BOSTScnD", "BOSTScnS", "BOSTGlbD", true).writeSceneSet(set, out);
    }

    // What arrives from outside while a dialog is open: a device chosen (a
    // newer module, whose environment can always be made) and a file to open.
    void deliverReplacingMessages()
    {
        auto* chosen = new DeviceId();
        chosen->modelIndex = 1;
        MessageEngine::sendToAllNow(new Message4Param(Message4Param::deviceChosen, 0, 0, chosen));
        // openFile must return false while the dialog is open.
        EXPECT_FALSE(host->getFileManager()->openFile(settingsFile.getFullPathName(), true));
    }

    void expectOtherStepsRefused()
    {
        auto* gui = host->getMasterGuiManager();
        EXPECT_TRUE(gui->isBusy());
        // While busy, showYesNoBox answers -1 without adding a dialog request.
        EXPECT_EQ(gui->showYesNoBox("Title", "Question"), -1);
        EXPECT_FALSE(gui->confirmDeviceWrite(true));
        EXPECT_FALSE(gui->runConnectionCommand(environment, environment->getDeviceId(), nullptr));
        EXPECT_FALSE(invoke(ActionManager::fileNew));
        EXPECT_FALSE(invoke(ActionManager::fileOpen));
        EXPECT_EQ(FileDiscardChecker(environment).check(FileDiscardChecker::both),
                  FileDiscardChecker::notAsked);
        // Must not raise a second request either; each test checks that exactly one dialog request
        // was recorded.
        showErrorDialog("Exception_File_ReadError");
    }

    void expectDocumentUntouched()
    {
        EXPECT_EQ(host->getDeviceEnvironment(), environment);
        // Still 16, not the modelIndex 1 carried by the device-chosen message, so that message was
        // ignored.
        EXPECT_EQ(host->getDeviceEnvironment()->getModelIndex(), 16);
        EXPECT_EQ(bytes(*document()->getSceneSet()), before);
        // The busy flag must be cleared once the dialog has returned.
        EXPECT_FALSE(host->getMasterGuiManager()->isBusy());
    }

    DeviceEnvironment* environment = nullptr;
    std::vector<std::vector<std::uint8_t>> before;
    juce::File settingsFile;
};
} // namespace

TEST_F(BusyRuleTest, MessagesWhileTheWriteWarningIsOpen)
{
    int steps = 0;
    dialogs.onRequest = [&](const ScriptedDialogs::Request& request)
    {
        // The counter makes the checks run on the first request only, so requests raised during
        // the checks cannot recurse into them.
        if (steps++ > 0)
            return; // only the first request is the warning
        EXPECT_EQ(request.kind, ScriptedDialogs::Kind::okCancel);
        deliverReplacingMessages();
        expectOtherStepsRefused();
    };
    dialogs.answerButton(1); // Cancel: nothing is written

    EXPECT_FALSE(host->getMasterConnectionManager()->writeSceneSet());
    EXPECT_EQ(dialogs.requests.size(), 1u); // no second dialog was shown
    expectDocumentUntouched();
}

TEST_F(BusyRuleTest, MessagesWhileTheDiscardQuestionIsOpen)
{
    // Without unsaved changes fileNew would not ask the discard question at all.
    document()->setSceneModified(true);
    int steps = 0;
    dialogs.onRequest = [&](const ScriptedDialogs::Request& request)
    {
        if (steps++ > 0)
            return;
        EXPECT_EQ(request.kind, ScriptedDialogs::Kind::yesNoCancel);
        deliverReplacingMessages();
        expectOtherStepsRefused();
    };
    dialogs.answerButton(2); // Cancel keeps everything

    invoke(ActionManager::fileNew);
    EXPECT_EQ(dialogs.requests.size(), 1u);
    expectDocumentUntouched();
    // Cancelling the question also keeps the modified flag set.
    EXPECT_TRUE(document()->isSceneModified());
}

TEST_F(BusyRuleTest, MessagesWhileAFileChooserIsOpen)
{
    int steps = 0;
    dialogs.onRequest = [&](const ScriptedDialogs::Request& request)
    {
        if (steps++ > 0)
            return;
        EXPECT_EQ(request.kind, ScriptedDialogs::Kind::saveFile);
        deliverReplacingMessages();
        expectOtherStepsRefused();
    };
    // No answer is scripted, so the save panel comes back cancelled and nothing is saved.
    invoke(ActionManager::fileSaveAs); // cancelled panel
    EXPECT_EQ(dialogs.requests.size(), 1u);
    expectDocumentUntouched();
}

TEST_F(BusyRuleTest, WithoutADialogTheSameMessageReplacesTheEnvironment)
{
    // The control case: the refusals above come from the open dialog.
    auto* chosen = new DeviceId();
    chosen->modelIndex = 1;
    // Same message as deliverReplacingMessages, with no dialog open, so the host builds a model-1
    // environment.
    MessageEngine::sendToAllNow(new Message4Param(Message4Param::deviceChosen, 0, 0, chosen));
    ASSERT_NE(host->getDeviceEnvironment(), nullptr);
    EXPECT_EQ(host->getDeviceEnvironment()->getModelIndex(), 1);
}
