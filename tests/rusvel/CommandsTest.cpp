/*
 * Tests the editor's command table, the discard-changes check, library opening, the window title,
 * and program and unit import and export against a simulated host and document. Each test sets
 * host fields such as tab, selections, MIDI ports and the about box, then checks return codes,
 * slot states, message boxes, dialog requests and undo history. Dialog buttons, chosen files and
 * yes/no answers are queued before the call that uses them, so they must be queued in the order
 * the code asks. The fixture's helpers write fixture bytes to temporary files and fill library
 * slots.
 */
#include "rusvel/RusvelFixture.h"
#include "rusvel/core/Commands.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/ProgramCommands.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitImportExport.h"
#include "support/SimulatedRusvel.h"

#include <cstring>

namespace tessary_test::rusvel
{
namespace
{
namespace file = rv::data::file;
namespace cmd = rv::commands;

class RusvelCommands : public RusvelTest
{
protected:
    // Writes the bytes to a temporary file of that name, replacing any earlier content, so tests
    // can reuse a name.
    juce::File writeFile(const juce::String& name, const Bytes& bytes)
    {
        const auto f = tempFile(name);
        f.replaceWithData(bytes.data(), bytes.size());
        return f;
    }
    juce::File unitFile(const std::string& name)
    {
        // The unit fixture of that name goes into a file with the unit extension, the form the
        // unit importers take.
        return writeFile(juce::String(name) + ".rusvelmk2unit", unitFixture(name));
    }
    // Copies the current program into slots 0 to count-1 and sets state 2, the state the clear,
    // import and export checks below treat as a filled slot.
    void useLibrarySlots(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            document().libraryProgram(i) = document().currentProgram();
            document().libraryProgram(i).state = 2;
        }
    }
    // The editor's input is named after the device's MIDI OUT and its output after its MIDI IN;
    // both names set makes isConnected true.
    void connect()
    {
        host.inPort = "Rusvel - MIDI OUT";
        host.outPort = "Rusvel - MIDI IN";
    }
};
} // namespace

// Command ids 256 to 278 are checked; after a reset only 270 to 277 start disabled, since no port
// is set yet.
TEST_F(RusvelCommands, EnabledStates)
{
    document().resetToDefaults();
    for (int id = 270; id <= 277; ++id)
        EXPECT_TRUE(cmd::describeCommand(id).disabled) << id;
    for (int id : {256, 257, 258, 259, 260, 261, 262, 263, 265, 268, 269, 278})
        EXPECT_FALSE(cmd::describeCommand(id).disabled) << id;

    connect();
    host.tab = 0;
    EXPECT_FALSE(cmd::describeCommand(cmd::receiveCurrentProgram).disabled);
    EXPECT_FALSE(cmd::describeCommand(cmd::sendCurrentProgram).disabled);
    // One unit slot left loadPending is enough to block sending the current program.
    document().unitSlots.working.slot(2, 4)->slotState = rv::loadPending;
    EXPECT_TRUE(cmd::describeCommand(cmd::sendCurrentProgram).disabled) << "a unit page is out of sync";
    host.tab = 3;
    EXPECT_FALSE(cmd::describeCommand(cmd::sendUserUnit).disabled);
    host.tab = 1;
    EXPECT_TRUE(cmd::describeCommand(cmd::sendUserUnit).disabled) << "the oscillators are in sync";

    host.tab = 5;
    EXPECT_TRUE(cmd::describeCommand(cmd::writeGlobals).disabled);
    // writeGlobals needs both a global record in the document and globalsSynced false; setting
    // globalsSynced back disables it again.
    const auto record = SimulatedRusvel::makeGlobal(0);
    std::copy(record.begin(), record.end(), document().globalRecord.begin());
    moduleHost().globalsSynced = false;
    EXPECT_FALSE(cmd::describeCommand(cmd::writeGlobals).disabled);
    moduleHost().globalsSynced = true;
    EXPECT_TRUE(cmd::describeCommand(cmd::writeGlobals).disabled);

    // While the about box shows, every id from 256 to 278 except 265 and 269 is disabled.
    host.aboutShown = true;
    for (int id = 256; id <= 278; ++id)
        EXPECT_EQ(cmd::describeCommand(id).disabled, id != 265 && id != 269) << id;

    // Manual ports count only when both are named.
    host.aboutShown = false;
    // Clearing both auto ports leaves only the manual preference names to decide whether the
    // editor counts as connected.
    host.inPort = host.outPort = {};
    host.preferences.midiPortManualSetting = true;
    host.preferences.midiInPortName = "in";
    EXPECT_FALSE(cmd::isConnected());
    host.preferences.midiOutPortName = "out";
    EXPECT_TRUE(cmd::isConnected());
}

TEST_F(RusvelCommands, KeysAndMenus)
{
    EXPECT_EQ(cmd::describeCommand(260).key, 's');
    EXPECT_TRUE(cmd::describeCommand(260).shift);
    EXPECT_EQ(cmd::describeCommand(275).key, 'l');
    EXPECT_EQ(cmd::describeCommand(278).key, 0);
    const auto menus = cmd::menuLayout();
    ASSERT_EQ(menus.size(), 4u);
    // Counts separators (id 0) when separators is true, otherwise command entries; menu 0 thus
    // holds 10 commands and 4 separators.
    const auto count = [](const std::vector<int>& m, bool separators)
    { return std::count_if(m.begin(), m.end(), [&](int id) { return (id == 0) == separators; }); };
    EXPECT_EQ(count(menus[0], false), 10);
    EXPECT_EQ(count(menus[0], true), 4);
    EXPECT_EQ(menus[0].back(), cmd::quit);
    EXPECT_EQ(count(menus[2], false), 8);
    EXPECT_EQ(count(menus[2], true), 3);
    // 279 lies past the last id and is refused; 278 runs and opens the about box once.
    EXPECT_FALSE(cmd::performCommand(279));
    EXPECT_TRUE(cmd::performCommand(278));
    EXPECT_EQ(host.aboutCalls, 1);
}

TEST_F(RusvelCommands, ClearIsOneUndoStepPerCommand)
{
    document().resetToDefaults();
    useLibrarySlots(10);
    host.tab = 0;
    // Clear takes the rows the table shows, not the last published selection.
    rv::ui::Rusvel_SelectedProgramStatus::getInstance()->setSelection({4});
    host.librarySelection = {3, 7};
    // Both selected rows are cleared in one transaction, so the single undo below restores slots 3
    // and 7 together.
    cmd::performCommand(cmd::clear);
    EXPECT_EQ(document().libraryProgram(3).state, 0);
    EXPECT_EQ(document().libraryProgram(7).state, 0);
    EXPECT_EQ(document().libraryProgram(4).state, 2);
    host.undoManager.undo();
    EXPECT_EQ(document().libraryProgram(3).state, 2);
    EXPECT_EQ(document().libraryProgram(7).state, 2);

    host.undoManager.clearUndoHistory();
    // With no rows selected clear changes nothing and records no undo step.
    host.librarySelection = {};
    cmd::performCommand(cmd::clear);
    EXPECT_FALSE(host.undoManager.canUndo());

    // On tab 3 clear works on the unit selection of module 2, and a loaded slot becomes
    // clearPending rather than empty.
    host.tab = 3;
    host.unitSelections[2] = {1};
    document().unitSlots.working.slot(2, 1)->slotState = rv::loaded;
    cmd::performCommand(cmd::clear);
    EXPECT_EQ(document().unitSlots.working.slot(2, 1)->slotState, rv::clearPending);
}

TEST_F(RusvelCommands, DiscardCheckQuestions)
{
    document().resetToDefaults();
    // Return codes seen here: 2 when the work goes on without saving, 1 for Cancel, 0 after a
    // save; with nothing changed no dialog is shown.
    EXPECT_EQ(file::confirmDiscardChanges(false, false), 2);
    EXPECT_TRUE(dialogs.requests.empty());

    // Save as with nothing changed still asks the plain question; No goes on.
    dialogs.answerButton(1);
    EXPECT_EQ(file::confirmDiscardChanges(true, false), 2);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "[FileDiscardCheck_Title]");

    // A loaded oscillator ends the scan before the header-only modulation slot.
    host.undoManager.beginNewTransaction();
    // An action in the undo history is what marks the document as changed.
    host.undoManager.perform(new rv::program::ProgramClearAction(0));
    document().unitSlots.working.slot(4, 2)->slotState = rv::loaded;
    document().unitSlots.working.slot(1, 4)->slotState = rv::oscOnDevice;
    // Button 2 is Cancel, so the check returns 1 and nothing is saved.
    dialogs.answerButton(2);
    EXPECT_EQ(file::confirmDiscardChanges(false, false), 1) << "Cancel";

    // Yes to the unit-data question, then No to its second question: saved without units.
    const auto target = tempFile("asked.rusvelmk2");
    dialogs.answerButton(0);
    dialogs.answerFile(target);
    host.yesNoAnswers = {0};
    EXPECT_EQ(file::confirmDiscardChanges(false, false), 0);
    ASSERT_EQ(host.yesNoQuestions.size(), 1u);
    EXPECT_TRUE(host.yesNoQuestions[0].endsWith("rusvel_warning_save_unit_message"));
    EXPECT_TRUE(target.existsAsFile());
    EXPECT_FALSE(host.undoManager.canUndo()) << "a save clears the history";

    // A program whose unit is nowhere asks the missing-data question.
    auto& program = document().libraryProgram(5);
    program = document().currentProgram();
    // Overwrites the unit reference at offset 28 of the copied record with a value no slot holds.
    rv::writeLE32(program.record.data() + 28, 0x11223344);
    // Sync status is recomputed so the check sees the changed reference.
    document().updateAllProgramSyncStatus();
    // Received globals also count as unsaved work, as the title test shows with its asterisk.
    moduleHost().globalsReceived = true;
    dialogs.answerButton(1);
    EXPECT_EQ(file::confirmDiscardChanges(false, false), 2);
    EXPECT_EQ(dialogs.requests.back().title, "file_discard_check_title");
    EXPECT_TRUE(dialogs.requests.back().message.contains("rusvel_warning_not_find_unit_message"));
}

TEST_F(RusvelCommands, TheDiscardCheckNeverReportsSavedWithoutSaving)
{
    // While another box is open no question can be asked: every question
    // keeps the work instead of answering "saved".
    document().resetToDefaults();
    // With dialogRunning set each of the three questions returns 1, no request reaches the dialog
    // queue and the history stays.
    host.dialogRunning = true;
    host.undoManager.beginNewTransaction();
    host.undoManager.perform(new rv::program::ProgramClearAction(0));
    EXPECT_EQ(file::confirmDiscardChanges(false, false), 1) << "plain question";
    document().unitSlots.working.slot(4, 2)->slotState = rv::loaded;
    EXPECT_EQ(file::confirmDiscardChanges(false, false), 1) << "unit-data question";
    document().unitSlots.working.slot(4, 2)->slotState = rv::oscOnDevice;
    EXPECT_EQ(file::confirmDiscardChanges(false, false), 1) << "missing-data question";
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(host.undoManager.canUndo()) << "nothing was saved or dropped";
}

TEST_F(RusvelCommands, AFailedOpenLeavesDocumentPathAndHistory)
{
    document().resetToDefaults();
    auto* proxy = file::FileProxy::getInstance();
    proxy->path = "/somewhere/kept.rusvelmk2";
    proxy->fileName = "kept.rusvelmk2";
    host.undoManager.beginNewTransaction();
    host.undoManager.perform(new rv::program::ProgramClearAction(1));
    // A 300-byte file of one repeated byte is not a readable library, so opening returns 3 and
    // shows a contents error.
    const auto broken = writeFile("broken.rusvelmk2", Bytes(300, 0x11));
    EXPECT_EQ(proxy->openLibrary(broken.getFullPathName(), true), 3);
    EXPECT_EQ(messageBoxes().back(), "file_error_file_contents");
    EXPECT_EQ(proxy->path, "/somewhere/kept.rusvelmk2");
    EXPECT_TRUE(host.undoManager.canUndo());

    // A good file opens, takes its path and clears the history.
    const auto good = tempFile("good.rusvelmk2");
    // A library written by the editor itself must open back with code 0.
    ASSERT_EQ(file::writeLibraryFile(good, true), 0);
    EXPECT_EQ(proxy->openLibrary(good.getFullPathName(), true), 0);
    EXPECT_EQ(proxy->fileName, "good.rusvelmk2");
    EXPECT_FALSE(host.undoManager.canUndo());
}

TEST_F(RusvelCommands, WindowTitle)
{
    auto& h = moduleHost();
    h.updateWindowTitle();
    // The asterisk appears when globals were received or the undo history holds a step, and
    // undoing the only step removes it.
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - Untitled");
    h.globalsReceived = true;
    h.updateWindowTitle();
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - Untitled *");
    h.globalsReceived = false;
    file::FileProxy::getInstance()->fileName = "set.rusvelmk2";
    host.undoManager.beginNewTransaction();
    host.undoManager.perform(new rv::program::ProgramClearAction(1));
    h.updateWindowTitle();
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - set.rusvelmk2 *");
    host.undoManager.undo();
    h.updateWindowTitle();
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - set.rusvelmk2");
}

TEST_F(RusvelCommands, ProgramImportChoosesItsSlot)
{
    document().resetToDefaults();
    auto record = SimulatedRusvel::makeProgram("IMPORT", 3);
    // The record is padded to 600 bytes; only the first 504 are copied, so byte 504 of the slot
    // stays 0.
    record.resize(600, 0x77);
    const auto programFile = writeFile("p.rusvelmk2prog", record);

    // With 7 and 3 selected the import lands in slot 3 and the selection narrows to that slot.
    host.librarySelection = {7, 3};
    EXPECT_EQ(rv::program::importProgramFile(programFile), 0);
    EXPECT_EQ(document().libraryProgram(3).state, 2);
    EXPECT_EQ(0, std::memcmp(document().libraryProgram(3).record.data(), record.data(), 504));
    EXPECT_EQ(document().libraryProgram(3).record[504], 0) << "bytes after the record are ignored";
    EXPECT_EQ(host.librarySelection, (std::vector<int>{3}));
    host.undoManager.undo();
    EXPECT_EQ(document().libraryProgram(3).state, 0);

    host.librarySelection = {};
    // With no selection and slots 0 to 4 filled, the import takes slot 5, the first empty one.
    useLibrarySlots(5);
    EXPECT_EQ(rv::program::importProgramFile(programFile), 0);
    EXPECT_EQ(document().libraryProgram(5).state, 2);

    useLibrarySlots(100);
    host.librarySelection = {};
    // All 100 slots filled and none selected makes the import fail with 51.
    EXPECT_EQ(rv::program::importProgramFile(programFile), 51);
    auto badVersion = record;
    // A changed byte 5 or a file cut to 400 bytes both give 50, and a missing file gives 11.
    badVersion[5] = 0x01;
    EXPECT_EQ(rv::program::importProgramFile(writeFile("v.rusvelmk2prog", badVersion)), 50);
    EXPECT_EQ(rv::program::importProgramFile(writeFile("short.rusvelmk2prog", Bytes(record.begin(), record.begin() + 400))), 50);
    EXPECT_EQ(rv::program::importProgramFile(tempFile("none.rusvelmk2prog")), 11);
}

TEST_F(RusvelCommands, ProgramExport)
{
    document().resetToDefaults();
    useLibrarySlots(10);
    // Slot 5 is emptied so the selection 2, 5, 9 includes an empty program and the export stops
    // before any file chooser.
    document().libraryProgram(5).state = 0;
    host.tab = 0;
    host.librarySelection = {2, 5, 9};
    rv::program::exportPrograms();
    EXPECT_EQ(messageBoxes().back(), "rusvel_write_error_export_failed_not_exist_list");
    EXPECT_EQ(dialogs.requests.size(), 1u) << "no chooser before the check passed";

    // Three files are queued for slots 2, 4 and 9; the empty answer skips slot 4 while the others
    // are still written at 504 bytes each.
    host.librarySelection = {2, 4, 9};
    dialogs.answerFile(tempFile("two.rusvelmk2prog"));
    dialogs.answerFile({});
    dialogs.answerFile(tempFile("nine.rusvelmk2prog"));
    rv::program::exportPrograms();
    EXPECT_EQ(tempFile("two.rusvelmk2prog").getSize(), 504);
    EXPECT_EQ(tempFile("nine.rusvelmk2prog").getSize(), 504);

    // Copying an empty library slot to the current program fails with 49; a filled slot gives 0.
    EXPECT_EQ(rv::program::copyLibraryProgramToCurrent(5), 49);
    EXPECT_EQ(rv::program::copyLibraryProgramToCurrent(4), 0);
}

TEST_F(RusvelCommands, UnitImportPicksModuleTabAndSlot)
{
    document().resetToDefaults();
    int detail = 0;
    // With the default tab the effect unit import fails with 20.
    EXPECT_EQ(rv::unit::importUnitFile(unitFile("delfx").getFullPathName(), detail, 1), 20);

    host.tab = 3;
    host.unitSelections[4] = {5};
    // An oscillator file switches the view to tab 1 and goes to module 4 slot 0 despite selection
    // 5, marked loadPending with slotIndex -1.
    EXPECT_EQ(rv::unit::importUnitFile(unitFile("osc").getFullPathName(), detail, 7), 0);
    EXPECT_EQ(host.tab, 1);
    EXPECT_EQ(document().unitSlots.working.slot(4, 0)->slotState, rv::loadPending);
    EXPECT_EQ(document().unitSlots.working.slot(4, 0)->slotIndex, -1);

    host.unitSelections[4] = {5, 3};
    // With 5 and 3 selected and a last argument of 4, the oscillator lands in slot 3.
    EXPECT_EQ(rv::unit::importUnitFile(unitFile("osc").getFullPathName(), detail, 4), 0);
    EXPECT_EQ(document().unitSlots.working.slot(4, 3)->slotState, rv::loadPending);

    // Fills all eight module 2 slots with states 2 to 6 in turn, after which the effect import
    // returns 27.
    for (int s = 0; s < 8; ++s)
        document().unitSlots.working.slot(2, s)->slotState = 2 + s % 5;
    host.tab = 0;
    EXPECT_EQ(rv::unit::importUnitFile(unitFile("delfx").getFullPathName(), detail, 7), 27);

    // An oscillator whose note entry points are missing would not open again from a library.
    EXPECT_EQ(rv::unit::importUnitFile(unitFile("osc_no_notes").getFullPathName(), detail, 7), 38);
    detail = 0;
    // This fixture also returns 27 but writes 36 into detail, so detail is reset first to show it
    // was set.
    EXPECT_EQ(rv::unit::importUnitFile(unitFile("delfx_missing_call").getFullPathName(), detail, 7), 27);
    EXPECT_EQ(detail, 36);
}

TEST_F(RusvelCommands, DroppedUnitFiles)
{
    document().resetToDefaults();
    host.tab = 3;
    // A dropped effect file goes to the given module and slot and becomes that module's selection.
    rv::unit::importDroppedUnitFiles(unitFile("delfx").getFullPathName(), 2, 2);
    EXPECT_EQ(document().unitSlots.working.slot(2, 2)->slotState, rv::loadPending);
    EXPECT_EQ(host.unitSelections[2], (std::vector<int>{2}));

    // A dropped oscillator ignores the given module and slot, switching to tab 1 and filling
    // module 4 slot 0.
    rv::unit::importDroppedUnitFiles(unitFile("osc").getFullPathName(), 2, 2);
    EXPECT_EQ(host.tab, 1);
    EXPECT_EQ(document().unitSlots.working.slot(4, 0)->slotState, rv::loadPending);

    rv::unit::importDroppedUnitFiles(tempFile("nothing.rusvelmk2unit").getFullPathName(), 0, 2);
    EXPECT_EQ(messageBoxes().back(), "rusvel_read_error_read_data");
}

TEST_F(RusvelCommands, UnitExport)
{
    document().resetToDefaults();
    int detail = 0;
    host.tab = 1;
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(rv::unit::importUnitFile(unitFile("osc").getFullPathName(), detail, 4), 0);
    // A slot that is only on the device has no local data, so the export stops with a message.
    document().unitSlots.working.slot(4, 1)->slotState = rv::oscOnDevice;
    host.unitSelections[4] = {0, 1};
    rv::unit::exportUserUnits();
    EXPECT_EQ(messageBoxes().back(), "rusvel_write_error_export_failed_not_exist_local");

    document().unitSlots.working.slot(4, 1)->slotState = rv::loaded;
    const auto out = tempFile("out.rusvelmk2unit");
    // Two chooser answers are queued for the two selected slots; the empty one skips the second
    // slot.
    dialogs.answerFile(out);
    dialogs.answerFile({});
    rv::unit::exportUserUnits();
    // Reads the whole written file so it can be compared byte for byte with the fixture.
    Bytes written(size_t(out.getSize()));
    out.createInputStream()->read(written.data(), int(written.size()));
    EXPECT_EQ(written, unitFixture("osc")) << "an exported unit is the imported file";
}
} // namespace tessary_test::rusvel
