// The Rusvel window driven the way a user drives it, against the simulated
// Rusvel on the virtual MIDI service: receive everything, bring programs in by
// file, rearrange and copy them with the real pointer, send a unit to a slot,
// change a global setting, export, save the library and open it again; and
// Send All, which leaves the device as the window shows it.

#include "rusvel_gui/RusvelWindowFixture.h"

#include "rusvel/core/Commands.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitCheck.h"
#include "support/SimulatedRusvel.h"

namespace tessary_test::rusvel
{
namespace
{
namespace cmd = rv::commands;

class RusvelEndToEnd : public RusvelWindowTest
{
protected:
    void SetUp() override
    {
        RusvelWindowTest::SetUp();
        if (!pointer.isAvailable())
            GTEST_SKIP() << "no XTest pointer on this display";
        openWindow();
        connectToDevice();
    }

    juce::String nameOf(int slot) { return rv::program_text::name(document().libraryProgram(slot)); }
    std::vector<juce::String> namesOf(std::initializer_list<int> slots)
    {
        std::vector<juce::String> names;
        for (int s : slots)
            names.push_back(nameOf(s));
        return names;
    }
    const rv::data::UserUnitSlotRecord& oscSlot(int slot)
    {
        return *document().unitSlots.working.slot(rv::oscModule, slot);
    }
    bool run(int command)
    {
        return commands.invokeDirectly(command, false);
    }
    static Bytes contentOf(const juce::File& f)
    {
        juce::MemoryBlock block;
        f.loadFileAsData(block);
        const auto* p = static_cast<const std::uint8_t*>(block.getData());
        return Bytes(p, p + block.getSize());
    }
    // The whole undo history taken back one step at a time; the steps it took.
    int undoSteps()
    {
        int steps = 0;
        while (host.undoManager.canUndo() && host.undoManager.undo())
            ++steps;
        return steps;
    }
};

// Send All from the window's own menu command, with units on the device.
class RusvelSendAll : public RusvelWindowTest
{
protected:
    struct UnitSlot
    {
        int module, slot;
        const char* fixture;
    };
    // A unit in a slot of every module on the device.
    const std::vector<UnitSlot> onDevice{{rv::oscModule, 2, "osc"},
                                         {rv::modFXModule, 5, "modfx"},
                                         {rv::delFXModule, 1, "delfx"},
                                         {rv::revFXModule, 7, "revfx"}};

    void SetUp() override
    {
        RusvelWindowTest::SetUp();
        for (const auto& u : onDevice)
            device->setSlot(u.module, u.slot, unitFixture(u.fixture));
    }

    juce::String syncedCell(int module, int slot)
    {
        return main().getUnitPage(module)->unitPane->listView.cellFor(slot, 6, false).text;
    }
    // Every slot of every module shown in step with the device, and no page offering a send.
    void expectAllShownInStep()
    {
        for (int module : rv::fileModuleOrder)
        {
            for (int s = 0; s < rv::findModule(module)->slotCount; ++s)
                EXPECT_EQ(syncedCell(module, s), "Synced") << module << ":" << s;
            EXPECT_TRUE(rv::isModuleInSync(module)) << module;
            EXPECT_TRUE(pumpUntil([&] { return !main().getUnitPage(module)->sendButton.isEnabled(); }))
                << module;
        }
    }
    std::vector<std::string> clearsWritten()
    {
        std::vector<std::string> clears;
        for (const auto& w : device->getWrites())
            if (w.rfind("clear ", 0) == 0)
                clears.push_back(w);
        return clears;
    }
    bool sendAll()
    {
        device->clearWrites();
        if (!commands.invokeDirectly(cmd::sendAll, false))
            return false;
        return waitForTransfers();
    }
};
} // namespace

TEST_F(RusvelSendAll, AfterOpeningALibraryItClearsTheSlotsTheLibraryLeavesEmpty)
{
    // A library whose only unit is in oscillator slot 0; the device's slots are empty in it.
    tessary_editor::rusvel_data::Rusvel_UserUnitData unit;
    int detail = 0;
    ASSERT_EQ(rv::unit::checkUnitImage(unitBlock("osc"), rv::oscModule, rv::oscModule, unit, detail), 0);
    *document().unitSlots.working.slot(rv::oscModule, 0) =
        rv::data::UserUnitSlotRecord(0, unit.image, unit.header, false);
    const auto library = tempFile("emptied.rusvelmk2");
    ASSERT_EQ(rv::data::file::writeLibraryFile(library, true), 0);

    openWindow();
    connectToDevice();
    expectAllShownInStep();
    dialogs.answerFile(library);
    ASSERT_TRUE(commands.invokeDirectly(cmd::openDocument, false));
    ASSERT_EQ(host.title, "VEXLO TESSARY Editor - emptied.rusvelmk2");

    // Shown empty and waiting: the device still holds units there.
    for (const auto& u : onDevice)
    {
        EXPECT_EQ(syncedCell(u.module, u.slot), "Local") << u.module << ":" << u.slot;
        EXPECT_EQ(main().getUnitPage(u.module)->unitPane->listView.cellFor(u.slot, 2, false).text, "---");
        EXPECT_TRUE(pumpUntil([&] { return main().getUnitPage(u.module)->sendButton.isEnabled(); }))
            << u.module;
    }

    ASSERT_TRUE(sendAll());
    EXPECT_TRUE(messageBoxes().empty()) << messageBoxes().front();
    for (const auto& u : onDevice)
    {
        EXPECT_TRUE(device->getSlot(u.module, u.slot).header.empty()) << u.module << ":" << u.slot;
        EXPECT_TRUE(device->getSlot(u.module, u.slot).image.empty()) << u.module << ":" << u.slot;
    }
    EXPECT_EQ(device->getSlot(rv::oscModule, 0).image, unitFixture("osc"));
    // Every slot the library leaves empty is cleared once, the loaded one is not.
    EXPECT_EQ(clearsWritten().size(), size_t(16 + 16 + 8 + 8 - 1));
    expectAllShownInStep();

    // In step now: another Send All clears nothing.
    ASSERT_TRUE(sendAll());
    EXPECT_TRUE(clearsWritten().empty());
}

TEST_F(RusvelSendAll, RightAfterStartUpItClearsNothing)
{
    openWindow();
    connectToDevice();
    expectAllShownInStep();

    ASSERT_TRUE(sendAll());
    EXPECT_TRUE(messageBoxes().empty()) << messageBoxes().front();
    EXPECT_TRUE(clearsWritten().empty());
    for (const auto& u : onDevice)
        EXPECT_EQ(device->getSlot(u.module, u.slot).image, unitFixture(u.fixture))
            << u.module << ":" << u.slot;
    const auto& current = document().currentProgram().record;
    EXPECT_EQ(device->getProgram(), Bytes(current.begin(), current.begin() + 504))
        << "the chain ran: the current program went to the device";
    expectAllShownInStep();
}

TEST_F(RusvelEndToEnd, ReceiveRearrangeSendSaveAndOpenAgain)
{
    // The device holds a unit in oscillator slot 2 and its own current program.
    const auto deviceProgram = SimulatedRusvel::makeProgram("ON DEVICE", 9);
    device->setSlot(rv::oscModule, 2, unitFixture("osc"));
    device->setProgram(deviceProgram);

    // Receive All, with the unit data.
    dialogs.answerButton(0);
    ASSERT_TRUE(run(cmd::receiveAll));
    ASSERT_TRUE(pumpUntil([&] { return document().currentProgram().state == 1; }));
    ASSERT_TRUE(waitForTransfers());
    EXPECT_EQ(oscSlot(2).slotState, rv::loaded);
    EXPECT_EQ(Bytes(static_cast<const std::uint8_t*>(oscSlot(2).image.getData()),
                    static_cast<const std::uint8_t*>(oscSlot(2).image.getData()) + oscSlot(2).image.getSize()),
              unitFixture("osc"));
    EXPECT_EQ(rv::program_text::name(document().currentProgram()), "ON DEVICE");
    EXPECT_TRUE(moduleHost().globalsReceived);
    EXPECT_TRUE(messageBoxes().empty());

    // Three program files dropped on library row 0 fill rows 0 to 2 in order.
    const juce::StringArray files{
        writeFile("a.rusvelmk2prog", SimulatedRusvel::makeProgram("ALPHA", 1)).getFullPathName(),
        writeFile("b.rusvelmk2prog", SimulatedRusvel::makeProgram("BRAVO", 2)).getFullPathName(),
        writeFile("c.rusvelmk2prog", SimulatedRusvel::makeProgram("CHARLIE", 3)).getFullPathName()};
    auto& pane = *main().getProgramPage().programPane;
    auto& table = libraryList().getTable();
    table.scrollToEnsureRowIsOnscreen(0);
    const auto row0 = pane.getLocalPoint(&table, table.getCellPosition(3, 0, true).getCentre());
    pane.filesDropped(files, row0.x, row0.y);
    EXPECT_EQ(namesOf({0, 1, 2, 3}), (std::vector<juce::String>{"ALPHA", "BRAVO", "CHARLIE", ""}));
    host.undoManager.clearUndoHistory();

    // Move: drag ALPHA by its name to the gap under CHARLIE.
    libraryList().selectRows({0}, true);
    const auto from = rowOnScreen(libraryList(), 0, 2);
    const auto gapUnder2 = rowOnScreen(libraryList(), 2, 4) + juce::Point<int>(0, 8);
    dragWithPointer(libraryList(), from, gapUnder2, false);
    EXPECT_EQ(namesOf({0, 1, 2}), (std::vector<juce::String>{"BRAVO", "CHARLIE", "ALPHA"}));
    EXPECT_EQ(main().getLibrarySelection(), std::vector<int>{2}) << "the moved row stays selected";

    // Copy: rows 0 and 1 dragged onto row 6 with Option held. The targets lie
    // in the rows shown at first, so no edge of the list scrolls it on the way.
    libraryList().selectRows({0, 1}, true);
    dragWithPointer(libraryList(), rowOnScreen(libraryList(), 1, 4), rowOnScreen(libraryList(), 6, 4), true);
    EXPECT_EQ(namesOf({6, 7, 0, 1}), (std::vector<juce::String>{"BRAVO", "CHARLIE", "BRAVO", "CHARLIE"}));
    EXPECT_EQ(main().getLibrarySelection(), (std::vector<int>{6, 7}));

    // The current program dragged onto library row 9 is stored there.
    dragWithPointer(currentList(), rowOnScreen(currentList(), 0, 4), rowOnScreen(libraryList(), 9, 4), false);
    EXPECT_EQ(nameOf(9), "ON DEVICE");

    // One undo step per drop: three undos restore the rows as dropped.
    EXPECT_EQ(undoSteps(), 3);
    EXPECT_EQ(namesOf({0, 1, 2, 6, 9}), (std::vector<juce::String>{"ALPHA", "BRAVO", "CHARLIE", "", ""}));
    while (host.undoManager.canRedo())
        host.undoManager.redo();
    EXPECT_EQ(namesOf({0, 1, 2, 6, 7, 9}),
              (std::vector<juce::String>{"BRAVO", "CHARLIE", "ALPHA", "BRAVO", "CHARLIE", "ON DEVICE"}));

    // A library program dragged onto the current program becomes it and goes to the device.
    dragWithPointer(libraryList(), rowOnScreen(libraryList(), 2, 4), rowOnScreen(currentList(), 0, 4), false);
    EXPECT_EQ(rv::program_text::name(document().currentProgram()), "ALPHA");
    const auto& current = document().currentProgram().record;
    ASSERT_TRUE(pumpUntil([&] { return device->getProgram() == Bytes(current.begin(), current.begin() + 504); }));
    ASSERT_TRUE(waitForTransfers());

    // Import a unit on the OSCILLATORS page and send it to its slot.
    main().selectTab(1);
    main().selectUnitRow(rv::oscModule, 5);
    dialogs.answerFile(writeFile("imported.rusvelmk2unit", unitFixture("osc")));
    ASSERT_TRUE(run(cmd::importUserUnit));
    int imported = -1;
    for (int s = 0; s < 16 && imported < 0; ++s)
        if (oscSlot(s).slotState == rv::loadPending)
            imported = s;
    ASSERT_GE(imported, 0);
    ASSERT_TRUE(pumpUntil([&] { return main().getUnitPage(rv::oscModule)->sendButton.isEnabled(); }));
    ASSERT_TRUE(run(cmd::sendUserUnit));
    ASSERT_TRUE(pumpUntil([&] { return oscSlot(imported).slotState == rv::loaded; }));
    ASSERT_TRUE(waitForTransfers());
    EXPECT_EQ(device->getSlot(rv::oscModule, imported).image, unitFixture("osc"));

    // Export it again: the file is the unit as imported.
    main().selectUnitRow(rv::oscModule, imported);
    const auto unitOut = tempFile("out.rusvelmk2unit");
    dialogs.answerFile(unitOut);
    ASSERT_TRUE(run(cmd::exportUserUnit));
    EXPECT_EQ(contentOf(unitOut), unitFixture("osc"));

    // A global setting changed on the GLOBAL page and written to the device.
    main().selectTab(5);
    auto& global = *main().getGlobalPage().globalComponent;
    const int oldGain = document().globalValue(2);
    const int newGain = oldGain == 9 ? 8 : 9;
    global.getComboBox(2).setSelectedId(200 + newGain, juce::sendNotificationSync);
    EXPECT_EQ(document().globalValue(2), newGain);
    ASSERT_TRUE(pumpUntil([&] { return main().getGlobalPage().sendButton.isEnabled(); }));
    ASSERT_TRUE(run(cmd::writeGlobals));
    ASSERT_TRUE(pumpUntil([&] { return moduleHost().globalsSynced.load(); }));
    ASSERT_TRUE(waitForTransfers());
    const auto written = device->getGlobal();
    EXPECT_TRUE(std::equal(document().globalRecord.begin(), document().globalRecord.end(), written.begin(),
                           written.end()));

    // Export a program from the library.
    main().selectTab(0);
    main().selectLibraryRow(2, true);
    const auto programOut = tempFile("out.rusvelmk2prog");
    dialogs.answerFile(programOut);
    ASSERT_TRUE(run(cmd::exportProgram));
    const auto& exported = document().libraryProgram(2).record;
    EXPECT_EQ(contentOf(programOut), Bytes(exported.begin(), exported.begin() + 504));

    // Save the library, start a new one, open the saved one.
    const auto library = tempFile("session.rusvelmk2");
    host.yesNoAnswers = {1, 1}; // save, with the unit data
    dialogs.answerFile(library);
    ASSERT_TRUE(run(cmd::saveDocumentAs));
    ASSERT_TRUE(library.existsAsFile());
    EXPECT_TRUE(pumpUntil([&] { return host.title == "VEXLO TESSARY Editor - session.rusvelmk2"; })) << host.title;
    ASSERT_TRUE(run(cmd::newDocument));
    EXPECT_EQ(nameOf(2), "");
    EXPECT_EQ(oscSlot(imported).slotState, rv::emptySlot);
    dialogs.answerFile(library);
    ASSERT_TRUE(run(cmd::openDocument));
    EXPECT_EQ(namesOf({0, 1, 2, 6, 7, 9}),
              (std::vector<juce::String>{"BRAVO", "CHARLIE", "ALPHA", "BRAVO", "CHARLIE", "ON DEVICE"}));
    EXPECT_TRUE(rv::holdsImageState(oscSlot(imported).slotState));
    EXPECT_EQ(document().globalValue(2), newGain);
    EXPECT_TRUE(pumpUntil([&] { return host.title == "VEXLO TESSARY Editor - session.rusvelmk2"; })) << host.title;
    EXPECT_TRUE(messageBoxes().empty()) << messageBoxes().front();
}
} // namespace tessary_test::rusvel
