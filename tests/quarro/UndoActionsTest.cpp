/*
 * Exercises the undoable actions for programs, FX parameters, global values and user unit slots
 * through the fixture's undo manager. Each action is performed in its own transaction, so one
 * undo() reverts exactly that action. The tests inspect the stored container and host programs,
 * the MIDI messages the simulated device received, and counters in the fixture's services to show
 * what each perform, undo and redo changes or sends. Several tests mark the program inStep first,
 * since an off-device edit sends nothing.
 */
#include "quarro/QuarroFixture.h"
#include "quarro/core/QuarroUndoActions.h"

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using q::data::Quarro_UserGenericFXData;

class UndoActions : public QuarroFixture
{
protected:
    // This reads the process-wide edit status singleton, so its value carries over between actions
    // within a test.
    bool edited() { return q::application::Quarro_DataEditStatus::getInstance()->isEdited(); }

    void perform(juce::UndoableAction* action)
    {
        // Starting a new transaction first keeps each action a separate undo step. Without it,
        // consecutive performs could be undone together.
        undo().beginNewTransaction();
        undo().perform(action);
    }


    Quarro_ProgramData received(const char* name, int state)
    {
        // Builds a program record as if it had been received from the device, from the simulated
        // image for the given name. It is used as the incoming data for SetProgramDataAction.
        Quarro_ProgramData record;
        record.setImage(SimulatedQuarro::makeProgramImage(name, 1).data());
        record.state = state;
        return record;
    }
};
} // namespace

TEST_F(UndoActions, EveryKindUndoesAndRedoesExactly)
{
    // The snapshot concatenates every program body and state from both the container and the host
    // copies. It then adds each user record's data, header, slot and sync state, and finally the
    // global values, so any change an action makes alters the bytes.
    auto snapshot = [&]
    {
        Bytes all;
        for (const auto& p : container().programs)
        {
            all.insert(all.end(), p.body.begin(), p.body.end());
            all.push_back(uint8_t(p.state));
        }
        for (const auto& p : host().programs)
        {
            all.insert(all.end(), p.body.begin(), p.body.end());
            all.push_back(uint8_t(p.state));
        }
        for (const auto& r : container().userRecords)
        {
            const auto data = bytesOf(r.unitData);
            all.insert(all.end(), data.begin(), data.end());
            all.insert(all.end(), r.header.begin(), r.header.end());
            all.push_back(uint8_t(r.slot));
            all.push_back(uint8_t(r.syncState));
        }
        all.insert(all.end(), container().globalValues.begin(), container().globalValues.end());
        return all;
    };
    // A record for slot -1 with a pending load is placed at index 7. This gives the clear kind
    // something to clear and gives the unit kind a record to copy into index 9.
    Quarro_UserGenericFXData unit(-1, patternBlock(100), nullptr, false);
    unit.syncState = Quarro_UserGenericFXData::loadPending;
    container().userRecords[7] = unit;
    // This is a copy of program 3 with byte 40 changed, which the parameter kind installs as the
    // new body.
    auto body = host().programs[3].body;
    body[40] = 0x55;
    const std::vector<std::pair<const char*, std::function<juce::UndoableAction*()>>> kinds = {
        {"program", [&] { return new q::program::SetProgramDataAction(3, received("NEW", 1), true); }},
        {"program apart",
         [&] { return new q::program::SetProgramDataAction(4, received("A", 2), false, received("B", 2)); }},
        {"parameter",
         [&] { return new q::program::FXParameterEditAction(host().programs[3].body, body, 4, 0x0900, 1, 0, 3, false); }},
        {"global", [&] { return new q::global::GlobalValueChangeAction(0, 6, 3); }},
        {"unit", [&] { return new q::unit::SetUserGenericFXDataAction(9, unit); }},
        {"clear", [&] { return new q::unit::ClearUserGenericFXDataAction(7); }},
    };
    // For each kind, perform must change the snapshot, undo must restore it byte for byte, and
    // redo must reproduce the performed state. The final undo returns to the start, so the next
    // kind sees the same data.
    for (const auto& [name, make] : kinds)
    {
        SCOPED_TRACE(name);
        undo().clearUndoHistory();
        const auto before = snapshot();
        perform(make());
        const auto after = snapshot();
        EXPECT_NE(after, before);
        ASSERT_TRUE(undo().undo());
        EXPECT_EQ(snapshot(), before);
        ASSERT_TRUE(undo().redo());
        EXPECT_EQ(snapshot(), after);
        ASSERT_TRUE(undo().undo());
    }
}

TEST_F(UndoActions, ReceivedProgramUndoneIsNoLongerOnTheDevice)
{
    // Stored program 12 starts as OLD and inStep, before the received program replaces it.
    auto& stored = container().programs[12];
    stored.setImage(SimulatedQuarro::makeProgramImage("OLD", 2).data());
    stored.state = Quarro_ProgramData::inStep;
    perform(new q::program::SetProgramDataAction(12, received("NEW", Quarro_ProgramData::inStep), true));
    EXPECT_TRUE(edited());
    EXPECT_EQ(host().programs[12].state, Quarro_ProgramData::inStep);
    EXPECT_EQ(imageOf(host().programs[12]), imageOf(stored));

    // Undoing a receive restores the old image, but the state becomes notOnDevice rather than
    // going back to inStep.
    undo().undo();
    EXPECT_EQ(imageOf(stored), SimulatedQuarro::makeProgramImage("OLD", 2));
    EXPECT_EQ(stored.state, Quarro_ProgramData::notOnDevice);
    EXPECT_FALSE(edited()); // it was not edited before the receive
    undo().redo();
    EXPECT_EQ(stored.state, Quarro_ProgramData::inStep);
    undo().undo();
    EXPECT_EQ(stored.state, Quarro_ProgramData::notOnDevice); // a later undo restores 2 as well

    // An index out of range is refused and recorded nowhere.
    perform(new q::program::SetProgramDataAction(200, received("NO", 1), true));
    // Index 200 is past the programs and 50 is past the user records. The transaction opened for
    // slot 50 must therefore end up with no action.
    perform(new q::unit::SetUserGenericFXDataAction(50, Quarro_UserGenericFXData()));
    EXPECT_EQ(undo().getNumActionsInCurrentTransaction(), 0);
}

TEST_F(UndoActions, ParameterEditsSendWhatTheDeviceMustHear)
{
    selectProgram(5);
    auto& program = host().programs[5];
    auto edit = [&](bool fromDevice)
    {
        // Each edit copies the body and turns slot 0's FX off, so perform and undo toggle that one
        // switch.
        auto body = program.body;
        q::fxSlot(body.data(), 0)[q::slot::flags] = 0; // FX off
        perform(new q::program::FXParameterEditAction(program.body, body, 4, 0x0900, 1, 0, 5, fromDevice));
    };

    // Not on the device: nothing is sent, on perform or undo.
    edit(false);
    undo().undo();
    // On the device, from the device: nothing on the first perform, then undo and redo send.
    program.state = Quarro_ProgramData::inStep;
    dc::resetControlChangeCache();
    edit(true);
    undo().undo();
    undo().redo();
    // Exactly two messages go out, on controller 106, which is id 9 in the main map. Undo turns
    // the FX back on with 127 and redo turns it off with 0. The first perform and the earlier
    // off-device edit add nothing.
    ASSERT_TRUE(waitFor([&] { return shortMessagesSent().size() == 2; }));
    EXPECT_EQ(shortMessagesSent(), (std::vector<Bytes>{{0xB0, 106, 127}, {0xB0, 106, 0}}));
}

TEST_F(UndoActions, DepthFreezeSequences)
{
    selectProgram(5);
    auto& program = host().programs[5];
    program.state = Quarro_ProgramData::inStep;
    // DEPTH FREEZE on for slot index 2: freeze target 1, the freeze, freeze target 0.
    editor().setDepthFreeze(2, true, 5, 0);
    // There are seven messages: NRPN 0/1 set through controllers 99 and 98 with data entry 6 at
    // 127, then controller 113 at 127, then NRPN 0/1 again with 0.
    ASSERT_TRUE(waitFor([&] { return shortMessagesSent().size() == 7; }));
    EXPECT_EQ(shortMessagesSent(), (std::vector<Bytes>{{0xB0, 99, 0}, {0xB0, 98, 1}, {0xB0, 6, 127}, {0xB0, 113, 127},
                                               {0xB0, 99, 0}, {0xB0, 98, 1}, {0xB0, 6, 0}}));
    // Its undo sends the freeze with 0 only.
    device->clearReceived();
    undo().undo();
    ASSERT_TRUE(waitFor([&] { return shortMessagesSent().size() == 1; }));
    EXPECT_EQ(shortMessagesSent(), (std::vector<Bytes>{{0xB0, 113, 0}}));

    // Both on, DEPTH FREEZE switched off, undone: depth freeze restored, then XY freeze.
    ASSERT_TRUE(waitFor([&] { return shortMessagesSent().size() == 1; }));
    editor().setXYFreeze(2, true, 5, 0);
    editor().setDepthFreeze(2, true, 5, 0);
    editor().setDepthFreeze(2, false, 5, 0);
    // Ten messages in total since the last clear: the previous undo's single message, XY freeze
    // on, depth freeze on (seven), and depth freeze off (one).
    ASSERT_TRUE(waitFor([&] { return shortMessagesSent().size() == 1 + 1 + 7 + 1; }));
    device->clearReceived();
    undo().undo();
    // The eight messages are the seven-message depth freeze sequence followed by controller 113 at
    // 127 again.
    ASSERT_TRUE(waitFor([&] { return shortMessagesSent().size() == 8; }));
    EXPECT_EQ(shortMessagesSent(), (std::vector<Bytes>{{0xB0, 99, 0}, {0xB0, 98, 1}, {0xB0, 6, 127}, {0xB0, 113, 127},
                                               {0xB0, 99, 0}, {0xB0, 98, 1}, {0xB0, 6, 0}, {0xB0, 113, 127}}));
}

TEST_F(UndoActions, UserUnitTypeGoesOutAsItsChoice)
{
    selectProgram(5);
    host().programs[5].state = Quarro_ProgramData::inStep;
    for (int slot : {2, 4, 8})
    {
        // Loaded units in records 2, 4 and 8 become extra FX type choices once
        // rebuildUnitChoiceSlots runs.
        setHeaderIdentity(container().userRecords[size_t(slot)], 0x5555, uint32_t(slot), 0x010000, "U");
        container().userRecords[size_t(slot)].syncState = Quarro_UserGenericFXData::loaded;
    }
    host().rebuildUnitChoiceSlots();
    dc::resetControlChangeCache();
    editor().setFXType(1, 37, 5, 0); // the third loaded unit
    // Integer division makes 128 / 39 equal 3, so the expected controller value is 37 × 3 = 111.
    ASSERT_TRUE(waitFor([&] { return !shortMessagesSent().empty(); }));
    // Choice 37 of 39 on controller 81: 37 × (128 / 39).
    EXPECT_EQ(shortMessagesSent()[0], (Bytes{0xB0, 81, 111}));
}

TEST_F(UndoActions, WholeProgramEditsSendTheProgram)
{
    selectProgram(5);
    host().programs[5].state = Quarro_ProgramData::inStep;
    editor().renameCurrentProgram("RENAMED", 5);
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    // The rename must produce exactly one message counted under 0x40. The device's current program
    // then holds the name as a NUL-terminated string starting at byte 12.
    ASSERT_EQ(countReceived(0x40), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(device->getCurrentProgram().data() + 12)), "RENAMED");
}

TEST_F(UndoActions, GlobalValuesAreClamped)
{
    // Values above 16 are stored as 16, and so is -1, while 0 is kept as 0.
    for (const auto& [value, stored] : {std::pair<int, int>{20, 16}, {0, 0}, {300, 16}, {-1, 16}})
    {
        perform(new q::global::GlobalValueChangeAction(0, 6, value));
        EXPECT_EQ(container().globalValue(0), stored) << value;
    }
    const int refreshes = services.globalRefreshes;
    perform(new q::global::GlobalValueChangeAction(12, 0, 1)); // beyond the twelve: refresh only
    EXPECT_EQ(services.globalRefreshes, refreshes + 1);
    EXPECT_FALSE(edited()); // globals do not mark the document edited
}

TEST_F(UndoActions, ClearingASlotAndUndoingIt)
{
    Quarro_UserGenericFXData unit(7, patternBlock(64), nullptr, true);
    setHeaderIdentity(unit, 1, 2, 3, "KEEP");
    container().userRecords[7] = unit;
    const int slotLists = services.slotListChanges;
    // Clearing empties the unit data and sets clearPending. Undo must then bring back the data,
    // header and slot, with the sync state read back as loaded.
    perform(new q::unit::ClearUserGenericFXDataAction(7));
    EXPECT_EQ(container().userRecords[7].syncState, Quarro_UserGenericFXData::clearPending);
    EXPECT_EQ(container().userRecords[7].unitData.getSize(), 0u);
    undo().undo();
    const auto& back = container().userRecords[7];
    EXPECT_EQ(bytesOf(back.unitData), bytesOf(unit.unitData));
    EXPECT_EQ(back.header, unit.header);
    EXPECT_EQ(back.slot, 7);
    EXPECT_EQ(back.syncState, Quarro_UserGenericFXData::loaded);
    // There are two slot list changes across the clear and its undo.
    EXPECT_EQ(services.slotListChanges, slotLists + 2);
    EXPECT_GE(services.commandStatusChanges, 2);
}
} // namespace tessary_test::quarro
