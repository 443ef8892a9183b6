// The Quarro window as the application shows it: its main component on a
// window, the module's MIDI on the virtual service with the simulated Quarro.

#include "quarro_gui/QuarroWindowFixture.h"

#include "base/Message4Param.h"
#include "quarro/QuarroTestUnits.h"
#include "quarro/core/FileProxy.h"
#include "quarro/core/QuarroUndoActions.h"
#include "quarro/gui/QuarroApplicationServices.h"
#include "quarro/gui/Quarro_MainComponent.h"

#include <map>
#include <sys/stat.h>

namespace tessary_test::quarro
{
namespace
{
// Builds drag details from a description and a source component, with the position left at zero.
juce::DragAndDropTarget::SourceDetails dropOf(const juce::var& description, juce::Component* source)
{
    return {description, source, {}};
}
} // namespace

// Checks the pure drag helpers: reordering for an insert, copy targets near the end of a list,
// matching drag descriptions, and filtering dragged rows.
TEST(QuarroDragTables, OrdersTargetsAndDescriptions)
{
    namespace ui = q::ui;
    // The identity order 0..199, which every move below is expected against.
    std::list<int> order;
    for (int i = 0; i < 200; ++i)
        order.push_back(i);
    struct Move
    {
        int insert;
        std::vector<int> rows;
        std::vector<int> head; // the first entries of the new order
        std::vector<int> positions;
    };
    // Each entry gives the insert index, the dragged rows, the expected first entries and the
    // expected new positions of the moved rows. For example, rows 3 and 4 dropped before row 10
    // end at positions 8 and 9, because both rows came from above it. Inserting row 5 at 5 or 6
    // leaves the order unchanged.
    const std::vector<Move> moves{
        {200, {0, 1}, {2, 3, 4}, {198, 199}},
        {0, {5}, {5, 0, 1, 2, 3, 4, 6}, {0}},
        {5, {5}, {0, 1, 2, 3, 4, 5, 6}, {5}},
        {6, {5}, {0, 1, 2, 3, 4, 5, 6}, {5}},
        {10, {3, 4}, {0, 1, 2, 5, 6, 7, 8, 9, 3, 4, 10}, {8, 9}},
    };
    for (const auto& m : moves)
    {
        // A fresh helper is made over the same list for each move, and each move's expectation
        // starts from the unchanged identity order.
        ui::Quarro_DragInsertOrder insert(&order);
        const auto& result = insert.computeOrder(m.insert, m.rows);
        ASSERT_EQ(result.size(), 200u);
        EXPECT_EQ(std::vector<int>(result.begin(), result.begin() + long(m.head.size())), m.head) << m.insert;
        EXPECT_EQ(insert.movedRowPositions, m.positions) << m.insert;
        // Inserting at 200 appends rows 0 and 1 at the end, so the last entry is 1.
        if (m.insert == 200)
        {
            EXPECT_EQ(result.back(), 1);
        }
    }

    ui::Quarro_DragCopyTarget copy(200);
    // A block of three copied to 198 in 200 entries is shifted back to 197..199 so that it ends on
    // the last index; with 50 slots, two rows copied to 49 land on 48 and 49.
    EXPECT_EQ(copy.computeTargets(198, {10, 11, 12}), (std::map<int, int>{{197, 10}, {198, 11}, {199, 12}}));
    ui::Quarro_DragCopyTarget slots(50);
    EXPECT_EQ(slots.computeTargets(49, {47, 48}), (std::map<int, int>{{48, 47}, {49, 48}}));

    struct Description
    {
        juce::var value;
        bool program;
        bool user;
    };
    auto list = [](std::initializer_list<juce::var> items) { return juce::var(juce::Array<juce::var>(items)); };
    // Only an array of the exact, case-matching id followed by an array of rows matches. A
    // lowercase id, a missing rows array, a scalar instead of the array, or a bare string all
    // fail.
    const std::vector<Description> descriptions{
        {list({"ProgramListDragItem", list({3, 4})}), true, false},
        {list({"UserListDragItem", list({0})}), false, true},
        {list({"programlistdragitem", list({3})}), false, false},
        {list({"ProgramListDragItem"}), false, false},
        {list({"ProgramListDragItem", 3}), false, false},
        {juce::var("ProgramListDragItem"), false, false},
    };
    for (const auto& d : descriptions)
    {
        EXPECT_EQ(ui::isDragDescriptionOf("ProgramListDragItem", d.value), d.program) << juce::JSON::toString(d.value);
        EXPECT_EQ(ui::isDragDescriptionOf("UserListDragItem", d.value), d.user) << juce::JSON::toString(d.value);
    }
    // Parsing keeps the rows in the order given, 7 then 2.
    ui::Quarro_UserListDragItem parsed(list({"ProgramListDragItem", list({7, 2})}));
    EXPECT_EQ(parsed.dragId, "ProgramListDragItem");
    EXPECT_EQ(parsed.rows, (std::vector<int>{7, 2}));
    // A description that is not an array gives no rows.
    EXPECT_TRUE(ui::Quarro_UserListDragItem(juce::var(5)).rows.empty());
    // With a limit of 200, -1 and 200 are dropped, and the repeated 3 is kept once. The first-seen
    // order 3, 199 is left.
    EXPECT_EQ(ui::checkedDragRows({-1, 3, 200, 3, 199}, 200), (std::vector<int>{3, 199}));
}

TEST(QuarroResultTexts, EveryCodeIsBoundedBeforeItPicksAText)
{
    // Known codes map to their keys and 0 maps to empty. Codes between the known ones, beyond
    // them, negative codes and the int extremes all fall to midi_unknown_error.
    const std::vector<std::pair<int, const char*>> table{
        {0, ""},
        {4, "midi_timeout"},
        {5, "rusvel_read_error_failed_to_parse_user_unit_data_genericfx"},
        {9, "rusvel_read_error_different_target_device"},
        {15, "quarro_read_error_failed_to_unit_parameters_genericfx"},
        {16, "midi_unknown_error"},
        {20, "midi_unknown_error"},
        {21, "quarro_read_error_failed_to_user_unit_data_genericfx"},
        {34, "rusvel_read_error_not_existed_program_data_in_list"},
        {1, "midi_unknown_error"},
        {3, "midi_unknown_error"},
        {35, "midi_unknown_error"},
        {-1, "midi_unknown_error"},
        {std::numeric_limits<int>::min(), "midi_unknown_error"},
        {std::numeric_limits<int>::max(), "midi_unknown_error"},
    };
    for (const auto& [code, key] : table)
        EXPECT_EQ(Quarro_MainComponent::resultMessageKey(code), key) << code;
}

TEST_F(QuarroWindow, CommandEnableMatrix)
{
    // Commands enabled in each state; the rest must be disabled.
    struct Row
    {
        // Each row holds a label for failure output, the setup to run after the reset, and the
        // exact set of enabled command ids.
        const char* state;
        std::function<void()> make;
        std::set<int> enabled;
    };
    // The commands enabled in every row except the one with the About panel.
    const std::set<int> always{Target::selectDevice, Target::newDocument, Target::openDocument, Target::saveDocument,
                               Target::saveDocumentAs, Target::quit, Target::preferences, Target::about};
    auto with = [&](std::initializer_list<int> more)
    {
        auto s = always;
        s.insert(more);
        return s;
    };
    const std::vector<Row> rows{
        {"no ports, nothing current", [&] { application.input.clear(); }, with({Target::importUserUnit})},
        {"manual ports without names",
         [&]
         {
             // Manual port setting with no port names, plus a current program, which enables the
             // program file commands and Clear.
             application.preferences.midiPortManualSetting = true;
             selectProgram(3);
         },
         with({Target::importProgram, Target::exportProgram, Target::importUserUnit, Target::clear})},
        {"manual ports named, no device",
         [&]
         {
             application.input.clear();
             application.preferences.midiPortManualSetting = true;
             application.preferences.midiInPortName = "A";
             application.preferences.midiOutPortName = "B";
         },
         with({Target::importUserUnit, Target::receiveAllData, Target::receiveAllPrograms, Target::writeAllPrograms})},
        {"program page, a current program, all in sync",
         [&]
         {
             // All 200 programs are stored and in step, so nothing is left to write.
             for (int n = 0; n < 200; ++n)
                 storeProgram(n, "SYNCED");
             programList().table->selectRow(3);
         },
         with({Target::importProgram, Target::exportProgram, Target::importUserUnit, Target::clear,
               Target::receiveAllData, Target::receivePrograms, Target::receiveAllPrograms})},
        {"program page, an edited current program",
         [&]
         {
             for (int n = 0; n < 200; ++n)
                 storeProgram(n, "SYNCED");
             programList().table->selectRow(3);
             pumpMessages(50);
             // One edit to the current program adds Undo and the write commands.
             editor().setRouting(4, 3, 0);
         },
         with({Target::importProgram, Target::exportProgram, Target::importUserUnit, Target::clear, Target::undo,
               Target::receiveAllData, Target::receivePrograms, Target::writePrograms, Target::receiveAllPrograms,
               Target::writeAllPrograms})},
        {"edited program while a unit slot waits",
         [&]
         {
             // No program is stored and no edit made in this row. User slot 7 is set to
             // loadPending, and listeners are told before the commands are read.
             programList().table->selectRow(3);
             container().userRecords[7].syncState = q::data::Quarro_UserGenericFXData::loadPending;
             q::data::notifyDataChanged();
         },
         with({Target::importProgram, Target::exportProgram, Target::importUserUnit, Target::clear,
               Target::receiveAllData, Target::receivePrograms, Target::receiveAllPrograms})},
        {"generic fx page with a waiting slot",
         [&]
         {
             // A slot in loadedMovePending on the generic FX page enables user-unit export,
             // receive and send.
             container().userRecords[7].syncState = q::data::Quarro_UserGenericFXData::loadedMovePending;
             q::data::notifyDataChanged();
             main->showPage(1);
         },
         with({Target::importUserUnit, Target::exportUserUnit, Target::receiveAllData, Target::receiveUserUnit,
               Target::sendUserUnit})},
        {"global page, globals received and edited",
         [&]
         {
             // rawGlobals get non-zero bytes at offsets 0 and 28. With globalsInSync false,
             // writeGlobals is enabled; with it true, as in the next row, it is not.
             std::memcpy(container().rawGlobals.data(), "GLOB", 4);
             std::memcpy(container().rawGlobals.data() + 28, "GLED", 4);
             host().globalsInSync = false;
             main->showPage(2);
         },
         with({Target::importUserUnit, Target::receiveAllData, Target::sendAllData, Target::receiveGlobals,
               Target::writeGlobals})},
        {"global page, globals in step",
         [&]
         {
             std::memcpy(container().rawGlobals.data(), "GLOB", 4);
             std::memcpy(container().rawGlobals.data() + 28, "GLED", 4);
             host().globalsInSync = true;
             main->showPage(2);
         },
         with({Target::importUserUnit, Target::receiveAllData, Target::sendAllData, Target::receiveGlobals})},
        {"FX editor open",
         [&]
         {
             programList().table->selectRow(3);
             pumpMessages(50);
             // With the FX editor open, the program file and user-unit commands are off, while
             // Clear and the program transfer commands stay on.
             main->openFXEditor();
         },
         with({Target::clear, Target::receiveAllData, Target::receivePrograms, Target::writePrograms,
               Target::receiveAllPrograms, Target::writeAllPrograms})},
        {"About shown", [&] { main->openAbout(); }, {Target::quit, Target::preferences}},
    };
    for (const auto& row : rows)
    {
        // Every row starts from the same state: data reset, no current program or selection,
        // editor and About closed, page 0, default preferences, the input port back, empty undo
        // history and zeroed globals.
        host().resetAllData();
        host().currentProgramIndex = q::noCurrentProgram;
        programList().table->deselectAllRows();
        main->closeFXEditor();
        if (main->aboutShown)
            main->closeAbout();
        main->showPage(0);
        application.preferences = {};
        application.input = "Quarro - MIDI OUT";
        history().clearUndoHistory();
        container().rawGlobals.fill(0);
        q::data::notifyDataChanged();
        pumpMessages(50);
        row.make();
        pumpMessages(100);
        // Every integer from selectDevice to about is checked, so any id in that range that is not
        // in the row's set must be disabled.
        for (int id = Target::selectDevice; id <= Target::about; ++id)
            EXPECT_EQ(isEnabled(id), row.enabled.count(id) == 1) << row.state << ": command " << id;
    }
}

TEST_F(QuarroWindow, MenusHoldTheirCommandsAndTheFileMenuEndsWithQuit)
{
    auto& commands = application.commands;
    // Commands are registered and the target set first, so menu items carry command info and
    // enabled states.
    commands.registerAllCommandsForTarget(&main->commandTarget);
    commands.setFirstCommandTarget(&main->commandTarget);
    q::Quarro_MenuBarModel menus;
    const juce::StringArray titles{"orlisk_menu_title_file", "orlisk_menu_title_edit",
                                   "orlisk_menu_title_communication", "orlisk_menu_title_help"};
    juce::StringArray translated;
    // Both sides go through translate, so the check holds whatever the translation table contains.
    for (const auto& title : titles)
        translated.add(juce::translate(title));
    EXPECT_EQ(menus.getMenuBarNames(), translated);

    // Command ids in menu order, 0 for a bar; with each item's enabled state.
    const auto itemsOf = [&](int index, std::map<int, bool>* enabled = nullptr)
    {
        std::vector<int> items;
        const auto menu = menus.getMenuForIndex(index, {});
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        {
            const auto& item = it.getItem();
            items.push_back(item.isSeparator ? 0 : item.itemID);
            if (enabled != nullptr && !item.isSeparator)
                (*enabled)[item.itemID] = item.isEnabled;
        }
        return items;
    };
    EXPECT_EQ(itemsOf(0), (std::vector<int>{Target::selectDevice, 0, Target::newDocument, Target::openDocument,
                                            Target::saveDocument, Target::saveDocumentAs, 0, Target::importProgram,
                                            Target::exportProgram, 0, Target::importUserUnit, Target::exportUserUnit,
                                            0, Target::quit}));
    EXPECT_EQ(itemsOf(1), (std::vector<int>{Target::undo, Target::redo, 0, Target::clear, 0, Target::preferences}));
    EXPECT_EQ(itemsOf(2), (std::vector<int>{Target::receiveAllData, Target::sendAllData, 0, Target::receivePrograms,
                                            Target::writePrograms, Target::receiveAllPrograms,
                                            Target::writeAllPrograms, 0, Target::receiveUserUnit,
                                            Target::sendUserUnit, 0, Target::receiveGlobals, Target::writeGlobals}));
    EXPECT_EQ(itemsOf(3), std::vector<int>{Target::about});
    // Indices outside 0..3 give empty menus.
    EXPECT_TRUE(itemsOf(4).empty());
    EXPECT_TRUE(itemsOf(-1).empty());

    // Quit, with its text and Ctrl+Q, stays enabled while the About panel
    // holds back every item but Preferences.
    main->openAbout();
    std::map<int, bool> enabled;
    // Gathers the enabled state of every item in all four menus while About is open.
    for (int index = 0; index < 4; ++index)
        itemsOf(index, &enabled);
    for (const auto& [id, on] : enabled)
        EXPECT_EQ(on, id == Target::quit || id == Target::preferences) << id;
    const auto* quit = commands.getCommandForID(Target::quit);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortName, juce::translate("orlisk_menu_file_quit"));
    ASSERT_EQ(quit->defaultKeypresses.size(), 1);
    EXPECT_EQ(quit->defaultKeypresses[0], juce::KeyPress('q', juce::ModifierKeys::commandModifier, 0));

    // Choosing it asks the application to quit, with its question about unsaved work.
    ASSERT_TRUE(commands.invokeDirectly(Target::quit, false));
    // The test application counts the request once.
    EXPECT_EQ(application.quitRequests, 1);
}

TEST_F(QuarroWindow, ReceiveSelectDragEditSaveAndOpenAgain)
{
    // Receive all: the slot status only (No), then globals and programs.
    dialogs.answerButton(answerNo);
    // The scripted No answers the first question, about the slot status.
    main->commandTarget.invoke(Target::receiveAllData, false);
    // Waits up to 60000 ms for program 199 to be in step.
    ASSERT_TRUE(waitFor([&] { return container().programs[199].state == q::data::Quarro_ProgramData::inStep; }, 60000));
    settle();
    // The simulated device names its programs "DEVICE n".
    EXPECT_EQ(nameOf(150), "DEVICE 150");

    // One program chosen: the device switches to it.
    device->clearReceived();
    // Program 20 is selected first, so the later selection of 150 is a change, and the device's
    // messages are cleared in between.
    programList().table->selectRow(20);
    settle();
    device->clearReceived();
    programList().table->selectRow(150);
    Bytes all;
    // Joins the bytes of every short message sent so far until there are at least 8.
    ASSERT_TRUE(waitFor(
        [&]
        {
            all.clear();
            for (const auto& m : shortMessagesSent())
                all.insert(all.end(), m.begin(), m.end());
            return all.size() >= 8;
        }));
    // The MIDI bank select MSB 0, bank select LSB 1 and program change 50 together select index
    // 150, which is 1 × 100 + 50.
    EXPECT_EQ(all, (Bytes{0xB0, 0x00, 0x00, 0xB0, 0x20, 0x01, 0xC0, 50}));
    EXPECT_EQ(host().currentProgramIndex, 150);

    // Rows 3 and 4 dragged before row 10: one undo step, both selected after.
    history().clearUndoHistory();
    auto& list = programList();
    auto& table = *list.table;
    // The drag point is 2 pixels into row 10, after the header and the scroll offset, so the
    // insert index is 10.
    const int rowHeight = table.getRowHeight();
    // Entering with an empty description puts the table into its drag state before the position is
    // set.
    table.itemDragEnter(dropOf(juce::var(), &list));
    table.updateDragPosition({100, table.getHeaderHeight() + 10 * rowHeight - table.getViewport()->getViewPositionY() + 2});
    ASSERT_EQ(table.insertIndex, 10);
    q::ui::Quarro_UserListDragItem item(juce::String("ProgramListDragItem"));
    item.addRow(3);
    item.addRow(4);
    table.itemDropped(dropOf(item.toDescription(), &list));
    // Rows 3 and 4 end up at 8 and 9, as in the table case above.
    EXPECT_EQ(list.getSelectedRowList(), (std::vector<int>{8, 9}));
    settle();
    EXPECT_EQ(nameOf(8), "DEVICE 3");
    EXPECT_EQ(nameOf(9), "DEVICE 4");
    // Row 3 now holds the old program 5, which moved up two places when rows 3 and 4 left.
    EXPECT_EQ(nameOf(3), "DEVICE 5");
    // A moved program is marked notOnDevice until it is written.
    EXPECT_EQ(container().programs[8].state, q::data::Quarro_ProgramData::notOnDevice);
    ASSERT_TRUE(history().canUndo());
    history().undo();
    settle();
    EXPECT_EQ(nameOf(3), "DEVICE 3");
    EXPECT_EQ(nameOf(8), "DEVICE 8");
    // One undo restores the whole move and leaves no steps.
    EXPECT_FALSE(history().canUndo());

    // A drag of rows the table does not have changes nothing.
    item.rows = {-5, 400};
    table.itemDragEnter(dropOf(juce::var(), &list));
    table.updateDragPosition({100, table.getHeaderHeight() + 2});
    table.itemDropped(dropOf(item.toDescription(), &list));
    settle();
    EXPECT_FALSE(history().canUndo());

    // The FX editor on program 150: an edit is one undo step and goes to the device.
    programList().table->selectRow(150);
    settle();
    // Sets the same global value that FXEditorFixture sets, before the editor opens.
    container().globalValues[3 * q::nrpnMessagesSetting + 2] = 1;
    main->openFXEditor();
    ASSERT_TRUE(main->fxEditorShown);
    device->clearReceived();
    auto& slot = *main->fxEditor->getSlotEditor(main->fxEditor->currentPage);
    // Records the FX on flag of the slot on the editor's current page, so the click can be checked
    // as a toggle.
    const bool wasOn = (host().programs[150].slotBytes(main->fxEditor->currentPage)[q::slot::flags] & q::slot::fxOn) != 0;
    slot.fxOnOffButton->triggerClick();
    settle();
    EXPECT_NE((host().programs[150].slotBytes(main->fxEditor->currentPage)[q::slot::flags] & q::slot::fxOn) != 0, wasOn);
    // The edit sent short messages to the device as well as adding an undo step.
    EXPECT_FALSE(shortMessagesSent().empty());
    EXPECT_TRUE(history().canUndo());
    main->closeFXEditor();
    EXPECT_FALSE(main->fxEditorShown);

    // Saved as a library, replaced by a new document, opened again.
    const auto library = folder.getChildFile("session.qvro");
    // Every question answered Yes, every chooser with the library.
    dialogs.onRequest = [&](const ScriptedDialogs::Request& request)
    {
        if (request.kind == ScriptedDialogs::Kind::saveFile || request.kind == ScriptedDialogs::Kind::openFile)
            dialogs.answerFile(library);
        else
            dialogs.answerButton(answerYes);
    };
    main->commandTarget.invoke(Target::saveDocumentAs, false);
    ASSERT_TRUE(waitFor([&] { return library.existsAsFile(); }));
    settle();
    // The image of program 150 after saving, including the FX edit.
    const auto edited = imageOf(host().programs[150]);
    main->commandTarget.invoke(Target::newDocument, false);
    settle();
    // A new document replaces program 150; opening the library brings the edited image back, and
    // the received program names come back with it.
    EXPECT_NE(imageOf(host().programs[150]), edited);
    main->commandTarget.invoke(Target::openDocument, false);
    settle();
    EXPECT_EQ(imageOf(host().programs[150]), edited);
    EXPECT_EQ(nameOf(199), "DEVICE 199");
}

TEST_F(QuarroWindow, UnsavedWorkIsAskedAboutBeforeALibraryReplacesIt)
{
    const auto library = folder.getChildFile("other.qvro");
    // The library holds program 5 as "IN LIBRARY". Program 5 is then stored as "UNSAVED" and
    // edited, so there is unsaved work with an undo step.
    storeProgram(5, "IN LIBRARY");
    // writeLibrary is expected to return 0.
    ASSERT_EQ(q::data::file::FileProxy::writeLibrary(library, false), 0);
    storeProgram(5, "UNSAVED");
    programList().table->selectRow(5);
    settle();
    editor().setRouting(3, 5, 0);
    ASSERT_TRUE(history().canUndo());

    // Dropped on the window, and asked for by the application: Cancel keeps the work.
    for (int way = 0; way < 2; ++way)
    {
        // At least one new dialog request must follow, and the name and undo history must be
        // unchanged.
        const auto questions = dialogs.requests.size();
        if (way == 0)
        {
            ASSERT_TRUE(main->isInterestedInFileDrag({library.getFullPathName()}));
            main->filesDropped({library.getFullPathName()}, 10, 10);
        }
        else
        {
            application.openedPath = library.getFullPathName();
            main->postMessage(new Message4Param(Message4Param::openNewerModuleFile));
        }
        settle();
        EXPECT_GT(dialogs.requests.size(), questions) << way;
        EXPECT_EQ(nameOf(5), "UNSAVED") << way;
        EXPECT_TRUE(history().canUndo()) << way;
    }

    // Two files, a folder or another page are refused.
    EXPECT_FALSE(main->isInterestedInFileDrag({library.getFullPathName(), library.getFullPathName()}));
    EXPECT_FALSE(main->isInterestedInFileDrag({folder.getFullPathName()}));
    main->showPage(2);
    // On page 2, even a single library file is refused.
    EXPECT_FALSE(main->isInterestedInFileDrag({library.getFullPathName()}));
}

TEST_F(QuarroWindow, AnOpenedLibrarysEmptySlotsShowWaitingUntilSendAll)
{
    using q::data::Quarro_UserGenericFXData;
    // A library with units in slots 3 and 40 only; the device holds units in 4 and 17.
    const std::map<int, Bytes> inLibrary{{3, makeUnit(UnitSpec().named("THREE").withUnitId(0x23))},
                                         {40, makeUnit(UnitSpec().named("FORTY").withUnitId(0x50))}};
    // Records for slots 3 and 40 are put straight into the container before the library is
    // written.
    for (const auto& [slot, unit] : inLibrary)
        container().userRecords[size_t(slot)] = Quarro_UserGenericFXData(
            slot, juce::MemoryBlock(unit.data(), unit.size()), unit.data() + unitHeaderOffset, false);
    const auto library = folder.getChildFile("two units.qvro");
    ASSERT_EQ(q::data::file::FileProxy::writeLibrary(library, true), 0);
    // The device holds a unit in slots 4 and 17, where the library has none.
    const auto onDevice = makeUnit(UnitSpec().named("ON DEVICE"));
    device->setSlotUnit(4, onDevice);
    device->setSlotUnit(17, onDevice);
    // Host data is cleared before the device's globals are received.
    host().resetAllData();
    // Send All wants the device's globals first.
    ASSERT_TRUE(dc::receiveGlobalData());
    settle();
    main->showPage(1);
    settle();

    auto& view = main->genericFXPage->userPane->view;
    auto& send = *main->genericFXPage->sendButton;
    // Column 6 must read "Synced" for all 50 slots, and Send must be disabled.
    auto expectAllSynced = [&]
    {
        for (int s = 0; s < 50; ++s)
            EXPECT_EQ(view.cellFor(s, 6, false).text, "Synced") << s;
        EXPECT_FALSE(send.isEnabled());
    };
    // The start-up document asks nothing of the device's slots.
    expectAllSynced();

    // Open, not keeping the received globals.
    dialogs.answerButton(answerNo);
    dialogs.answerFile(library);
    main->commandTarget.invoke(Target::openDocument, false);
    settle();
    ASSERT_EQ(q::data::file::FileProxy::getInstance()->currentFileName, library.getFileName());
    // Slots 4 and 17 are empty in the library but filled on the device, so they show "---" and
    // "Local" until sent.
    for (int s : {4, 17})
    {
        EXPECT_EQ(view.cellFor(s, 2, false).text, "---") << s;
        EXPECT_EQ(view.cellFor(s, 6, false).text, "Local") << s;
    }
    EXPECT_EQ(view.cellFor(3, 2, false).text, "THREE");
    EXPECT_EQ(view.cellFor(3, 6, false).text, "Local");
    EXPECT_TRUE(send.isEnabled());

    dialogs.answerButton(answerYes);
    device->clearReceived();
    main->commandTarget.invoke(Target::sendAllData, false);
    // Waits up to 60000 ms until the Send All flag clears.
    ASSERT_TRUE(waitFor([] { return !dc::getTransferState().sendAll; }, 60000));
    settle();
    EXPECT_EQ(countReceived(0x1B), 48);
    for (int s = 0; s < 50; ++s)
        EXPECT_EQ(device->getSlotUnit(s), inLibrary.count(s) != 0 ? inLibrary.at(s) : Bytes()) << s;
    expectAllSynced();
    EXPECT_EQ(view.cellFor(40, 2, false).text, "FORTY");
}

TEST_F(QuarroWindow, ClearGlobalsAndProgramFilesKeepToWhatIsShown)
{
    storeProgram(5, "KEEP");
    // The selection says 5 but the list shows nothing selected: Clear clears nothing.
    q::ui::Quarro_SelectedProgramStatus::getInstance()->setSelection({5});
    // The selection is set again after deselectAllRows, so the status says 5 while the table shows
    // no row selected.
    host().currentProgramIndex = 5;
    programList().table->deselectAllRows();
    q::ui::Quarro_SelectedProgramStatus::getInstance()->setSelection({5});
    main->commandTarget.invoke(Target::clear, false);
    settle();
    EXPECT_EQ(nameOf(5), "KEEP");
    EXPECT_FALSE(history().canUndo());

    // Two global changes are two undo steps.
    main->showPage(2);
    auto& settings = *main->globalPage->globalComponent;
    // The ids map to values by subtracting 200: 210 gives 10 and 201 gives 1.
    settings.comboBoxes[0]->setSelectedId(210, juce::sendNotificationSync);
    settings.comboBoxes[1]->setSelectedId(201, juce::sendNotificationSync);
    EXPECT_EQ(container().globalValue(0), 10);
    EXPECT_EQ(container().globalValue(1), 1);
    // Undo reverts only the second change and leaves the first.
    history().undo();
    EXPECT_EQ(container().globalValue(1), 0);
    EXPECT_EQ(container().globalValue(0), 10);

    // Program files: regular, bounded, whole images only.
    q::Quarro_ProgramImage image{};
    juce::String key;
    const auto good = folder.getChildFile("good.QVROPROG");
    auto bytes = SimulatedQuarro::makeProgramImage("FROM FILE", 1);
    // 600 bytes padded with 0xEE are read, and the uppercase extension is accepted.
    bytes.resize(600, 0xEE);
    good.replaceWithData(bytes.data(), bytes.size());
    EXPECT_TRUE(readProgramFile(good, image, key));
    const auto shortFile = folder.getChildFile("short.qvroprog");
    // A 100-byte file is too short for an image and gets the format key.
    shortFile.replaceWithData(bytes.data(), 100);
    EXPECT_FALSE(readProgramFile(shortFile, image, key));
    EXPECT_EQ(key, "rusvel_read_error_invalid_program_file_format");
    const auto fifo = folder.getChildFile("pipe.qvroprog");
    // Opening a named pipe for reading would wait for a writer, so it must be refused by its file
    // type, with the read key.
    ASSERT_EQ(::mkfifo(fifo.getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_FALSE(readProgramFile(fifo, image, key));
    EXPECT_EQ(key, "rusvel_read_error_read_data");
    const auto large = folder.getChildFile("large.qvroprog");
    // 2 << 20 is 2,097,152 bytes, over the size bound.
    bytes.resize(2 << 20, 0);
    large.replaceWithData(bytes.data(), bytes.size());
    EXPECT_FALSE(readProgramFile(large, image, key));

    // A program file dropped on row 7 is slot 7, unwritten, one undo step.
    main->showPage(0);
    history().clearUndoHistory();
    auto& pane = *main->programPage->programPane;
    auto& table = *pane.list->table;
    // The point is 5 pixels into row 7, after the header and the scroll offset.
    const int y = table.getHeaderHeight() + 7 * table.getRowHeight() + 5 - table.getViewport()->getViewPositionY();
    // note.txt is listed first and does not exist. The program file's content is then expected in
    // stored program 8, marked notOnDevice.
    pane.filesDropped({folder.getChildFile("note.txt").getFullPathName(), good.getFullPathName()}, 50, y);
    settle();
    EXPECT_EQ(nameOf(8), "FROM FILE");
    EXPECT_EQ(container().programs[8].state, q::data::Quarro_ProgramData::notOnDevice);
    // Undoing the drop takes the loaded program back out.
    history().undo();
    settle();
    EXPECT_NE(nameOf(8), "FROM FILE");
}
} // namespace tessary_test::quarro
