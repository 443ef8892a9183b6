// The tables and pages of the Rusvel window: what each cell shows, renames,
// Clear on the rows shown as selected, file drops on the panes, the copy a
// device cannot take, the pages' buttons and the global settings.

#include "rusvel_gui/RusvelWindowFixture.h"

#include "rusvel/core/Commands.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/UndoableActions.h"
#include "support/SimulatedRusvel.h"

#include <cstring>

namespace tessary_editor::rusvel
{
// How a failed comparison shows a cell.
void PrintTo(const ListCell& c, std::ostream* s)
{
    *s << "\"" << c.text << "\" " << std::hex << c.colour;
}
} // namespace tessary_editor::rusvel

namespace tessary_test::rusvel
{
namespace
{
namespace cmd = rv::commands;
namespace rusvel_ui = tessary_editor::rusvel_ui;
using rv::ListCell;

// Each test starts with the Rusvel window open; the helpers write programs and unit slots straight
// into the document without any device traffic, and reach the views whose cells are checked.
class RusvelListsAndPages : public RusvelWindowTest
{
protected:
    void SetUp() override
    {
        RusvelWindowTest::SetUp();
        openWindow();
    }

    // The record is built with number slot + 1, so slot 3 gets record 4; state defaults to 2, the
    // value the Clear test expects undo to restore, and the unit sync status is recomputed because
    // the record was replaced wholesale.
    void putProgram(int slot, const std::string& name, int state = 2)
    {
        const auto record = SimulatedRusvel::makeProgram(name, slot + 1);
        document().libraryProgram(slot) = rv::data::Rusvel_ProgramData::fromRecord(state, record.data(), record.size());
        document().libraryProgram(slot).updateUnitSyncStatus();
    }
    juce::String nameOf(int slot) { return rv::program_text::name(document().libraryProgram(slot)); }

    // The header is cut out of the fixture image at its header offset, and the full image is kept
    // only for states that hold one; this is how the copy test gets a unit without its data.
    void putUnit(int module, int slot, const std::string& fixture, int state, int deviceSlot)
    {
        rv::data::UserUnitSlotRecord record;
        const auto image = unitFixture(fixture);
        record.header = rv::UnitHeader::fromBytes(image.data() + headerOffsetOf(image), rv::unitHeaderSize);
        if (rv::holdsImageState(state))
            record.image = juce::MemoryBlock(image.data(), image.size());
        record.slotState = state;
        record.slotIndex = deviceSlot;
        *document().unitSlots.working.slot(module, slot) = record;
    }

    rusvel_ui::ProgramListViewBase& libraryView() { return main().getProgramPage().programPane->view; }
    rusvel_ui::ProgramListViewBase& currentView() { return main().getProgramPage().currentProgramPane->view; }
    rusvel_ui::UserListView& unitView(int module) { return main().getUnitPage(module)->unitPane->listView; }
    // The pump lets the lists handle the change notification before a test reads their tables or
    // cell components.
    void refreshLists()
    {
        rv::data::notifyDataChanged();
        pumpMessages(20);
    }
};

// ARGB values the cells' colours are compared against.
constexpr juce::uint32 grey = 0xff646464, white = 0xffffffff, red = 0xffff0000, yellowish = 0xffdce422;
} // namespace

// Cells are read through cellFor with row, column and the selected flag, so nothing has to be
// painted; only the name-cell check at the end needs the table refreshed.
TEST_F(RusvelListsAndPages, ProgramCells)
{
    document().resetToDefaults();
    putProgram(3, "BASS");
    putProgram(4, "");
    // The reference names the slot itself, so after putProgram overwrites slot 5 it refers to the
    // new LEAD program, which the next lines then alter.
    auto& missing = document().libraryProgram(5);
    putProgram(5, "LEAD");
    rv::writeLE32(missing.record.data() + 28, 0x11223344); // oscillator: a user unit no slot holds
    missing.record[100] = 7;                               // filter type out of the table
    missing.record[101] = 0;
    missing.updateUnitSyncStatus();
    // With state 1 and 16 bytes zeroed from offset 12, the current view's row 0 is expected to
    // show an empty column 1 and "Unset" in column 2.
    document().currentProgram().state = 1;
    std::memset(document().currentProgram().record.data() + 12, 0, 16);

    struct Case
    {
        rusvel_ui::ProgramListViewBase* view;
        int row, column;
        bool selected;
        ListCell cell;
    };
    // Row numbers are one-based: selected row 99 reads "100" in yellowish; empty slot 0 shows a
    // grey "---"; slot 5, whose oscillator unit no slot holds, gets an empty red oscillator cell,
    // and with its filter type out of the table an empty white column 4.
    const std::vector<Case> cases = {
        {&libraryView(), 0, 1, false, {"1", grey}},
        {&libraryView(), 99, 1, true, {"100", yellowish}},
        {&libraryView(), 0, 3, false, {"---", grey}},
        {&libraryView(), 3, 3, false, {"SAW", white}},
        {&libraryView(), 3, 6, false, {document().libraryProgram(3).modFXUnitName(), white}},
        {&libraryView(), 5, 3, false, {"", red}},
        {&libraryView(), 5, 4, false, {"", white}},
        {&currentView(), 0, 1, false, {"", grey}},
        {&currentView(), 0, 2, false, {"Unset", grey}},
        {&currentView(), 0, 3, false, {"SAW", white}},
    };
    // Row and column are streamed so a failing case can be told apart from the others.
    for (const auto& c : cases)
        EXPECT_EQ(c.view->cellFor(c.row, c.column, c.selected), c.cell) << c.row << "," << c.column;
    EXPECT_EQ(currentView().getColumnName(1), "");
    EXPECT_EQ(libraryView().getColumnName(1), "NO.");
    // Once the current program's state is 0, its column 5 falls back to the grey "---" used for
    // empty slots.
    document().currentProgram().state = 0;
    EXPECT_EQ(currentView().cellFor(0, 5, false), (ListCell{"---", grey}));

    // Only slots with a program get a name cell to edit.
    refreshLists();
    // Column id 2 holds the editable name; a row without a program has no cell component there, so
    // the cast yields null for row 0.
    auto& table = libraryList().getTable();
    const auto nameCell = [&](int row)
    { return dynamic_cast<rv::Rusvel_ProgramListItemComponentWrapper*>(table.getCellComponent(2, row)); };
    ASSERT_NE(nameCell(3), nullptr);
    EXPECT_EQ(nameCell(3)->label.getText(), "BASS");
    EXPECT_EQ(nameCell(0), nullptr);
}

TEST_F(RusvelListsAndPages, UnitCells)
{
    // Osc slot 0 is loaded, slot 1 is on the device at device slot 1, slot 3 only gets its state
    // set to clearPending, and modFX slot 2 is a moved effect pointing at device slot 5.
    putUnit(rv::oscModule, 0, "osc", rv::loaded, 0);
    putUnit(rv::oscModule, 1, "osc", rv::oscOnDevice, 1);
    document().unitSlots.working.slot(rv::oscModule, 3)->slotState = rv::clearPending;
    putUnit(rv::modFXModule, 2, "modfx", rv::effectOnDeviceMoved, 5);
    putUnit(rv::modFXModule, 3, "modfx", rv::effectOnDevice, 3);
    auto& header = document().unitSlots.working.slot(rv::modFXModule, 3)->header;
    // The four bytes at header offset 12 are shown reversed in column 3: "WXYZ" reads as "ZYXW".
    std::memcpy(header.bytes.data() + 12, "WXYZ", 4);
    // Little-endian the bytes are 03 7F 01 00, and column 4 reads "1.99-3": byte 22 gives 1, byte
    // 21 (127) shows as 99, byte 20 gives 3.
    rv::writeLE32(header.bytes.data() + 20, 0x00017F03); // minor 127 shows as 99
    // The osc name is taken from the view instead of being spelled out, so the row 1 case does not
    // depend on the fixture's text; it only has to be non-empty for that case to mean anything.
    const auto name = unitView(rv::oscModule).cellFor(0, 2, false).text;
    ASSERT_TRUE(name.isNotEmpty());

    struct Case
    {
        int module, row, column;
        bool selected;
        ListCell cell;
    };
    // Only the loaded osc slot 0 is painted white, device and moved slots grey; the sync column
    // reads "Local" for clearPending and for the moved effect, "Synced" elsewhere, even for osc
    // slot 2 which nothing filled.
    const std::vector<Case> cases = {
        {rv::oscModule, 0, 1, true, {"1", yellowish}},
        {rv::oscModule, 0, 6, false, {"Synced", white}},
        {rv::oscModule, 1, 2, false, {name, grey}},
        {rv::oscModule, 1, 6, false, {"Synced", grey}},
        {rv::oscModule, 2, 2, false, {"---", grey}},
        {rv::oscModule, 2, 6, false, {"Synced", grey}},
        {rv::oscModule, 3, 5, false, {"---", grey}},
        {rv::oscModule, 3, 6, false, {"Local", grey}},
        {rv::modFXModule, 2, 6, false, {"Local", grey}},
        {rv::modFXModule, 3, 6, false, {"Synced", grey}},
        {rv::modFXModule, 3, 3, false, {"ZYXW", grey}},
        {rv::modFXModule, 3, 4, false, {"1.99-3", grey}},
        {rv::delFXModule, 7, 1, false, {"8", grey}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unitView(c.module).cellFor(c.row, c.column, c.selected), c.cell)
            << c.module << ": " << c.row << "," << c.column;
    // The delay effect list has eight rows and the osc view six columns.
    EXPECT_EQ(unitView(rv::delFXModule).getNumRows(), 8);
    EXPECT_EQ(unitView(rv::oscModule).getColumnCount(), 6);

    // A header whose name fills its field is read only to the field's end.
    std::memset(header.bytes.data() + 24, 'A', 40);
    // Forty bytes are written from offset 24, yet the name cell stops after twenty characters.
    EXPECT_EQ(unitView(rv::modFXModule).cellFor(3, 2, false).text, juce::String::repeatedString("A", 20));
    // Byte 15 is the first character of the reversed four-byte field, so a zero there ends the
    // text before anything is shown.
    header.bytes[15] = 0;
    EXPECT_EQ(unitView(rv::modFXModule).cellFor(3, 3, false).text, "");
}

// Edits go through the label's synchronous change notification, as typing would, while row 2 is
// the only selected row.
TEST_F(RusvelListsAndPages, RenamingALibraryProgram)
{
    putProgram(2, "OLD");
    refreshLists();
    libraryList().selectRows({2}, true);
    auto* wrapper = dynamic_cast<rv::Rusvel_ProgramListItemComponentWrapper*>(
        libraryList().getTable().getCellComponent(2, 2));
    ASSERT_NE(wrapper, nullptr);
    auto& label = wrapper->label;
    EXPECT_EQ(label.getText(), "OLD");

    struct Case
    {
        juce::String typed, stored;
        bool undoStep;
    };
    // Hyphens become spaces, a name with no usable character is refused, longer names are cut to
    // 15 characters, and a name equal to the stored one adds no undo step.
    const std::vector<Case> cases = {
        {"NEW-NAME", "NEW NAME", true},
        {"!!!", "NEW NAME", false},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO", true},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", false},
    };
    for (const auto& c : cases)
    {
        host.undoManager.clearUndoHistory();
        label.setText(c.typed, juce::sendNotificationSync);
        EXPECT_EQ(nameOf(2), c.stored) << c.typed;
        EXPECT_EQ(host.undoManager.canUndo(), c.undoStep) << c.typed;
    }
    // A name of punctuation only puts the old name back in the label.
    label.setText("!!!", juce::sendNotificationSync);
    EXPECT_EQ(label.getText(), "ABCDEFGHIJKLMNO");

    // One rename is one undo step: undo brings back the 15-character name and redo brings "FRESH"
    // back.
    host.undoManager.clearUndoHistory();
    label.setText("FRESH", juce::sendNotificationSync);
    host.undoManager.undo();
    EXPECT_EQ(nameOf(2), "ABCDEFGHIJKLMNO");
    host.undoManager.redo();
    EXPECT_EQ(nameOf(2), "FRESH");

    // With two rows selected nothing is renamed.
    putProgram(3, "OTHER");
    // The label still belongs to row 2, but with row 3 also selected the rename is ignored.
    libraryList().selectRows({2, 3}, true);
    label.setText("TWO ROWS", juce::sendNotificationSync);
    EXPECT_EQ(nameOf(2), "FRESH");
}

// Clear must act on whatever the table shows as selected, even rows selected without notifying
// listeners, and undo puts each cleared slot back to state 2.
TEST_F(RusvelListsAndPages, ClearTakesTheRowsShownAsSelected)
{
    for (int slot = 0; slot < 10; ++slot)
        putProgram(slot, "P" + std::to_string(slot));
    refreshLists();
    // Selected by code without telling the list's listeners.
    main().selectLibraryRow(6, false);
    // selectRow with both flags false adds row 8 beside row 6 without telling listeners, so the
    // two quiet selection paths are covered together.
    libraryList().getTable().selectRow(8, false, false);
    ASSERT_EQ(main().getLibrarySelection(), (std::vector<int>{6, 8}));
    // invokeDirectly with false runs the command synchronously, so its effects can be read on the
    // next line.
    commands.invokeDirectly(cmd::clear, false);
    EXPECT_EQ(document().libraryProgram(6).state, 0);
    EXPECT_EQ(document().libraryProgram(8).state, 0);
    EXPECT_EQ(document().libraryProgram(0).state, 2);
    host.undoManager.undo();
    EXPECT_EQ(document().libraryProgram(6).state, 2);
    EXPECT_EQ(document().libraryProgram(8).state, 2);

    // Each unit tab clears its own table's rows.
    putUnit(rv::delFXModule, 1, "delfx", rv::loaded, 1);
    putUnit(rv::oscModule, 1, "osc", rv::loaded, 1);
    // With tab 3 shown, only the delay effect table's selection counts: osc slot 1, though
    // selected as well, keeps its loaded state.
    main().selectTab(3);
    main().selectUnitRow(rv::delFXModule, 1);
    main().selectUnitRow(rv::oscModule, 1);
    commands.invokeDirectly(cmd::clear, false);
    EXPECT_EQ(document().unitSlots.working.slot(rv::delFXModule, 1)->slotState, rv::clearPending);
    EXPECT_EQ(document().unitSlots.working.slot(rv::oscModule, 1)->slotState, rv::loaded);

    // Nothing selected: nothing cleared, no undo step.
    main().selectTab(0);
    // An empty list clears the library selection, so Clear has nothing to act on.
    libraryList().selectRows({}, true);
    host.undoManager.clearUndoHistory();
    commands.invokeDirectly(cmd::clear, false);
    EXPECT_FALSE(host.undoManager.canUndo());
}

// Extensions match regardless of case; byte 6 of the BAD record is changed so its version is
// refused, and a 100-byte file is too short for a record.
TEST_F(RusvelListsAndPages, ProgramFilesDroppedOnTheLibrary)
{
    auto& pane = *main().getProgramPage().programPane;
    const auto p1 = writeFile("one.rusvelmk2prog", SimulatedRusvel::makeProgram("ONE", 1));
    const auto p2 = writeFile("two.RUSVELMK2PROG", SimulatedRusvel::makeProgram("TWO", 2));
    auto bad = SimulatedRusvel::makeProgram("BAD", 3);
    bad[6] = 0x02; // a version the device does not take
    const auto p3 = writeFile("bad.rusvelmk2prog", bad);
    const auto p4 = writeFile("four.rusvelmk2prog", SimulatedRusvel::makeProgram("FOUR", 4));
    const auto shortFile = writeFile("short.rusvelmk2prog", Bytes(100, 0));
    const auto library = writeFile("lib.rusvelmk2", Bytes(300, 0));

    // A library file alone does not interest the pane but one among program files does; the
    // current program pane and the page itself take no drops at all.
    EXPECT_FALSE(pane.isInterestedInFileDrag({library.getFullPathName()}));
    EXPECT_TRUE(pane.isInterestedInFileDrag({library.getFullPathName(), p1.getFullPathName()}));
    EXPECT_FALSE(main().getProgramPage().currentProgramPane->isInterestedInFileDrag(
        {writeFile("u.rusvelmk2unit", unitFixture("osc")).getFullPathName()}))
        << "the current program takes no file";
    EXPECT_FALSE(main().getProgramPage().isInterestedInFileDrag({p1.getFullPathName()}));

    // Consecutive slots from the row under the drop, in the order dropped.
    const auto row5 = pane.getLocalPoint(&libraryList().getTable(), libraryList().getTable().getCellPosition(2, 5, true).getCentre());
    // Dropped at row 5, the library file takes no slot, so ONE and TWO go to 5 and 6; BAD is
    // refused with one message box yet still uses up slot 7, and FOUR lands in 8.
    pane.filesDropped({p1.getFullPathName(), library.getFullPathName(), p2.getFullPathName(), p3.getFullPathName(),
                       p4.getFullPathName()},
                      row5.x, row5.y);
    EXPECT_EQ(nameOf(5), "ONE");
    EXPECT_EQ(nameOf(6), "TWO");
    EXPECT_EQ(document().libraryProgram(7).state, 0) << "the refused file's slot stays";
    EXPECT_EQ(nameOf(8), "FOUR");
    EXPECT_EQ(messageBoxes(), (std::vector<juce::String>{"rusvel_read_error_invalid_program_file_format"}));
    // One undo removes only FOUR's import, leaving the earlier files in place.
    host.undoManager.undo();
    EXPECT_EQ(document().libraryProgram(8).state, 0) << "each file is one undo step";

    // Beside the rows: nothing is imported anywhere.
    pane.filesDropped({p1.getFullPathName(), p2.getFullPathName()}, pane.getWidth() + 5, row5.y);
    // Five pixels right of the pane and three left of it both count as beside the rows, so slots 0
    // and 1 stay empty.
    pane.filesDropped({p4.getFullPathName()}, -3, row5.y);
    EXPECT_EQ(document().libraryProgram(0).state, 0);
    EXPECT_EQ(document().libraryProgram(1).state, 0);

    // A file too short for a record is refused without reading past its end.
    pane.filesDropped({shortFile.getFullPathName()}, row5.x, row5.y);
    // The refusal repeats the invalid-format message as the latest box.
    EXPECT_EQ(messageBoxes().back(), "rusvel_read_error_invalid_program_file_format");

    // The last slots: files past the end go nowhere.
    libraryList().getTable().scrollToEnsureRowIsOnscreen(99);
    // Messages are pumped after scrolling so row 99's cell position is read from the scrolled
    // table.
    pumpMessages(10);
    const auto row99 = pane.getLocalPoint(&libraryList().getTable(), libraryList().getTable().getCellPosition(2, 99, true).getCentre());
    pane.filesDropped({p4.getFullPathName(), p1.getFullPathName()}, row99.x, row99.y);
    // Only one slot is left from row 99, so FOUR takes it and ONE is not imported.
    EXPECT_EQ(nameOf(99), "FOUR");

    // While a dialog of the module is open, no drop is taken.
    rv::ui::ScopedModalDialog dialog;
    // The dialog object lives to the end of the test, so the refusal is checked while it exists.
    EXPECT_FALSE(pane.isInterestedInFileDrag({p1.getFullPathName()}));
}

TEST_F(RusvelListsAndPages, UnitFilesDroppedOnASlotList)
{
    main().selectTab(3);
    auto& pane = *main().getUnitPage(rv::delFXModule)->unitPane;
    auto& table = unitList(rv::delFXModule).getTable();
    const auto first = writeFile("a.rusvelmk2unit", unitFixture("delfx"));
    const auto second = writeFile("b.RUSVELMK2UNIT", unitFixture("delfx"));
    EXPECT_TRUE(pane.isInterestedInFileDrag({second.getFullPathName()}));
    EXPECT_FALSE(pane.isInterestedInFileDrag({writeFile("p.rusvelmk2prog", {1}).getFullPathName()}));
    const auto row3 = pane.getLocalPoint(&table, table.getCellPosition(2, 3, true).getCentre());
    // Two unit files dropped at row 3 fill slots 3 and 4 as pending loads, and the selection moves
    // to the last slot filled.
    pane.filesDropped({first.getFullPathName(), second.getFullPathName()}, row3.x, row3.y);
    EXPECT_EQ(document().unitSlots.working.slot(rv::delFXModule, 3)->slotState, rv::loadPending);
    EXPECT_EQ(document().unitSlots.working.slot(rv::delFXModule, 4)->slotState, rv::loadPending);
    EXPECT_EQ(main().getUnitSelection(rv::delFXModule), (std::vector<int>{4}));

    // Below the last of the eight rows: no slot is targeted.
    pane.filesDropped({first.getFullPathName()}, row3.x, pane.getHeight() - 1 + 40);
    // A point 40 pixels below the pane and one a pixel past its right edge both miss every row, so
    // only slots 3 and 4 end up pending.
    pane.filesDropped({first.getFullPathName()}, pane.getWidth() + 1, row3.y);
    for (int s : {0, 1, 2, 5, 6, 7})
        EXPECT_NE(document().unitSlots.working.slot(rv::delFXModule, s)->slotState, rv::loadPending) << s;
}

TEST_F(RusvelListsAndPages, AUnitWithoutItsDataIsNotCopied)
{
    putUnit(rv::oscModule, 2, "osc", rv::oscOnDevice, 2);
    putUnit(rv::oscModule, 4, "osc", rv::loaded, 4);
    auto& controller = main().getUnitPage(rv::oscModule)->unitPane->listController;
    // Slot 2 holds only a device header, so copying it onto slot 6 is refused with a message,
    // leaves slot 6 empty and records no undo step.
    controller.copy({{6, 2}}, 6);
    EXPECT_EQ(document().unitSlots.working.slot(rv::oscModule, 6)->slotState, rv::emptySlot);
    EXPECT_EQ(messageBoxes(), (std::vector<juce::String>{"rusvel_error_copy_unit_without_data"}));
    EXPECT_FALSE(host.undoManager.canUndo());

    // A unit with its image is copied; onto its own slot a header-only unit only takes its moved form.
    controller.copy({{6, 4}}, 6);
    // Copied from loaded slot 4, slot 6 becomes loadedMoved and keeps device slot index 4.
    EXPECT_EQ(document().unitSlots.working.slot(rv::oscModule, 6)->slotState, rv::loadedMoved);
    EXPECT_EQ(document().unitSlots.working.slot(rv::oscModule, 6)->slotIndex, 4);
    // Copying header-only slot 2 onto itself needs no image: the unit just turns into
    // oscOnDeviceMoved.
    controller.copy({{2, 2}}, 2);
    EXPECT_EQ(document().unitSlots.working.slot(rv::oscModule, 2)->slotState, rv::oscOnDeviceMoved);
}

TEST_F(RusvelListsAndPages, ProgramPageButtonsAndSyncIndicator)
{
    auto& page = main().getProgramPage();
    // With the current program in state 1 both RECEIVE and SEND stay off and the label is expected
    // to read SYNCED.
    document().currentProgram().state = 1;
    refreshLists();
    EXPECT_FALSE(page.receiveButton.isEnabled());
    EXPECT_FALSE(page.sendButton.isEnabled());
    // A snapshot paints the page before its sync label's text and position are read.
    page.createComponentSnapshot(page.getLocalBounds());
    EXPECT_EQ(page.syncLabel.getText(), "SYNCED");
    EXPECT_EQ(page.syncLabel.getX(), 388);

    document().currentProgram().state = 2;
    refreshLists();
    EXPECT_TRUE(page.receiveButton.isEnabled());
    EXPECT_TRUE(page.sendButton.isEnabled());
    page.createComponentSnapshot(page.getLocalBounds());
    EXPECT_EQ(page.syncLabel.getText(), "UNSYNCED");

    // A pending unit load keeps SEND off: the program would refer to a unit the device lacks.
    putUnit(rv::revFXModule, 0, "revfx", rv::loadPending, -1);
    // putUnit writes the document directly, so the page's sync state is recomputed by hand before
    // SEND is checked.
    main().updateSyncState(rv::revFXModule);
    refreshLists();
    EXPECT_TRUE(page.receiveButton.isEnabled());
    EXPECT_FALSE(page.sendButton.isEnabled());
}

TEST_F(RusvelListsAndPages, UnitPageSendFollowsPendingChanges)
{
    auto& page = *main().getUnitPage(rv::oscModule);
    // Waiting for SEND to go off first makes sure the later enable comes from the import.
    ASSERT_TRUE(pumpUntil([&] { return !page.sendButton.isEnabled(); }));
    main().selectTab(1);
    // The file dialog is answered in advance, so the import button's click gets this file without
    // a real dialog opening.
    dialogs.answerFile(writeFile("imported.rusvelmk2unit", unitFixture("osc")));
    page.importButton.triggerClick();
    ASSERT_TRUE(pumpUntil([&] { return document().unitSlots.working.slot(rv::oscModule, 0)->slotState == rv::loadPending; }));
    EXPECT_TRUE(pumpUntil([&] { return page.sendButton.isEnabled(); }));

    // Sending it to the device brings the slot in step and SEND off again.
    connectToDevice();
    // After connecting to the simulated device, SEND uploads the pending slot; the slot turns
    // loaded and, once transfers finish, the device holds the fixture's image.
    page.sendButton.triggerClick();
    ASSERT_TRUE(pumpUntil([&] { return document().unitSlots.working.slot(rv::oscModule, 0)->slotState == rv::loaded; }));
    ASSERT_TRUE(waitForTransfers());
    EXPECT_EQ(device->getSlot(rv::oscModule, 0).image, unitFixture("osc"));
    EXPECT_TRUE(pumpUntil([&] { return !page.sendButton.isEnabled(); }));
    // An effect slot in state 2 is a moved header: that page is not in sync.
    putUnit(rv::modFXModule, 1, "modfx", rv::effectOnDeviceMoved, 3);
    // Only the modFX page loses allInSync; the osc page's flag is kept separately and stays set.
    main().updateSyncState(rv::modFXModule);
    EXPECT_FALSE(main().getUnitPage(rv::modFXModule)->allInSync.load());
    EXPECT_TRUE(page.allInSync.load());
}

TEST_F(RusvelListsAndPages, GlobalSettingsAreUndoStepsOfTheirOwn)
{
    auto& page = main().getGlobalPage();
    auto& global = *page.globalComponent;
    main().selectTab(5);
    // Items show a hexadecimal digit before their label: item 10 reads "A: 0dB" and item 15 of box
    // 11 "F: CH 16".
    EXPECT_EQ(global.getRowLabel(2).getText(), "INPUT GAIN");
    EXPECT_EQ(global.getComboBox(2).getItemText(6), "6: -6dB");
    EXPECT_EQ(global.getComboBox(2).getItemText(10), "A: 0dB");
    EXPECT_EQ(global.getComboBox(11).getItemText(15), "F: CH 16");
    EXPECT_FALSE(page.sendButton.isEnabled());

    const auto record = SimulatedRusvel::makeGlobal(0);
    std::copy(record.begin(), record.end(), document().globalRecord.begin());
    moduleHost().globalsSynced = true;
    // A program clear is performed as its own transaction first, so undo must stop between it and
    // each global choice that follows.
    host.undoManager.beginNewTransaction();
    host.undoManager.perform(new rv::program::ProgramClearAction(1));

    ASSERT_EQ(document().globalValue(2), 6) << "the default gain";
    // Combo ids are 200 plus the stored value: id 209 stores 9 and id 201 stores 1.
    global.getComboBox(2).setSelectedId(209, juce::sendNotificationSync);
    EXPECT_EQ(document().globalValue(2), 9);
    EXPECT_FALSE(moduleHost().globalsSynced);
    EXPECT_TRUE(page.sendButton.isEnabled()) << "a valid record that differs from the device";
    global.getComboBox(3).setSelectedId(201, juce::sendNotificationSync);
    EXPECT_EQ(document().globalValue(3), 1);

    host.undoManager.undo();
    EXPECT_EQ(document().globalValue(3), 0);
    EXPECT_EQ(document().globalValue(2), 9) << "the two choices are two steps";
    host.undoManager.undo();
    EXPECT_EQ(document().globalValue(2), 6);
    EXPECT_TRUE(host.undoManager.canUndo()) << "the edit before them is a step of its own";

    // Refreshing the boxes from the document makes no undo step.
    host.undoManager.clearUndoHistory();
    // Value 9 written to the document comes back on refresh as id 209 in box 11.
    document().setGlobalValue(11, 9);
    main().refreshGlobalView();
    EXPECT_EQ(global.getComboBox(11).getSelectedId(), 209);
    EXPECT_FALSE(host.undoManager.canUndo());
}

TEST_F(RusvelListsAndPages, DropIndicatorOfAMove)
{
    for (int slot = 0; slot < 3; ++slot)
        putProgram(slot, "X");
    refreshLists();
    auto& table = libraryList().getTable();
    table.scrollToEnsureRowIsOnscreen(99);
    table.dragOver = true;
    // Insert index 100, one past the last row, draws the bar on the last pixel line of row 99;
    // index 99 draws it on row 99's top line instead.
    table.insertIndex = 100;
    const auto image = table.createComponentSnapshot(table.getLocalBounds(), true, 1.0f);
    const auto bottomOf99 = table.getRowPosition(99, true).getBottom() - 1;
    EXPECT_EQ(image.getPixelAt(200, bottomOf99), juce::Colour(0xffdce442)) << "the bar under the last row";
    table.insertIndex = 99;
    const auto image2 = table.createComponentSnapshot(table.getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image2.getPixelAt(200, table.getRowPosition(99, true).getY()), juce::Colour(0xffdce442));
    EXPECT_NE(image2.getPixelAt(200, bottomOf99), juce::Colour(0xffdce442));
    // dragOver and insertIndex are reset so the table paints no bar after this test.
    table.dragOver = false;
    table.insertIndex = -1;
}
} // namespace tessary_test::rusvel
