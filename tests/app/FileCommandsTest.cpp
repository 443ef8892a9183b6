/*
 * Drives the editor's file commands against a Bostin double: saving and opening scene sets,
 * loading and saving single scenes, global data files, SysEx dump exports and New. Each test
 * queues file and button answers on the scripted dialogs, then invokes a command or calls the file
 * manager. It then checks the file on disk, the document's bytes, path and modified flags, the
 * undo history, the dialogs shown and the notifications logged after deliver(). Failure tests
 * check that the document and any existing file stay as they were and that the matching localised
 * error is shown.
 */
#include "CommandsFixture.h"

#include "app/FileDiscardChecker.h"
#include "base/CZQBResource.h"
#include "framework/ControllerModel.h"
#include "models/ControllerModelList.h"

using namespace commands_test;

namespace
{
// Does nothing on perform and undo; one performed step is enough for canUndo() to report history
// that Open and New must clear.
struct StepAction : public juce::UndoableAction
{
    bool perform() override { return true; }
    bool undo() override { return true; }
};

class FileCommandsTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // Every test starts from the Bostin model with a set filled from seed 1.
        installBostin();
        fill(*document()->getSceneSet(), 1);
    }

    // A Bostin scene-set file holding scenes filled from seed.
    juce::File writeSetFile(const juce::String& name, int seed)
    {
        tessary_test::DoubleSceneSet set(4, 240);
        fill(set, seed);
        auto file = folder.getChildFile(name);
        juce::FileOutputStream out(file);
        // A FileOutputStream on an existing file continues at its end, so the position is reset
        // and the rest cut off before writing, letting a name be written again.
        out.setPosition(0);
        out.truncate();
        // The same chunk tags as the reads further down, so the file parses as a Bostin scene set.
        ChunkFileAccessor("BOSTScnD", "BOSTScnS", "BOSTGlbD", true).writeSceneSet(set, out);
        return file;
    }

    juce::String lastMessageShown() const
    {
        // Walks the requests from the newest, so the latest message box wins; an empty string
        // means none was shown.
        for (auto it = dialogs.requests.rbegin(); it != dialogs.requests.rend(); ++it)
            if (it->kind == ScriptedDialogs::Kind::messageBox)
                return it->message;
        return {};
    }

    int requestsOf(ScriptedDialogs::Kind kind) const
    {
        // Counts the recorded requests of one kind, for checks that a panel never appeared.
        return (int) std::count_if(dialogs.requests.begin(), dialogs.requests.end(),
                                   [kind](const auto& r) { return r.kind == kind; });
    }
};
} // namespace

TEST_F(FileCommandsTest, SaveAsksForANameOnceThenWritesThereWithoutPanel)
{
    document()->setSceneModified(true);
    dialogs.answerFile(folder.getChildFile("mine.txt"));
    EXPECT_TRUE(invoke(ActionManager::fileSave));

    // The model's extension replaces the one typed.
    auto saved = folder.getChildFile("mine.bostin_set");
    ASSERT_TRUE(saved.existsAsFile());
    EXPECT_FALSE(folder.getChildFile("mine.txt").exists());
    // Four scenes of 240 bytes, as DoubleSceneSet(4, 240) builds them: 32 + 4 × (32 + 240) = 1120
    // bytes.
    EXPECT_EQ(saved.getSize(), 32 + 4 * (32 + 240));
    EXPECT_EQ(document()->getFilePath(), saved.getFullPathName());
    EXPECT_FALSE(document()->isSceneModified());
    // The save panel is the only request: no save question comes before it.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, ScriptedDialogs::Kind::saveFile);
    EXPECT_EQ(dialogs.requests[0].title, "Save scene set file");
    EXPECT_EQ(dialogs.requests[0].message, "*.bostin_set");
    // Listener messages are counted after deliver(), so the save must have queued exactly one of
    // each.
    deliver();
    EXPECT_EQ(log->count(Message4Param::dataChanged), 1);
    EXPECT_EQ(log->count(Message4Param::fileSaved), 1);

    // The second save goes to the same file, without a panel.
    fill(*document()->getSceneSet(), 40);
    document()->setSceneModified(true);
    EXPECT_TRUE(invoke(ActionManager::fileSave));
    // The path kept from the first save means no new panel, so the count stays at one.
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_FALSE(document()->isSceneModified());

    tessary_test::DoubleSceneSet reread(4, 240);
    juce::FileInputStream in(saved);
    ChunkFileAccessor("BOSTScnD", "BOSTScnS", "BOSTGlbD", true).readSceneSet(reread, in);
    // Reading the file back shows the second save wrote the seed-40 data over the first contents.
    EXPECT_EQ(bytes(reread), bytes(*document()->getSceneSet()));
}

TEST_F(FileCommandsTest, CancelledSaveAsChangesNothing)
{
    document()->setSceneModified(true);
    // No file answer is queued, so the panel returns none and Save As reports false.
    EXPECT_FALSE(host->getFileManager()->saveSceneSetAs(host->getDeviceEnvironment()));
    EXPECT_TRUE(document()->isSceneModified());
    EXPECT_TRUE(document()->getFilePath().isEmpty());
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 0);
}

// The file on disk is replaced only by a complete write, and a failure is
// shown, never reported as success or left silent.
TEST_F(FileCommandsTest, FailedSaveKeepsTheOldFileTheFlagsAndShowsTheError)
{
    auto existing = writeSetFile("kept.bostin_set", 9);
    juce::MemoryBlock before;
    existing.loadFileAsData(before);
    document()->setFilePath(existing.getFullPathName());
    document()->setSceneModified(true);

    FailableFileAccessor::failWrites = true;
    EXPECT_FALSE(host->getFileManager()->saveSceneSet(host->getDeviceEnvironment()));

    juce::MemoryBlock after;
    existing.loadFileAsData(after);
    // Byte-for-byte equal contents show the failed write left the old file as it was.
    EXPECT_EQ(before, after);
    EXPECT_TRUE(document()->isSceneModified());
    EXPECT_EQ(document()->getFilePath(), existing.getFullPathName());
    EXPECT_EQ(lastMessageShown(), getLocalisedText("Exception_File_WriteError"));
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 1); // no temporary file left
    // The failure path must also release the busy state.
    EXPECT_FALSE(host->getMasterGuiManager()->isBusy());
}

TEST_F(FileCommandsTest, SaveIntoAMissingFolderIsShownAsAWriteError)
{
    auto target = folder.getChildFile("gone").getChildFile("x.bostin_set");
    document()->setFilePath(target.getFullPathName());
    document()->setSceneModified(true);

    // The path points into a folder that does not exist, so the write fails with no injected
    // failure.
    EXPECT_FALSE(host->getFileManager()->saveSceneSet(host->getDeviceEnvironment()));
    EXPECT_TRUE(document()->isSceneModified());
    EXPECT_EQ(lastMessageShown(), getLocalisedText("Exception_File_WriteError"));
    deliver();
    // A failed save sends no fileSaved notification.
    EXPECT_EQ(log->count(Message4Param::fileSaved), 0);
}

TEST_F(FileCommandsTest, OpenReadsTheSetAndClearsSceneModifiedAndTheUndoHistory)
{
    auto file = writeSetFile("other.bostin_set", 50);
    document()->setSceneModified(true);
    document()->setGlobalModified(true);
    host->getUndoManager()->perform(new StepAction());
    // Only one button is queued: opening a scene set does not ask about the global data, which
    // stays modified.
    dialogs.answerButton(1); // No: discard the scene changes
    dialogs.answerFile(file);

    EXPECT_TRUE(invoke(ActionManager::fileOpen));

    // Exactly the save question and the open panel, in that order.
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].kind, ScriptedDialogs::Kind::yesNoCancel);
    EXPECT_EQ(dialogs.requests[0].message, "Do you want to save the changes?");
    EXPECT_EQ(dialogs.requests[1].kind, ScriptedDialogs::Kind::openFile);
    EXPECT_EQ(dialogs.requests[1].title, "Open scene set file");
    // Every model's scene-set kind, in model-index order, whatever model is current.
    EXPECT_EQ(dialogs.requests[1].message,
              "*.pelvoy_set;*.kavrin_set;*.lomadi_set;*.mivoss_data;*.nembra_data;*.ivrane_set;*.jelbor_set;"
              "*.elvint_data;*.fasko_set;*.galden_data;*.hestra_data;*.dovra_data;*.ambrel_data;*.bostin_set;"
              "*.cadrel_set");

    tessary_test::DoubleSceneSet expected(4, 240);
    fill(expected, 50);
    // The document now holds the set written from seed 50.
    EXPECT_EQ(bytes(*document()->getSceneSet()), bytes(expected));
    EXPECT_EQ(document()->getFilePath(), file.getFullPathName());
    EXPECT_FALSE(document()->isSceneModified());
    EXPECT_TRUE(document()->isGlobalModified());
    // Open clears the undo history, so the step performed above can no longer be undone.
    EXPECT_FALSE(host->getUndoManager()->canUndo());
    deliver();
    EXPECT_GE(log->count(Message4Param::dataChanged), 1);
    // Opening deselects the controls once, while dataChanged may be sent more than once.
    EXPECT_EQ(log->count(Message4Param::deselectAllControls), 1);
}

TEST_F(FileCommandsTest, FailedOpenLeavesTheDocumentAndItsPath)
{
    auto good = writeSetFile("good.bostin_set", 3);
    document()->setFilePath(good.getFullPathName());
    document()->setSceneModified(true);
    // The valid document that every failed open below must leave unchanged.
    const auto before = bytes(*document()->getSceneSet());

    auto truncated = folder.getChildFile("short.bostin_set");
    {
        juce::MemoryBlock data;
        good.loadFileAsData(data);
        // Cutting the last 10 bytes off a valid file gives the read-error case.
        data.setSize(data.getSize() - 10);
        truncated.replaceWithData(data.getData(), data.getSize());
    }
    auto text = folder.getChildFile("text.bostin_set");
    text.replaceWithText("not a settings file at all, but long enough to hold a header");
    auto foreign = folder.getChildFile("foreign.bostin_set"); // another model's chunks
    {
        tessary_test::DoubleSceneSet set(4, 240);
        juce::FileOutputStream out(foreign);
        // Written with another model's chunk tags and no global tag, so the header does not match.
        ChunkFileAccessor("CADRScnD", "CADRScnS", "", true).writeSceneSet(set, out);
    }

    struct Case
    {
        juce::String path;
        const char* shownKey;
    };
    // Each path with the localised message key its failure must show: a short file, a foreign
    // header, plain text, a missing file, a folder and an empty path.
    const Case cases[] = {
        {truncated.getFullPathName(), "Exception_File_ReadError"},
        {foreign.getFullPathName(), "Exception_File_InvalidHeader"},
        {text.getFullPathName(), "Exception_File_DataSizeError"},
        {folder.getChildFile("missing.bostin_set").getFullPathName(), "Exception_File_FailedToOpen"},
        {folder.getFullPathName(), "Exception_File_FailedToOpen"},
        {"", "Exception_File_FailedToOpen"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        // Cleared for each case so that lastMessageShown reports this case's message and not an
        // earlier one.
        dialogs.requests.clear();
        EXPECT_FALSE(host->getFileManager()->openFile(c.path, false));
        EXPECT_EQ(lastMessageShown(), getLocalisedText(c.shownKey));
        EXPECT_EQ(bytes(*document()->getSceneSet()), before);
        EXPECT_EQ(document()->getFilePath(), good.getFullPathName());
        EXPECT_TRUE(document()->isSceneModified());
    }
}

TEST_F(FileCommandsTest, OpeningAModelThatIsNotBuiltIsRefusedAndKeepsTheDocument)
{
    // A build whose list of controller models lacks the Jelbor.
    std::vector<const ControllerModel*> withoutJelbor;
    for (const auto* model : controllerModelList())
        if (model->getModelIndex() != 9)
            withoutJelbor.push_back(model);
    ControllerModelRegistry::setModels(withoutJelbor);
    struct RestoreList
    {
        // Restores the full list when the test ends, even when an ASSERT returns early, so later
        // tests see every model.
        ~RestoreList() { ControllerModelRegistry::setModels(controllerModelList()); }
    } restore;

    // The current environment pointer, which a refused open must not replace.
    auto* before = host->getDeviceEnvironment();
    auto file = folder.getChildFile("x.jelbor_set");
    // The content is not a valid set; the test only checks that the refusal names the model.
    file.replaceWithText("whatever");
    EXPECT_FALSE(host->getFileManager()->openFile(file.getFullPathName(), true));
    EXPECT_EQ(host->getDeviceEnvironment(), before);
    EXPECT_TRUE(lastMessageShown().contains("Jelbor"));

    // Through the Open command: no question about global data that would not be lost.
    document()->setGlobalModified(true);
    dialogs.requests.clear();
    dialogs.answerFile(file);
    invoke(ActionManager::fileOpen);
    // The open panel comes first and the refusal second, with no save question before either.
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].kind, ScriptedDialogs::Kind::openFile);
    EXPECT_EQ(dialogs.requests[1].kind, ScriptedDialogs::Kind::messageBox);
    EXPECT_TRUE(dialogs.requests[1].message.contains("Jelbor"));
    EXPECT_EQ(host->getDeviceEnvironment(), before);
    EXPECT_TRUE(document()->isGlobalModified());
}

TEST_F(FileCommandsTest, LoadSceneDataReplacesTheCurrentSceneWithoutUndoOrModifiedFlag)
{
    document()->setCurrentScene(2);
    auto* scene = document()->getCurrentSceneData();
    tessary_test::DoubleSceneData source(240);
    // Values run from 100 down to 51 and repeat every 50 bytes: i = 0 gives 100, i = 49 gives 51,
    // i = 50 gives 100 again.
    for (int i = 0; i < 240; ++i)
        source.getData()[i] = (std::uint8_t)(100 - i % 50);
    auto file = folder.getChildFile("one.bostin_data");
    {
        juce::FileOutputStream out(file);
        ChunkFileAccessor("BOSTScnD", "BOSTScnS", "BOSTGlbD", true).writeSceneData(source, out);
    }
    // Scene 1 must stay as it was when data is loaded into scene 2.
    const auto otherScenes = bytes(*document()->getSceneSet()->getScene(1));

    dialogs.answerFile(file);
    EXPECT_TRUE(invoke(ActionManager::fileLoadSceneData));
    EXPECT_EQ(dialogs.requests.back().message, "*.bostin_data");
    EXPECT_EQ(bytes(*scene), bytes(source));
    EXPECT_EQ(bytes(*document()->getSceneSet()->getScene(1)), otherScenes);
    // Loading a scene marks nothing modified and leaves no undo step.
    EXPECT_FALSE(document()->isSceneModified());
    EXPECT_FALSE(host->getUndoManager()->canUndo());

    // A set file is not a scene file: the scene stays as it is.
    const auto loaded = bytes(*scene);
    // A set file holds set chunks, so the scene-data read refuses its header.
    dialogs.answerFile(writeSetFile("set.bostin_set", 77));
    invoke(ActionManager::fileLoadSceneData);
    EXPECT_EQ(bytes(*scene), loaded);
    EXPECT_EQ(lastMessageShown(), getLocalisedText("Exception_File_InvalidHeader"));
}

TEST_F(FileCommandsTest, SaveSceneDataWritesTheCurrentScene)
{
    document()->setCurrentScene(3);
    // No extension is typed, so the model's data extension is added.
    dialogs.answerFile(folder.getChildFile("scene"));
    EXPECT_TRUE(invoke(ActionManager::fileSaveSceneData));
    auto file = folder.getChildFile("scene.bostin_data");
    ASSERT_TRUE(file.existsAsFile());
    // One scene of 240 bytes plus 32 more: 272 bytes.
    EXPECT_EQ(file.getSize(), 32 + 240);

    tessary_test::DoubleSceneData reread(240);
    juce::FileInputStream in(file);
    ChunkFileAccessor("BOSTScnD", "BOSTScnS", "BOSTGlbD", true).readSceneData(reread, in);
    EXPECT_EQ(bytes(reread), bytes(*document()->getSceneSet()->getScene(3)));
    deliver();
    EXPECT_EQ(log->count(Message4Param::fileSaved), 1);
}

TEST_F(FileCommandsTest, DumpExportsWriteExactlyTheDumpMessage)
{
    document()->setCurrentScene(1);
    document()->setSceneModified(true);
    // Fills 64 global bytes so that the global dump has known contents.
    for (int i = 0; i < 64; ++i)
        document()->getGlobalData()->getData()[i] = (std::uint8_t) i;

    dialogs.answerFile(folder.getChildFile("scene-dump"));
    EXPECT_TRUE(invoke(ActionManager::fileSaveSceneDumpSysEx));
    EXPECT_EQ(dialogs.requests.back().title, "Save scene data dump message.");
    EXPECT_EQ(dialogs.requests.back().message, "*.syx");
    juce::MemoryBlock written;
    ASSERT_TRUE(folder.getChildFile("scene-dump.syx").loadFileAsData(written));
    // The file must equal the generated dump exactly, with nothing added around it.
    EXPECT_EQ(written, DumpGenerator::dump(document()->getCurrentSceneData(), 0));

    // An existing upper-case .SYX extension is kept, so the file is read back under that same
    // name.
    dialogs.answerFile(folder.getChildFile("global.SYX"));
    EXPECT_TRUE(invoke(ActionManager::fileSaveGlobalDumpSysEx));
    juce::MemoryBlock writtenGlobal;
    ASSERT_TRUE(folder.getChildFile("global.SYX").loadFileAsData(writtenGlobal));
    EXPECT_EQ(writtenGlobal, DumpGenerator::dump(document()->getGlobalData(), 0));

    // Exports touch neither the flags nor the listeners.
    EXPECT_TRUE(document()->isSceneModified());
    deliver();
    EXPECT_EQ(log->count(Message4Param::fileSaved), 0);
    EXPECT_EQ(log->count(Message4Param::dataChanged), 0);
}

TEST_F(FileCommandsTest, DumpExportFailuresAreShown)
{
    // A model without a global dump writes no empty file.
    DumpGenerator::globalDumps = false;
    invoke(ActionManager::fileSaveGlobalDumpSysEx);
    EXPECT_EQ(requestsOf(ScriptedDialogs::Kind::saveFile), 0);
    EXPECT_EQ(lastMessageShown(), getLocalisedText("Common_InternalError"));

    dialogs.answerFile(folder.getChildFile("gone").getChildFile("dump.syx"));
    invoke(ActionManager::fileSaveSceneDumpSysEx);
    EXPECT_EQ(lastMessageShown(), getLocalisedText("Exception_File_WriteError"));
    // The failed export must not create the missing folder.
    EXPECT_FALSE(folder.getChildFile("gone").exists());
}

TEST_F(FileCommandsTest, GlobalDataFilesRoundTripAndClearTheirFlag)
{
    auto* global = document()->getGlobalData();
    for (int i = 0; i < 64; ++i)
        global->getData()[i] = (std::uint8_t)(i * 2);
    const auto saved = bytes(*global);
    document()->setGlobalModified(true);

    // The typed extension .glob is replaced by the model's .bostin_glob.
    dialogs.answerFile(folder.getChildFile("settings.glob"));
    EXPECT_TRUE(host->getFileManager()->saveGlobalDataFile(host->getDeviceEnvironment()));
    auto file = folder.getChildFile("settings.bostin_glob");
    ASSERT_TRUE(file.existsAsFile());
    // 64 global bytes plus 32: 96 bytes.
    EXPECT_EQ(file.getSize(), 32 + 64);
    EXPECT_FALSE(document()->isGlobalModified());
    deliver();
    EXPECT_EQ(log->count(Message4Param::fileSaved), 1);
    // Saving global data sends fileSaved but no dataChanged.
    EXPECT_EQ(log->count(Message4Param::dataChanged), 0);

    // Resets the global data so that the open below must restore the saved bytes.
    global->initialise();
    document()->setGlobalModified(true);
    dialogs.answerButton(1); // No: discard the global changes
    dialogs.answerFile(file);
    host->getFileManager()->openGlobalDataFile(host->getDeviceEnvironment());
    EXPECT_EQ(dialogs.requests.back().title, "Open global data file");
    EXPECT_EQ(dialogs.requests.back().message, "*.bostin_glob");
    EXPECT_EQ(bytes(*global), saved);
    EXPECT_FALSE(document()->isGlobalModified());
}

TEST_F(FileCommandsTest, NewResetsEverythingButTheCurrentScene)
{
    document()->setCurrentScene(2);
    document()->setFilePath(folder.getChildFile("a.bostin_set").getFullPathName());
    document()->getGlobalData()->getData()[0] = 99;
    host->getUndoManager()->perform(new StepAction());

    EXPECT_TRUE(invoke(ActionManager::fileNew));

    tessary_test::DoubleSceneSet fresh(4, 240);
    // A freshly constructed set gives the bytes New must leave.
    EXPECT_EQ(bytes(*document()->getSceneSet()), bytes(fresh));
    EXPECT_EQ(document()->getGlobalData()->getData()[0], 0);
    EXPECT_TRUE(document()->getFilePath().isEmpty());
    EXPECT_FALSE(host->getUndoManager()->canUndo());
    // New keeps the current scene index, here 2.
    EXPECT_EQ(document()->getCurrentScene(), 2);
    EXPECT_TRUE(dialogs.requests.empty()); // nothing was modified, nothing asked
}
