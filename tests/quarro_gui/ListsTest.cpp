// The PROGRAM and GENERIC FX lists of the Quarro window: what their cells
// show, renames in the program list, user slots moved and copied with the X
// server's own pointer, unit files dropped on a slot, and Import Program,
// Export Program and Clear run through the window's commands.

#include "quarro_gui/QuarroWindowFixture.h"

#include "quarro/QuarroTestUnits.h"
#include "quarro/gui/QuarroTexts.h"
#include "rusvel_gui/FakePointer.h"

namespace tessary_editor::quarro::ui
{
// How a failed comparison shows a cell.
void PrintTo(const Quarro_ListCell& c, std::ostream* s)
{
    *s << "\"" << c.text << "\" " << std::hex << c.colour.getARGB();
}
} // namespace tessary_editor::quarro::ui

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using q::data::Quarro_UserGenericFXData;
using Cell = q::ui::Quarro_ListCell;

constexpr juce::uint32 white = 0xFFFFFFFF, grey = 0xFF808080, dim = 0xFF646464, yellow = 0xFFFFFF00,
                       red = 0xFFFF324A, numberColour = 0xFFDCE422;

Cell cell(const juce::String& text, juce::uint32 colour)
{
    return {text, juce::Colour(colour)};
}

// What one cell of a list shows.
struct CellCase
{
    int row, column;
    bool selected;
    Cell shown;
};

class QuarroLists : public QuarroWindow
{
protected:
    q::quarro_ui::Quarro_ProgramListView& programView() { return main->programPage->programPane->view; }
    q::quarro_ui::Quarro_UserGenericFXListView& userView() { return main->genericFXPage->userPane->view; }
    Quarro_UserGenericFXPaneComponent& userPane() { return *main->genericFXPage->userPane; }
    int undoSteps() { return history().getUndoDescriptions().size(); }

    // Slot `slot` holding a unit named `name` in `state`, with data when the state holds some.
    void putUnit(int slot, const char* name, int state, int deviceSlot = -1)
    {
        auto& record = container().userRecords[size_t(slot)];
        record = Quarro_UserGenericFXData();
        setHeaderIdentity(record, 0x41424344, uint32_t(0x10 + slot), 0x00010203, name);
        record.syncState = state;
        record.slot = deviceSlot;
        if (record.holdsLocalData())
            record.unitData = patternBlock(64);
    }
    juce::String unitNameOf(int slot) { return userView().cellText(container().userRecords[size_t(slot)], 2); }
    std::vector<juce::String> unitNames(std::initializer_list<int> slots)
    {
        std::vector<juce::String> names;
        for (int s : slots)
            names.push_back(unitNameOf(s));
        return names;
    }
    juce::String editNameOf(int n) { return q::texts::programNameText(host().programs[size_t(n)]); }

    void refreshLists()
    {
        q::data::notifyDataChanged();
        settle();
    }
    // The name cell of a program row, or null when the row has none.
    Quarro_ProgramListItemComponentWrapper* nameCell(int row)
    {
        return dynamic_cast<Quarro_ProgramListItemComponentWrapper*>(programList().table->getCellComponent(2, row));
    }
    // The centre of a cell on the screen, its row scrolled into view.
    juce::Point<int> cellOnScreen(Quarro_TableListComponent& list, int row, int column)
    {
        auto& table = *list.table;
        table.scrollToEnsureRowIsOnscreen(row);
        pumpMessages(10);
        return table.localPointToGlobal(table.getCellPosition(column, row, true).getCentre());
    }
    // The same point in the coordinates of `pane`.
    juce::Point<int> cellIn(juce::Component& pane, Quarro_TableListComponent& list, int row, int column)
    {
        auto& table = *list.table;
        table.scrollToEnsureRowIsOnscreen(row);
        pumpMessages(10);
        return pane.getLocalPoint(&table, table.getCellPosition(column, row, true).getCentre());
    }
    // Whether a cell as the table paints it has a pixel of exactly this colour.
    bool cellShows(Quarro_TableListComponent& list, int row, int column, juce::uint32 colour)
    {
        auto& table = *list.table;
        table.scrollToEnsureRowIsOnscreen(row);
        pumpMessages(10);
        const auto area = table.getCellPosition(column, row, true);
        const auto image = table.createComponentSnapshot(area, true, 1.0f);
        const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (pixels.getPixelColour(x, y).getARGB() == colour)
                    return true;
        return false;
    }

    juce::File writeFile(const juce::String& name, const Bytes& bytes)
    {
        const auto file = folder.getChildFile(name);
        file.replaceWithData(bytes.data(), bytes.size());
        return file;
    }
    Bytes bytesOfFile(const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData(block);
        return bytesOf(block);
    }
    // The messages of the message boxes shown so far.
    std::vector<juce::String> messageBoxes()
    {
        std::vector<juce::String> messages;
        for (const auto& r : dialogs.requests)
            if (r.kind == ScriptedDialogs::Kind::messageBox)
                messages.push_back(r.message);
        return messages;
    }
    size_t requestsOf(ScriptedDialogs::Kind kind)
    {
        return size_t(std::count_if(dialogs.requests.begin(), dialogs.requests.end(),
                                    [kind](const auto& r) { return r.kind == kind; }));
    }
    void run(int command)
    {
        main->commandTarget.invoke(command, false);
        settle();
    }
    // Rows selected as a click would: the list's model is told.
    void selectRows(Quarro_TableListComponent& list, const std::vector<int>& rows)
    {
        juce::SparseSet<int> set;
        for (int r : rows)
            set.addRange({r, r + 1});
        list.table->setSelectedRows(set);
        settle();
    }
    void selectProgramRows(const std::vector<int>& rows) { selectRows(programList(), rows); }

    FakePointer pointer;
};
} // namespace

TEST_F(QuarroLists, UserSlotCellsFollowTheSyncState)
{
    putUnit(0, "EMPTY", Quarro_UserGenericFXData::empty);
    putUnit(1, "CLEARING", Quarro_UserGenericFXData::clearPending);
    putUnit(2, "FROM FILE", Quarro_UserGenericFXData::loadPending);
    putUnit(3, "LOADED", Quarro_UserGenericFXData::loaded, 3);
    putUnit(4, "ON DEVICE", Quarro_UserGenericFXData::onDevice, 4);
    putUnit(5, "MOVED", Quarro_UserGenericFXData::loadedMovePending, 9);
    putUnit(6, "HEADER MOVED", Quarro_UserGenericFXData::movePending, 8);
    putUnit(7, "NO TARGET", Quarro_UserGenericFXData::onDevice, 7);
    q::put32(container().userRecords[7].header.data() + 4, 0);
    putUnit(8, "LIMITS", Quarro_UserGenericFXData::loaded, 8);
    q::put32(container().userRecords[8].header.data() + 8, 0x00020100);
    q::put32(container().userRecords[8].header.data() + 12, 0x00414243); // a zero developer byte first
    q::put32(container().userRecords[8].header.data() + 20, 0x007F647F);
    main->showPage(1);
    refreshLists();

    const std::vector<CellCase> cases{
        {0, 1, false, cell("1", dim)},
        {0, 1, true, cell("1", numberColour)},
        {49, 1, false, cell("50", dim)},
        {0, 2, false, cell("---", grey)},
        {0, 3, false, cell("---", grey)},
        {0, 4, false, cell("---", grey)},
        {0, 5, false, cell("---", grey)},
        {0, 6, false, cell("Synced", grey)},
        {1, 2, false, cell("---", grey)},
        {1, 6, false, cell("Local", grey)},
        {2, 2, false, cell("FROM FILE", white)},
        {2, 3, false, cell("ABCD", white)},
        {2, 4, false, cell("1.02-3", white)},
        {2, 5, false, cell("0.00-0", white)},
        {2, 6, false, cell("Local", white)},
        {3, 2, false, cell("LOADED", white)},
        {3, 3, false, cell("ABCD", white)},
        {3, 6, false, cell("Synced", white)},
        {4, 2, false, cell("ON DEVICE", grey)},
        {4, 3, false, cell("ABCD", grey)},
        {4, 6, false, cell("Synced", grey)},
        // A moved loaded unit: all white but its developer.
        {5, 2, false, cell("MOVED", white)},
        {5, 3, false, cell("ABCD", grey)},
        {5, 4, false, cell("1.02-3", white)},
        {5, 6, false, cell("Local", white)},
        {6, 2, false, cell("HEADER MOVED", grey)},
        {6, 6, false, cell("Local", grey)},
        {7, 2, false, cell("", grey)},
        {7, 4, false, cell("", grey)},
        {7, 6, false, cell("Synced", grey)},
        {8, 3, false, cell("", white)},
        {8, 4, false, cell("99.99-99", white)},
        {8, 5, false, cell("2.01-0", white)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userView().cellFor(c.row, c.column, c.selected), c.shown) << "row " << c.row << ", column " << c.column;

    const juce::StringArray columns{"SLOT", "NAME", "DEVELOPER", "VERSION", "API", "SYNCED"};
    auto& header = userList().table->getHeader();
    ASSERT_EQ(header.getNumColumns(true), 6);
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(header.getColumnName(id), juce::translate(columns[id - 1])) << id;

    // The table paints what the view says.
    EXPECT_TRUE(cellShows(userList(), 2, 2, white));
    EXPECT_TRUE(cellShows(userList(), 4, 2, grey));
    EXPECT_FALSE(cellShows(userList(), 4, 2, white));
}

TEST_F(QuarroLists, UserSlotsMoveAndCopyByDragAsOneUndoStepEach)
{
    ASSERT_TRUE(pointer.isAvailable());
    putUnit(0, "ALPHA", Quarro_UserGenericFXData::onDevice, 0);
    putUnit(1, "BRAVO", Quarro_UserGenericFXData::loaded, 1);
    putUnit(2, "CHARLIE", Quarro_UserGenericFXData::loadPending);
    main->showPage(1);
    refreshLists();
    history().clearUndoHistory();
    auto& list = userList();

    // Move: ALPHA dragged by its row to the gap under CHARLIE.
    pointer.drag(list, cellOnScreen(list, 0, 2), cellOnScreen(list, 2, 2) + juce::Point<int>(0, 8), false);
    settle();
    EXPECT_EQ(unitNames({0, 1, 2, 3}), (std::vector<juce::String>{"BRAVO", "CHARLIE", "ALPHA", "---"}));
    const auto& slots = container().userRecords;
    EXPECT_EQ(slots[0].syncState, Quarro_UserGenericFXData::loadedMovePending);
    EXPECT_EQ(slots[1].syncState, Quarro_UserGenericFXData::loadPending);
    EXPECT_EQ(slots[2].syncState, Quarro_UserGenericFXData::movePending);
    EXPECT_EQ(slots[2].slot, 0) << "the device slot it came from";
    EXPECT_EQ(list.getSelectedRowList(), std::vector<int>{2}) << "the moved row stays selected";
    EXPECT_EQ(q::ui::Quarro_SelectedUserGenericFXStatus::getInstance()->getSelection(), std::vector<int32_t>{2});
    EXPECT_EQ(undoSteps(), 1);

    // Copy: rows 0 and 1 dragged onto row 6 with Option held.
    selectRows(list, {0, 1});
    pointer.drag(list, cellOnScreen(list, 1, 2), cellOnScreen(list, 6, 2), true);
    settle();
    EXPECT_EQ(unitNames({0, 1, 6, 7, 8}),
              (std::vector<juce::String>{"BRAVO", "CHARLIE", "BRAVO", "CHARLIE", "---"}));
    EXPECT_EQ(slots[6].syncState, Quarro_UserGenericFXData::loadedMovePending);
    EXPECT_EQ(bytesOf(slots[7].unitData), bytesOf(slots[1].unitData));
    EXPECT_EQ(list.getSelectedRowList(), (std::vector<int>{6, 7}));
    EXPECT_EQ(undoSteps(), 2);

    // One undo per drop.
    history().undo();
    settle();
    EXPECT_EQ(unitNames({0, 1, 2, 6, 7}), (std::vector<juce::String>{"BRAVO", "CHARLIE", "ALPHA", "---", "---"}));
    history().undo();
    settle();
    EXPECT_EQ(unitNames({0, 1, 2}), (std::vector<juce::String>{"ALPHA", "BRAVO", "CHARLIE"}));
    EXPECT_EQ(slots[0].syncState, Quarro_UserGenericFXData::onDevice);
    EXPECT_FALSE(history().canUndo());
}

TEST_F(QuarroLists, UnitFilesDroppedOnASlot)
{
    main->showPage(1);
    refreshLists();
    history().clearUndoHistory();
    auto& pane = userPane();
    const auto grit = makeUnit();
    const auto unit = writeFile("grit.qvrounit", grit).getFullPathName();
    const auto other = writeFile("OTHER.QVROUNIT", makeUnit(UnitSpec().named("OTHER"))).getFullPathName();
    const auto text = writeFile("notes.txt", {'x'}).getFullPathName();
    const auto broken = writeFile("broken.qvrounit", Bytes(300, 0x11)).getFullPathName();

    EXPECT_TRUE(pane.isInterestedInFileDrag({other}));
    EXPECT_TRUE(pane.isInterestedInFileDrag({text, unit}));
    EXPECT_FALSE(pane.isInterestedInFileDrag({text}));
    EXPECT_FALSE(pane.isInterestedInFileDrag({}));

    // One file on row 10: slot 10 waits for its load, one undo step.
    auto at = cellIn(pane, userList(), 10, 2);
    pane.filesDropped({unit}, at.x, at.y);
    settle();
    const auto& slots = container().userRecords;
    EXPECT_EQ(slots[10].syncState, Quarro_UserGenericFXData::loadPending);
    EXPECT_EQ(slots[10].slot, -1);
    EXPECT_EQ(bytesOf(slots[10].unitData), grit);
    EXPECT_EQ(unitNameOf(10), "GRIT");
    EXPECT_EQ(undoSteps(), 1);

    // Several unit files: only the first is loaded.
    at = cellIn(pane, userList(), 20, 2);
    pane.filesDropped({other, unit, unit}, at.x, at.y);
    settle();
    EXPECT_EQ(unitNames({20, 21, 22}), (std::vector<juce::String>{"OTHER", "---", "---"}));

    // A file of another kind first: the unit file goes one slot further.
    at = cellIn(pane, userList(), 30, 2);
    pane.filesDropped({text, unit}, at.x, at.y);
    settle();
    EXPECT_EQ(unitNames({30, 31}), (std::vector<juce::String>{"---", "GRIT"}));
    EXPECT_EQ(undoSteps(), 3);

    // On the last row that slot would be the 51st: nothing; nor below the
    // last row or beside the list.
    at = cellIn(pane, userList(), 49, 2);
    pane.filesDropped({text, unit}, at.x, at.y);
    pane.filesDropped({unit}, at.x, at.y + 3 * userList().table->getRowHeight());
    pane.filesDropped({unit}, userList().getRight() + 5, at.y);
    settle();
    EXPECT_EQ(undoSteps(), 3);
    EXPECT_EQ(slots[49].syncState, Quarro_UserGenericFXData::empty);

    // A file that is no unit is refused with its reason, and changes nothing.
    const auto shown = messageBoxes().size();
    pane.filesDropped({broken}, at.x, at.y);
    settle();
    EXPECT_EQ(messageBoxes().size(), shown + 1);
    EXPECT_EQ(undoSteps(), 3);
    EXPECT_EQ(slots[49].syncState, Quarro_UserGenericFXData::empty);

    history().undo();
    settle();
    EXPECT_EQ(unitNameOf(31), "---");
}

TEST_F(QuarroLists, ProgramCellsShowSavedEditingAndLocal)
{
    storeProgram(0, "SAVED");
    storeProgram(1, "EDITED SAVED");
    host().programs[1].body[100] ^= 0x01;
    storeProgram(2, "LOCAL", Quarro_ProgramData::notOnDevice);
    storeProgram(3, "EDITED LOCAL", Quarro_ProgramData::notOnDevice);
    host().programs[3].body[100] ^= 0x01;
    for (auto* record : {&container().programs[4], &host().programs[4]})
    {
        record->body.fill(0);
        record->state = Quarro_ProgramData::invalid;
    }
    // FX2 needs a unit no slot holds and is on; FX3 needs one and is off.
    storeProgram(5, "UNITS");
    for (auto* record : {&container().programs[5], &host().programs[5]})
    {
        setSlotIdentity(record->slotBytes(1), 0x41424344, 0x99, 0x00010000, "MISSING");
        record->slotBytes(1)[q::slot::flags] |= q::slot::fxOn;
        setSlotIdentity(record->slotBytes(2), 0x41424344, 0x98, 0x00010000, "SWITCHED OFF");
        q::data::updateProgramFXStatus(*record);
    }
    storeProgram(6, "ABCDEFGHIJKLMNOP");
    refreshLists();

    const std::vector<CellCase> cases{
        {0, 1, false, cell("1", dim)},
        {0, 1, true, cell("1", numberColour)},
        {199, 1, false, cell("200", dim)},
        {0, 2, false, cell("", 0)}, // the label shows the name
        {0, 3, false, cell("TYPE", white)},
        {0, 4, false, cell("TYPE", dim)}, // switched off
        {0, 7, false, cell("SERIAL", white)},
        {0, 8, false, cell("Saved", white)},
        {1, 3, false, cell("TYPE", yellow)},
        {1, 7, false, cell("SERPAR", yellow)},
        {1, 8, false, cell("Editing", yellow)},
        {2, 3, false, cell("TYPE", white)},
        {2, 8, false, cell("Local", red)},
        {3, 3, false, cell("TYPE", yellow)},
        {3, 8, false, cell("Editing", red)},
        {4, 1, false, cell("5", dim)},
        {4, 2, false, cell("---", grey)},
        {4, 3, false, cell("---", grey)},
        {4, 7, false, cell("---", grey)},
        {4, 8, false, cell("---", grey)},
        {5, 4, false, cell("MISSING", red)},
        {5, 5, false, cell("SWITCHED OFF", dim)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(programView().cellFor(c.row, c.column, c.selected), c.shown)
            << "row " << c.row << ", column " << c.column;

    // Names are labels, white while the edit copy equals the stored image;
    // an invalid slot has none.
    ASSERT_NE(nameCell(0), nullptr);
    EXPECT_EQ(nameCell(0)->label.getText(), "SAVED");
    EXPECT_TRUE(nameCell(0)->label.editUnchanged);
    ASSERT_NE(nameCell(1), nullptr);
    EXPECT_FALSE(nameCell(1)->label.editUnchanged);
    EXPECT_EQ(nameCell(4), nullptr);
    ASSERT_NE(nameCell(6), nullptr);
    EXPECT_EQ(nameCell(6)->label.getText(), "ABCDEFGHIJKLMNOP");

    // The table paints what the view says.
    EXPECT_TRUE(cellShows(programList(), 2, 8, red));
    EXPECT_TRUE(cellShows(programList(), 0, 8, white));
    EXPECT_TRUE(cellShows(programList(), 1, 8, yellow));
    EXPECT_TRUE(cellShows(programList(), 1, 2, yellow)) << "the label of an edited program";
    EXPECT_TRUE(cellShows(programList(), 0, 2, white));
}

TEST_F(QuarroLists, RenamingAProgramInTheList)
{
    storeProgram(2, "OLD");
    storeProgram(3, "OTHER");
    refreshLists();
    selectProgramRows({2});
    ASSERT_EQ(host().currentProgramIndex, 2);
    // The label as the list has it now: every refresh may hand the cell a new one.
    const auto label = [&]() -> Quarro_ProgramListItemLabel&
    {
        auto* wrapper = nameCell(2);
        EXPECT_NE(wrapper, nullptr);
        return wrapper->label;
    };
    ASSERT_NE(nameCell(2), nullptr);
    EXPECT_EQ(label().getText(), "OLD");

    struct Case
    {
        juce::String typed, name;
        bool undoStep;
    };
    const std::vector<Case> cases{
        {"NEW!NAME", "NEW NAME", true},
        {"!!!", "NEW NAME", false},
        {"", "NEW NAME", false},
        {"NEW NAME", "NEW NAME", false},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        history().clearUndoHistory();
        label().setText(c.typed, juce::sendNotificationSync);
        settle();
        EXPECT_EQ(editNameOf(2), c.name);
        EXPECT_EQ(history().canUndo(), c.undoStep);
    }
    // A refused name puts the old one back in the label.
    label().setText("***", juce::sendNotificationSync);
    EXPECT_EQ(label().getText(), "ABCDEFGHIJKLMNOP");

    // The edit copy is renamed, the stored program not: the row is being edited.
    EXPECT_EQ(nameOf(2), "OLD");
    refreshLists();
    EXPECT_EQ(programView().cellFor(2, 8, false), cell("Editing", yellow));
    EXPECT_FALSE(label().editUnchanged);

    // Undo and redo give back the names exactly.
    history().clearUndoHistory();
    label().setText("FRESH", juce::sendNotificationSync);
    history().undo();
    EXPECT_EQ(editNameOf(2), "ABCDEFGHIJKLMNOP");
    history().redo();
    EXPECT_EQ(editNameOf(2), "FRESH");

    // With two rows selected nothing is renamed.
    selectProgramRows({2, 3});
    refreshLists();
    label().setText("TWO ROWS", juce::sendNotificationSync);
    EXPECT_EQ(editNameOf(2), "FRESH");
}

TEST_F(QuarroLists, ImportProgramTakesTheLowestSelectedRowOrTheFirstEmptySlot)
{
    storeProgram(5, "OLD FIVE");
    storeProgram(9, "NINE");
    refreshLists();
    selectProgramRows({5});
    selectProgramRows({5, 9});
    device->clearReceived();
    history().clearUndoHistory();

    // A file of 600 bytes whose version bytes carry high bits: its first 504 bytes go into row 5.
    auto bytes = SimulatedQuarro::makeProgramImage("IMPORTED", 1);
    const Bytes version{0x00, 0x80, 0x81, 0x00};
    std::copy(version.begin(), version.end(), bytes.begin() + 4);
    const Bytes image = bytes;
    bytes.resize(600, 0xEE);
    dialogs.answerFile(writeFile("in.qvroprog", bytes));
    run(Target::importProgram);
    ASSERT_EQ(requestsOf(ScriptedDialogs::Kind::openFile), 1u);
    const auto& chooser = dialogs.requests.back();
    EXPECT_EQ(chooser.title, juce::translate("rusvel_menu_file_import_program"));
    EXPECT_EQ(chooser.message, "*.qvroprog;");
    EXPECT_EQ(chooser.initialLocation, juce::File::getSpecialLocation(juce::File::userHomeDirectory));
    EXPECT_EQ(imageOf(container().programs[5]), image);
    EXPECT_EQ(imageOf(host().programs[5]), image);
    EXPECT_EQ(container().programs[5].state, Quarro_ProgramData::notOnDevice);
    EXPECT_EQ(nameOf(9), "NINE");
    EXPECT_EQ(programList().getSelectedRowList(), std::vector<int>{5});
    // Selecting the row tells nobody: the device is not switched to it.
    EXPECT_TRUE(shortMessagesSent().empty());
    EXPECT_EQ(undoSteps(), 1);
    history().undo();
    settle();
    EXPECT_EQ(nameOf(5), "OLD FIVE");
    // What the device held is no longer known to be there.
    EXPECT_EQ(container().programs[5].state, Quarro_ProgramData::notOnDevice);
    EXPECT_FALSE(history().canUndo());

    // Without a selected row, the first empty slot.
    for (int n : {40, 41})
        container().programs[size_t(n)].state = host().programs[size_t(n)].state = Quarro_ProgramData::invalid;
    programList().table->deselectAllRows();
    settle();
    dialogs.answerFile(writeFile("in.qvroprog", bytes));
    run(Target::importProgram);
    EXPECT_EQ(imageOf(container().programs[40]), image);
    EXPECT_EQ(container().programs[41].state, Quarro_ProgramData::invalid);
    EXPECT_TRUE(messageBoxes().empty());
    // The current program stays, and the list shows it selected again once it follows the data.
    EXPECT_EQ(host().currentProgramIndex, 5);
    EXPECT_EQ(programList().getSelectedRowList(), std::vector<int>{5});
    EXPECT_TRUE(shortMessagesSent().empty());

    // Refused files and a full document change nothing.
    programList().table->deselectAllRows();
    container().programs[41].state = Quarro_ProgramData::notOnDevice;
    settle();
    history().clearUndoHistory();
    auto wrongVersion = image;
    wrongVersion[6] = 0x02;
    struct Refusal
    {
        Bytes file;
        const char* key;
    };
    const std::vector<Refusal> refusals{
        {wrongVersion, "rusvel_read_error_invalid_program_file_format"},
        {Bytes(image.begin(), image.begin() + 100), "rusvel_read_error_invalid_program_file_format"},
        {image, "rusvel_read_error_failed_to_find_free_program_slot"},
    };
    for (const auto& r : refusals)
    {
        dialogs.answerFile(writeFile("refused.qvroprog", r.file));
        run(Target::importProgram);
        ASSERT_FALSE(messageBoxes().empty());
        EXPECT_EQ(messageBoxes().back(), juce::translate(r.key));
    }
    EXPECT_EQ(messageBoxes().size(), refusals.size());
    EXPECT_FALSE(history().canUndo());
    EXPECT_TRUE(programList().getSelectedRowList().empty());

    // Cancel at the chooser: nothing.
    run(Target::importProgram);
    EXPECT_FALSE(history().canUndo());
}

TEST_F(QuarroLists, ExportProgramWritesEachSelectedProgramToAFileOfItsOwn)
{
    storeProgram(3, "THREE");
    for (auto* record : {&container().programs[4], &host().programs[4]})
        record->state = Quarro_ProgramData::invalid;
    storeProgram(6, "SIX");
    host().programs[6].body[100] ^= 0x01; // an edit not yet sent
    storeProgram(8, "EIGHT", Quarro_ProgramData::notOnDevice);
    refreshLists();

    // Three rows, one of them empty: two save dialogs, the edit copies' images.
    selectProgramRows({3});
    selectProgramRows({3, 4, 8});
    const auto three = folder.getChildFile("three.qvroprog");
    const auto eight = folder.getChildFile("eight.qvroprog");
    eight.replaceWithText("an older file");
    dialogs.answerFile(three);
    dialogs.answerFile(eight);
    run(Target::exportProgram);
    EXPECT_EQ(requestsOf(ScriptedDialogs::Kind::saveFile), 2u);
    EXPECT_EQ(dialogs.requests.back().title, juce::translate("rusvel_menu_file_export_program"));
    EXPECT_EQ(dialogs.requests.back().message, "*.qvroprog;");
    EXPECT_EQ(bytesOfFile(three), imageOf(host().programs[3]));
    EXPECT_EQ(bytesOfFile(eight), imageOf(host().programs[8]));

    // A written program edited since: asked first; No skips only that one.
    dialogs.requests.clear();
    selectProgramRows({6, 8});
    const auto six = folder.getChildFile("six.qvroprog");
    dialogs.answerButton(answerNo);
    dialogs.answerFile(eight);
    run(Target::exportProgram);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].kind, ScriptedDialogs::Kind::yesNo);
    EXPECT_EQ(dialogs.requests[0].message, juce::translate("quarro_confirm_save_not_synced"));
    EXPECT_EQ(dialogs.requests[1].kind, ScriptedDialogs::Kind::saveFile);
    EXPECT_FALSE(six.exists());

    // Yes: the file holds the unsent edit.
    selectProgramRows({6});
    dialogs.answerButton(answerYes);
    dialogs.answerFile(six);
    run(Target::exportProgram);
    EXPECT_EQ(bytesOfFile(six), imageOf(host().programs[6]));
    EXPECT_NE(bytesOfFile(six), imageOf(container().programs[6]));
    EXPECT_TRUE(messageBoxes().empty());

    // Only from the PROGRAM page.
    dialogs.requests.clear();
    main->showPage(1);
    run(Target::exportProgram);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(QuarroLists, ClearEmptiesTheSelectedRowsAsOneStep)
{
    for (int n = 10; n < 15; ++n)
        storeProgram(n, ("P" + std::to_string(n)).c_str());
    refreshLists();
    selectProgramRows({10});
    selectProgramRows({10, 11, 12, 13, 14});
    history().clearUndoHistory();
    run(Target::clear);
    const Bytes defaults(q::data::getDefaultProgramImage().begin(), q::data::getDefaultProgramImage().end());
    for (int n = 10; n < 15; ++n)
    {
        EXPECT_EQ(container().programs[size_t(n)].state, Quarro_ProgramData::notOnDevice) << n;
        EXPECT_EQ(imageOf(container().programs[size_t(n)]), defaults) << n;
        EXPECT_EQ(imageOf(host().programs[size_t(n)]), defaults) << n;
    }
    EXPECT_EQ(undoSteps(), 1);
    history().undo();
    settle();
    for (int n = 10; n < 15; ++n)
        EXPECT_EQ(nameOf(n), "P" + juce::String(n));

    // On the GENERIC FX page the selected slots wait to be cleared on the device.
    putUnit(3, "LOADED", Quarro_UserGenericFXData::loaded, 3);
    putUnit(4, "ON DEVICE", Quarro_UserGenericFXData::onDevice, 4);
    putUnit(5, "KEPT", Quarro_UserGenericFXData::loaded, 5);
    main->showPage(1);
    refreshLists();
    selectRows(userList(), {3, 4});
    history().clearUndoHistory();
    run(Target::clear);
    for (int s : {3, 4})
    {
        const auto& record = container().userRecords[size_t(s)];
        EXPECT_EQ(record.syncState, Quarro_UserGenericFXData::clearPending) << s;
        EXPECT_EQ(record.unitData.getSize(), 0u) << s;
        EXPECT_EQ(record.slot, -1) << s;
    }
    EXPECT_EQ(unitNameOf(5), "KEPT");
    EXPECT_EQ(undoSteps(), 1);
    history().undo();
    settle();
    EXPECT_EQ(unitNames({3, 4}), (std::vector<juce::String>{"LOADED", "ON DEVICE"}));

    // The GLOBAL page has nothing to clear.
    main->showPage(2);
    history().clearUndoHistory();
    run(Target::clear);
    EXPECT_FALSE(history().canUndo());
}
} // namespace tessary_test::quarro
