/*
 * Tests FileProxy's document commands: the check before discarding or replacing a document, new
 * document, open and load, importing and exporting user units, and storing what the device sends.
 * Each test queues dialog answers before it calls a command. It then checks the requests the
 * command made, in order, and the document state that follows. The recorded services stand in for
 * the main window, the shown page and the selected slots. FileProxy is reached through
 * getInstance, so its path and file name outlive a test; SetUp clears them and gives every test an
 * untitled document and a fresh temp folder.
 */
#include "quarro/QuarroFixture.h"
#include "quarro/QuarroTestUnits.h"
#include "quarro/core/FileProxy.h"
#include "quarro/core/QuarroUndoActions.h"

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using q::data::Quarro_UserGenericFXData;
using q::data::file::FileProxy;
using Kind = ScriptedDialogs::Kind;

class DocumentCommands : public QuarroFixture
{
protected:
    // The path and file name are cleared after the fixture's own setup, so that a save always
    // starts from an untitled document and goes through the file chooser unless a test sets
    // currentPath itself.
    void SetUp() override
    {
        QuarroFixture::SetUp();
        // createTempFile only chooses an unused name in the temp directory, and createDirectory
        // then makes that name a folder; the ASSERT stops the test if it can't.
        folder = juce::File::createTempFile("quarro-documents");
        ASSERT_TRUE(folder.createDirectory());
        proxy().currentPath.clear();
        proxy().currentFileName.clear();
    }

    void TearDown() override
    {
        // Removes every library and unit file the test wrote before the fixture's own teardown
        // runs.
        folder.deleteRecursively();
        QuarroFixture::TearDown();
    }

    FileProxy& proxy() { return *FileProxy::getInstance(); }

    // One undoable edit, so the document counts as modified.
    void edit()
    {
        // Opening a transaction first makes the action a step of its own, so undo().canUndo() and
        // FileProxy::isModified() reflect it.
        undo().beginNewTransaction();
        undo().perform(new q::global::GlobalValueChangeAction(1, 0, 1));
    }

    // Every program as the device holds it.
    void allInStep()
    {
        // Sets the state on both the container's and the host's copy of each of the first 200
        // programs, so neither side reports a program out of step.
        for (int i = 0; i < 200; ++i)
            container().programs[size_t(i)].state = host().programs[size_t(i)].state = Quarro_ProgramData::inStep;
    }

    // The kinds of all dialog requests so far, in the order they were made, so a test can compare
    // the whole sequence at once.
    std::vector<Kind> kinds()
    {
        std::vector<Kind> found;
        for (const auto& r : dialogs.requests)
            found.push_back(r.kind);
        return found;
    }

    // A record that holds the unit's bytes locally, with slot -1 and its header taken at
    // unitHeaderOffset inside those same bytes.
    Quarro_UserGenericFXData localUnit(const char* name)
    {
        const auto unit = makeUnit(UnitSpec().named(name));
        return Quarro_UserGenericFXData(-1, juce::MemoryBlock(unit.data(), unit.size()),
                                        unit.data() + unitHeaderOffset, false);
    }

    // Writes a built unit into the temp folder so a scripted file-chooser answer can point at it;
    // replaceWithData overwrites, so reusing one name across passes still gives each pass its own
    // contents.
    juce::File unitFile(const UnitSpec& spec, const char* name)
    {
        const auto bytes = makeUnit(spec);
        const auto file = folder.getChildFile(name);
        file.replaceWithData(bytes.data(), bytes.size());
        return file;
    }

    juce::File folder;
};
} // namespace

TEST_F(DocumentCommands, SaveAsksOnlyWhenThereIsSomethingToSave)
{
    // Nothing is modified yet, so the check returns 2 at once and asks nothing.
    EXPECT_EQ(proxy().checkDiscardChanges(false, true), 2);
    EXPECT_TRUE(dialogs.requests.empty());

    // Save As asks even so, and shows the chooser on Yes.
    allInStep();
    const auto file = folder.getChildFile("first.qvro");
    dialogs.answerButton(answerYes);
    dialogs.answerFile(file);
    // With Save As the question comes first, then the chooser; 0 means the file was written and
    // the path and name now follow it.
    EXPECT_EQ(proxy().checkDiscardChanges(true, true), 0);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::yesNo, Kind::saveFile}));
    EXPECT_EQ(dialogs.requests[0].title, "FileDiscardCheck_Title");
    EXPECT_EQ(dialogs.requests[0].message, "FileDiscardCheck_Message");
    EXPECT_EQ(dialogs.requests[1].title, "orlisk_menu_file_save_as");
    EXPECT_EQ(dialogs.requests[1].message, "*.qvro;");
    EXPECT_TRUE(file.existsAsFile());
    EXPECT_EQ(proxy().currentPath, file.getFullPathName());
    EXPECT_EQ(proxy().currentFileName, "first.qvro");
    EXPECT_NE(std::find(services.posted.begin(), services.posted.end(), std::pair<int, int>{2, 0}),
              services.posted.end());

    // A modified document in step with the device and without units: one question, then the file.
    dialogs.requests.clear();
    // The document now has a path, so after Yes it saves straight to that file and shows no
    // chooser.
    edit();
    dialogs.answerButton(answerYes);
    EXPECT_EQ(proxy().checkDiscardChanges(false, true), 0);
    EXPECT_EQ(kinds(), std::vector<Kind>{Kind::yesNo});
    EXPECT_FALSE(FileProxy::isModified());
}

TEST_F(DocumentCommands, NewDocumentFirstAsksAboutTheDevice)
{
    edit();
    // A record on the device is what adds the second, unit question to a new-document check.
    container().userRecords[3].syncState = Quarro_UserGenericFXData::onDevice;
    // Not synchronised (Yes), units missing (Cancel): nothing happens.
    dialogs.answerButton(answerYes);
    dialogs.answerButton(answerCancel);
    EXPECT_EQ(proxy().checkDiscardChanges(false, false), 1);
    // Cancel at the second question returns 1, and the document stays modified.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::yesNoCancel, Kind::yesNoCancel}));
    EXPECT_EQ(dialogs.requests[0].message, "quarro_confirm_save_not_synced");
    EXPECT_EQ(dialogs.requests[1].title, "file_discard_check_title");
    // The expected text is three keys: the first two are joined by a newline, the last two
    // directly, because the adjacent literals concatenate.
    EXPECT_EQ(dialogs.requests[1].message, "file_discard_check_message\nrusvel_warning_not_find_unit_message"
                                           "rusvel_warning_recreate_unit_message");
    EXPECT_TRUE(FileProxy::isModified());

    // Yes twice saves, with unit data, through the chooser of an untitled document.
    dialogs.requests.clear();
    const auto file = folder.getChildFile("kept.qvro");
    dialogs.answerButton(answerYes);
    dialogs.answerButton(answerYes);
    dialogs.answerFile(file);
    // The first Yes answers the sync question and the second the unit question; the path is empty,
    // so the chooser supplies kept.qvro.
    EXPECT_EQ(proxy().checkDiscardChanges(false, false), 0);
    EXPECT_TRUE(file.existsAsFile());

    // Cancel at the first question keeps the document; No lets it go.
    edit();
    dialogs.answerButton(answerCancel);
    EXPECT_EQ(proxy().checkDiscardChanges(false, false), 1);
    dialogs.answerButton(answerNo);
    // 1 is returned for Cancel and 2 for No; with No nothing is saved and the caller may replace
    // the document.
    EXPECT_EQ(proxy().checkDiscardChanges(false, false), 2);

    // A new document clears the history and the path, and every program is marked notOnDevice.
    proxy().newDocument();
    EXPECT_FALSE(FileProxy::isModified());
    EXPECT_TRUE(proxy().currentPath.isEmpty());
    for (const auto& program : container().programs)
        ASSERT_EQ(program.state, Quarro_ProgramData::notOnDevice);
}

TEST_F(DocumentCommands, UnitDataQuestion)
{
    allInStep();
    container().userRecords[8] = localUnit("LOCAL");
    edit();
    // A path is set so that the save goes straight to that file and only the two yes/no questions
    // are asked.
    proxy().currentPath = folder.getChildFile("doc.qvro").getFullPathName();
    dialogs.answerButton(answerYes); // save the changes
    dialogs.answerButton(answerNo);  // but not the unit data
    EXPECT_EQ(proxy().checkDiscardChanges(false, true), 0);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].message, "rusvel_warning_save_unit_message");
    // A copy is taken before readLibrary replaces the container's records, so the test can show
    // the unit data was there before it was left out of the file.
    const auto loaded = container().userRecords[8];
    ASSERT_EQ(FileProxy::readLibrary(juce::File(proxy().currentPath)), 0);
    EXPECT_EQ(container().userRecords[8].unitData.getSize(), 0u);
    EXPECT_GT(loaded.unitData.getSize(), 0u);
}

TEST_F(DocumentCommands, FailedSaveKeepsTheDocumentModified)
{
    allInStep();
    edit();
    // The folder "gone" doesn't exist, so the write fails: a message box follows, 1 is returned
    // and the document stays modified.
    proxy().currentPath = folder.getChildFile("gone").getChildFile("doc.qvro").getFullPathName();
    dialogs.answerButton(answerYes);
    EXPECT_EQ(proxy().checkDiscardChanges(false, true), 1);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].kind, Kind::messageBox);
    EXPECT_EQ(dialogs.requests[1].title, "window_title_error");
    EXPECT_EQ(dialogs.requests[1].message, "file_error_open");
    EXPECT_TRUE(FileProxy::isModified());
}

TEST_F(DocumentCommands, OpenAndLoad)
{
    container().globalValues[2] = 12;
    const auto file = folder.getChildFile("open.qvro");
    ASSERT_EQ(FileProxy::writeLibrary(file, true), 0);
    // Reset after writing, so the value 12 can only come back through the load.
    host().resetAllData();
    // Modified before opening, to show that a successful open clears the history.
    edit();

    dialogs.answerFile(file);
    proxy().open();
    EXPECT_EQ(container().globalValue(0), 12);
    EXPECT_EQ(proxy().currentPath, file.getFullPathName());
    EXPECT_FALSE(FileProxy::isModified());
    EXPECT_EQ(dialogs.requests[0].title, "orlisk_menu_file_open");

    // A file that fails keeps the path and says why.
    const auto broken = folder.getChildFile("broken.qvro");
    // A file with unreadable contents leaves the path at the last good file and reports
    // file_error_file_contents.
    broken.replaceWithText("not a library");
    dialogs.answerFile(broken);
    proxy().open();
    EXPECT_EQ(proxy().currentPath, file.getFullPathName());
    EXPECT_EQ(dialogs.requests.back().message, "file_error_file_contents");

    // A missing file returns 2 and reports file_error_open.
    EXPECT_EQ(proxy().load(folder.getChildFile("missing.qvro").getFullPathName(), true), 2);
    EXPECT_EQ(dialogs.requests.back().message, "file_error_open");
    edit();
    // With refresh false the load keeps the undo history, so the document still counts as
    // modified; with true the history is cleared.
    EXPECT_EQ(proxy().load(file.getFullPathName(), false), 0);
    EXPECT_TRUE(FileProxy::isModified()); // a load without refresh leaves the history
    EXPECT_EQ(proxy().load(file.getFullPathName(), true), 0);
    EXPECT_FALSE(FileProxy::isModified());
}

TEST_F(DocumentCommands, ImportUserUnit)
{
    // The GENERIC FX page not shown: the first free slot, and the page is shown.
    container().userRecords[0].syncState = Quarro_UserGenericFXData::loaded;
    // Record 0 is taken, so record 1 is the first free slot and gets the unit as loadPending with
    // slot -1.
    dialogs.answerFile(unitFile(UnitSpec().named("IMPORTED"), "a.qvrounit"));
    proxy().importUserUnit();
    EXPECT_EQ(services.shownPage, 1);
    EXPECT_EQ(container().userRecords[1].syncState, Quarro_UserGenericFXData::loadPending);
    EXPECT_EQ(container().userRecords[1].slot, -1);
    // The unit name is read as a NUL-terminated string at byte 24 of the header.
    EXPECT_STREQ(reinterpret_cast<const char*>(container().userRecords[1].header.data() + 24), "IMPORTED");
    EXPECT_EQ(services.selectedSlots[0], 1);
    EXPECT_EQ(dialogs.requests[0].title, "rusvel_menu_file_import_user_unit");
    EXPECT_EQ(dialogs.requests[0].message, "*.qvrounit;");
    EXPECT_TRUE(undo().canUndo());

    // The page shown and slot 12 selected: slot 12 takes it, whatever it held.
    container().userRecords[12].syncState = Quarro_UserGenericFXData::onDevice;
    services.selectedSlots.clear();
    // The range {12, 13} selects slot 12 alone.
    services.selectedSlots.addRange({12, 13});
    dialogs.answerFile(unitFile(UnitSpec().named("SECOND"), "b.qvrounit"));
    proxy().importUserUnit();
    EXPECT_STREQ(reinterpret_cast<const char*>(container().userRecords[12].header.data() + 24), "SECOND");

    // Failures: each shows its text and changes nothing.
    struct Failure
    {
        UnitSpec spec;
        const char* key;
    };
    const std::vector<Failure> failures = {
        {UnitSpec().withTarget(0x0604), "rusvel_read_error_user_unit_file_wrong_module"},
        {UnitSpec().withApi(0x030000), "rusvel_read_error_failed_to_unit_api_version"},
        {UnitSpec().without("unit_render"), "rusvel_read_error_invalid_elf_file_resolve_symbol"},
        {UnitSpec().sized(40000), "rusvel_read_error_failed_to_unit_payload_size"},
    };
    // With no selection, a bad unit would go to a free slot, so the check below would see any
    // record it changed.
    services.selectedSlots.clear();
    for (const auto& failure : failures)
    {
        dialogs.requests.clear();
        const auto before = container().userRecords;
        dialogs.answerFile(unitFile(failure.spec, "bad.qvrounit"));
        proxy().importUserUnit();
        // Two requests: the file chooser, then the message box with the failure's text.
        ASSERT_EQ(dialogs.requests.size(), 2u);
        EXPECT_EQ(dialogs.requests[1].message, failure.key);
        // All 50 user records keep their sync state after every failure.
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(container().userRecords[size_t(i)].syncState, before[size_t(i)].syncState);
    }

    // No free slot.
    for (int i = 0; i < 50; ++i)
        container().userRecords[size_t(i)].syncState = Quarro_UserGenericFXData::onDevice;
    dialogs.requests.clear();
    dialogs.answerFile(unitFile(UnitSpec(), "c.qvrounit"));
    proxy().importUserUnit();
    EXPECT_EQ(dialogs.requests.back().message, "quarro_read_error_failed_to_find_free_generic_fx_slot");

    // Without a main window nothing is taken.
    services.mainWindow = false;
    container().userRecords[30].syncState = Quarro_UserGenericFXData::empty;
    dialogs.answerFile(unitFile(UnitSpec(), "d.qvrounit"));
    proxy().importUserUnit();
    EXPECT_EQ(dialogs.requests.back().message, "rusvel_read_error_invalid_module_for_user_unit_file");
}

TEST_F(DocumentCommands, ExportUserUnits)
{
    services.shownPage = 1;
    container().userRecords[2] = localUnit("TWO");
    container().userRecords[4] = localUnit("FOUR");
    container().userRecords[4].syncState = Quarro_UserGenericFXData::loaded;
    container().userRecords[9] = localUnit("NINE");
    services.selectedSlots.addRange({2, 3});
    services.selectedSlots.addRange({4, 5});
    services.selectedSlots.addRange({9, 10});
    // The three answers are consumed in slot order: 2, 4, then 9.
    dialogs.answerFile(folder.getChildFile("two.qvrounit"));
    dialogs.answerFile(juce::File()); // skips slot 4
    dialogs.answerFile(folder.getChildFile("nine.qvrounit"));
    proxy().exportUserUnit();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::saveFile, Kind::saveFile, Kind::saveFile}));
    juce::MemoryBlock written;
    ASSERT_TRUE(folder.getChildFile("nine.qvrounit").loadFileAsData(written));
    EXPECT_EQ(written, container().userRecords[9].unitData);
    EXPECT_TRUE(folder.getChildFile("two.qvrounit").existsAsFile());

    // A selection with an empty slot writes nothing.
    dialogs.requests.clear();
    // The earlier selection is kept and slot 20 is added; it is empty, so a single message box is
    // shown and no chooser at all, even for the slots that hold data.
    services.selectedSlots.addRange({20, 21});
    proxy().exportUserUnit();
    EXPECT_EQ(kinds(), std::vector<Kind>{Kind::messageBox});
    EXPECT_EQ(dialogs.requests[0].message, "rusvel_write_error_export_failed_not_exist_list");
    // One known by its header only.
    dialogs.requests.clear();
    services.selectedSlots.clear();
    services.selectedSlots.addRange({21, 22});
    // Slot 21 is known on the device but holds no local data, which gives the _local message
    // rather than the _list one.
    container().userRecords[21].syncState = Quarro_UserGenericFXData::onDevice;
    proxy().exportUserUnit();
    EXPECT_EQ(dialogs.requests[0].message, "rusvel_write_error_export_failed_not_exist_local");
    // Not on the GENERIC FX page: nothing.
    dialogs.requests.clear();
    services.shownPage = 0;
    proxy().exportUserUnit();
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(DocumentCommands, StoringWhatTheDeviceSent)
{
    int module = 7;
    int slot = 6;
    container().userRecords[6] = localUnit("OLD");
    // Empty data empties record 6 and sets its slot to -1.
    EXPECT_EQ(FileProxy::storeReceivedUserUnit(module, slot, {}), 0);
    EXPECT_EQ(container().userRecords[6].syncState, Quarro_UserGenericFXData::empty);
    EXPECT_EQ(container().userRecords[6].slot, -1);

    const auto unit = makeUnitBlock();
    EXPECT_EQ(FileProxy::storeReceivedUserUnit(module, slot, unit), 0);
    EXPECT_EQ(container().userRecords[6].syncState, Quarro_UserGenericFXData::loaded);
    EXPECT_EQ(container().userRecords[6].slot, 6);

    int other = 4;
    // A module other than 7 is refused with 25.
    EXPECT_EQ(FileProxy::storeReceivedUserUnit(other, slot, {}), 25);

    q::UnitHeader empty{};
    // A zero-initialised header empties the record, but the slot number stays 6.
    FileProxy::storeReceivedUserSlotInfo(7, slot, empty);
    EXPECT_EQ(container().userRecords[6].syncState, Quarro_UserGenericFXData::empty);
    EXPECT_EQ(container().userRecords[6].slot, 6);
}
} // namespace tessary_test::quarro
