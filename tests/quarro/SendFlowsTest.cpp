/*
 * Drives the device-transfer layer against a simulated device and checks what it receives, in what
 * order, and how the results, records and undo history change. Each test starts a transfer through
 * the dc functions, waits for the posted result codes, then compares the device's captured
 * messages and stored slots with the host and container data. In these tests 0 means success, and
 * a refusal or a silence after the write has begun gives 2 or 4. A small fixture prepares a
 * library on disk and devices whose slots already hold units, so Send All can be checked after
 * open, start-up and New.
 */
#include "quarro/QuarroFixture.h"
#include "quarro/QuarroTestUnits.h"
#include "quarro/core/FileProxy.h"
#include "quarro/core/QuarroUndoActions.h"

#include <functional>
#include <map>

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using q::data::Quarro_UserGenericFXData;

// Builds a user-slot record around a copy of the unit's bytes, with the header read from
// unitHeaderOffset, so the unit must be longer than that offset. The sync state and device slot
// are set after construction. The tests pass -1 for a unit not yet on the device and the real slot
// for one that already sits there.
Quarro_UserGenericFXData unitRecord(const Bytes& unit, int state, int slot)
{
    Quarro_UserGenericFXData record(slot, juce::MemoryBlock(unit.data(), unit.size()),
                                    unit.data() + unitHeaderOffset, false);
    record.syncState = state;
    record.slot = slot;
    return record;
}

// Send All against a device that holds units of its own in slots 4 and 17,
// with a library that holds units in slots 3 and 40 only.
class QuarroSendAll : public QuarroFixture
{
protected:
    // The library file is written before resetAllData, so the host starts empty and the library
    // records exist only on disk until a test opens them. The warning is switched off so no dialog
    // interrupts the chains.
    void SetUp() override
    {
        QuarroFixture::SetUp();
        for (const auto& [slot, unit] : onDevice)
            device->setSlotUnit(slot, unit);
        container().userRecords[3] = unitRecord(inLibrary.at(3), Quarro_UserGenericFXData::loadPending, -1);
        container().userRecords[40] = unitRecord(inLibrary.at(40), Quarro_UserGenericFXData::loadPending, -1);
        ASSERT_EQ(q::data::file::FileProxy::writeLibrary(library.getFile(), true), 0);
        host().resetAllData();
        services.warnBeforeWriting = false;
    }

    // The received messages and results are cleared first, so counts and results cover this call
    // only. The method returns true only if the chain flag drops within the wait, the transfer
    // then goes idle, and every result posted is 0.
    bool sendAll()
    {
        device->clearReceived();
        results.clear();
        dc::sendAllData();
        return waitFor([] { return !dc::getTransferState().sendAll; }, 60000) && waitUntilIdle() &&
               std::all_of(results.begin(), results.end(), [](int r) { return r == 0; });
    }
    // The slots the device was told to clear, in order.
    std::vector<int> clearedSlots() const
    {
        std::vector<int> slots;
        // Byte 8 of each message under 0x1B is read as the slot number.
        for (const auto& m : received(0x1B))
            slots.push_back(m[8]);
        return slots;
    }

    // Units already in device slots 4 and 17; the library never mentions these slots.
    const std::map<int, Bytes> onDevice{{4, makeUnit(UnitSpec().named("FOUR").withUnitId(0x24))},
                                        {17, makeUnit(UnitSpec().named("SEVENTEEN").withUnitId(0x37))}};
    // Units the library loads into slots 3 and 40; every other library slot is empty.
    const std::map<int, Bytes> inLibrary{{3, makeUnit(UnitSpec().named("THREE").withUnitId(0x23))},
                                         {40, makeUnit(UnitSpec().named("FORTY").withUnitId(0x50))}};
    const juce::TemporaryFile library{".qvro"};
};
} // namespace

TEST_F(QuarroFixture, GlobalDataWrite)
{
    // Index 2 lands in byte 4 of the global block and index 29 in byte 13, checked below.
    container().globalValues[2] = 9;           // INPUT GAIN
    container().globalValues[3 * 9 + 2] = 4;  // MIDI CH
    dialogs.answerButton(answerYes);
    ASSERT_TRUE(dc::transmitGlobalData());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].message, "warning_on_device_write");
    const auto dumps = received(0x51);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].size(), 45u);
    const auto block = device->getGlobal();
    // The 45-byte dump carries a block framed by "GLOB" at its start and "GLED" from offset 28.
    EXPECT_EQ(std::string(block.begin(), block.begin() + 4), "GLOB");
    EXPECT_EQ(block[4], 9);
    EXPECT_EQ(block[13], 4);
    EXPECT_EQ(std::string(block.begin() + 28, block.end()), "GLED");
    EXPECT_EQ(mc::getModuleChannel(), 4);
    EXPECT_TRUE(host().globalsInSync);

    // Cancel starts nothing; a refusal is a failure and leaves the globals out of step.
    dialogs.answerButton(answerNo);
    // With "No" the call returns false and sends nothing, but the question is still recorded,
    // which is why two requests are counted at the end.
    EXPECT_FALSE(dc::transmitGlobalData());
    results.clear();
    host().globalsInSync = false;
    services.warnBeforeWriting = false;
    device->refuseWith = 0x24;
    device->channel = 4;
    // The write still starts; the device's refusal arrives later as result 2, and the globals stay
    // marked out of step.
    ASSERT_TRUE(dc::transmitGlobalData());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{2});
    EXPECT_FALSE(host().globalsInSync);
    EXPECT_EQ(dialogs.requests.size(), 2u); // no question with the warning off
}

TEST_F(QuarroFixture, ProgramWritesStoreThenSend)
{
    services.warnBeforeWriting = false;
    // Program 7 is edited since it was stored; program 8 is as stored; program 9 is invalid.
    host().programs[7].body[12] = 'E';
    host().programs[9].state = Quarro_ProgramData::invalid;
    services.selectedPrograms = {7, 8, 9};
    ASSERT_TRUE(dc::transmitSelectedPrograms());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    const auto dumps = received(0x4C);
    // Two dumps, for 7 then 8; the invalid program 9 is skipped and the step still succeeds.
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0][7], 7);
    EXPECT_EQ(dumps[1][7], 8);
    EXPECT_EQ(device->getProgram(7)[12], 'E');
    for (int p : {7, 8})
    {
        EXPECT_EQ(container().programs[size_t(p)].state, Quarro_ProgramData::inStep);
        EXPECT_EQ(host().programs[size_t(p)].state, Quarro_ProgramData::inStep);
    }
    // Only the edited program was stored first, as one undo step.
    ASSERT_TRUE(undo().canUndo());
    // One undo restores the container's program 7 and leaves nothing else to undo, so program 8
    // was not stored again.
    undo().undo();
    EXPECT_FALSE(undo().canUndo());
    EXPECT_EQ(container().programs[7].body[12], '-');
    EXPECT_EQ(container().programs[7].state, Quarro_ProgramData::notOnDevice);

    // Only invalid programs selected: nothing starts.
    results.clear();
    services.selectedPrograms = {9};
    EXPECT_FALSE(dc::transmitSelectedPrograms());
    EXPECT_EQ(services.windowTitles.size(), 1);
}

TEST_F(QuarroFixture, AllProgramsWrittenOneByOne)
{
    services.warnBeforeWriting = false;
    // transmitPrograms returns an int, with 0 when the write has started, unlike the
    // bool-returning calls.
    ASSERT_EQ(dc::transmitPrograms(), 0);
    ASSERT_TRUE(waitForResults(1, 60000));
    EXPECT_EQ(results, std::vector<int>{0});
    const auto dumps = received(0x4C);
    ASSERT_EQ(dumps.size(), 200u);
    for (int p = 0; p < 200; ++p)
        ASSERT_EQ(dumps[size_t(p)][7] | (dumps[size_t(p)][8] << 7), p);
    EXPECT_EQ(device->getProgram(123), imageOf(host().programs[123]));
    EXPECT_EQ(container().programs[123].state, Quarro_ProgramData::inStep);
}

TEST_F(QuarroFixture, ProgramDumpAskedAgain)
{
    services.warnBeforeWriting = false;
    dc::setResendDelay(50);
    // Retries are reset so a count left by another test cannot change the number of resends.
    dc::getTransferState().retriesLeft = 0;
    device->askAgainTimes = 2;
    services.selectedPrograms = {4};
    ASSERT_TRUE(dc::transmitSelectedPrograms());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    // Two requests to send again give three dumps: the first and two resends.
    EXPECT_EQ(countReceived(0x4C), 3);

    // Four refusals in a row end the step.
    results.clear();
    device->clearReceived();
    dc::getTransferState().retriesLeft = 0;
    device->askAgainTimes = 10;
    ASSERT_TRUE(dc::transmitSelectedPrograms());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{2});
    // The first dump plus three resends; the fourth request to send again ends the step with 2.
    EXPECT_EQ(countReceived(0x4C), 4);
    EXPECT_EQ(container().programs[4].state, Quarro_ProgramData::inStep); // from the first write
}

TEST_F(QuarroFixture, SilenceAfterAResendStillTimesOut)
{
    services.warnBeforeWriting = false;
    dc::setResendDelay(20);
    dc::setWatchdogLimit(300);
    dc::getTransferState().retriesLeft = 0;
    device->askAgainTimes = 1;
    // The first dump is answered with a request to send again, and the resend is the second
    // message, so the device goes quiet at that point and only the watchdog of 300 can end the
    // step.
    device->vanishAfterMessages = 2; // the re-sent dump is never answered
    services.selectedPrograms = {4};
    ASSERT_TRUE(dc::transmitSelectedPrograms());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{4});
}

TEST_F(QuarroFixture, CurrentProgramWrite)
{
    selectProgram(33);
    host().programs[33].body[13] = 'Z';
    // The host's program 33 goes to the device's current program only; the container copy is not
    // stored, so it keeps '-'.
    ASSERT_TRUE(dc::transmitCurrentProgram());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(device->getCurrentProgram(), imageOf(host().programs[33]));
    EXPECT_EQ(container().programs[33].body[13], '-'); // nothing stored

    // A silent device is noticed here too.
    results.clear();
    dc::setWatchdogLimit(200);
    device->silent = true;
    ASSERT_TRUE(dc::transmitCurrentProgram());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{4});
}

TEST_F(QuarroFixture, UserSlotWriteMovesLoadsAndClears)
{
    const auto unitA = makeUnit(UnitSpec().named("A"));
    const auto unitB = makeUnit(UnitSpec().named("B").withUnitId(0x20).sized(4000)); // two blocks
    device->setSlotUnit(10, unitA);
    device->setSlotUnit(20, makeUnit(UnitSpec().named("OLD")));
    // Record 2 holds unit A, which sits in device slot 10; record 5 is new; record 20 is to be cleared.
    container().userRecords[2] = unitRecord(unitA, Quarro_UserGenericFXData::loadedMovePending, 10);
    // Slot 10 is marked empty on the host side so that moving unit A out of it leaves nothing to
    // load there.
    container().userRecords[10].syncState = Quarro_UserGenericFXData::empty;
    container().userRecords[5] = unitRecord(unitB, Quarro_UserGenericFXData::loadPending, -1);
    container().userRecords[20].syncState = Quarro_UserGenericFXData::clearPending;

    // The call returns 1 when it has work to start and 0 when every record is already in step.
    EXPECT_EQ(dc::transmitUserGenericFX(), 1);
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    // One message comes before the clear of slot 20, then unit B in its two 0x4A blocks, so the
    // move of unit A is sent before the clear and the loads.
    EXPECT_EQ(functionsSent(*device), (std::vector<int>{0x1E, 0x1B, 0x4A, 0x4A}));
    EXPECT_EQ(device->getSlotUnit(2), unitA);
    EXPECT_TRUE(device->getSlotUnit(10).empty());
    EXPECT_EQ(device->getSlotUnit(5), unitB);
    EXPECT_TRUE(device->getSlotUnit(20).empty());

    EXPECT_EQ(container().userRecords[2].syncState, Quarro_UserGenericFXData::loaded);
    EXPECT_EQ(container().userRecords[2].slot, 2);
    EXPECT_EQ(container().userRecords[5].syncState, Quarro_UserGenericFXData::loaded);
    EXPECT_EQ(container().userRecords[5].slot, 5);
    EXPECT_EQ(container().userRecords[20].syncState, Quarro_UserGenericFXData::empty);
    // Only the slots that now hold loaded units, 2 and 5, are offered as unit choices.
    EXPECT_EQ(host().unitChoiceSlots, (std::vector<int>{2, 5}));
    EXPECT_GT(services.commandStatusChanges, 0);
    EXPECT_NE(std::find(services.posted.begin(), services.posted.end(), std::pair<int, int>{2, 0}),
              services.posted.end());
}

TEST_F(QuarroFixture, RefusedSlotWriteLeavesStatesAsTheyWere)
{
    container().userRecords[20].syncState = Quarro_UserGenericFXData::clearPending;
    container().userRecords[30] = unitRecord(makeUnit(), Quarro_UserGenericFXData::loadPending, -1);
    device->refuseWith = 0x24;
    // A refused write still returns 1 because the write was started; the refusal arrives later as
    // result 2.
    EXPECT_EQ(dc::transmitUserGenericFX(), 1);
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{2});
    EXPECT_EQ(container().userRecords[30].syncState, Quarro_UserGenericFXData::loadPending);
    EXPECT_EQ(container().userRecords[20].syncState, Quarro_UserGenericFXData::clearPending);
    // After the refusal no slot operation is left queued, so the next write builds its work again
    // from the record states.
    EXPECT_TRUE(mc::getLoadAndClearQueue().empty());

    // The next write starts the unit from its first block again.
    results.clear();
    device->refuseWith = 0;
    device->clearReceived();
    EXPECT_EQ(dc::transmitUserGenericFX(), 1);
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    const auto blocks = received(0x4A);
    ASSERT_EQ(blocks.size(), 1u);
    // Byte 9 of the only block is 0, so the load starts again from the first block rather than
    // resuming; the default unit fits in one block.
    EXPECT_EQ(blocks[0][9], 0);
    EXPECT_EQ(device->getSlotUnit(30), makeUnit());
}

TEST_F(QuarroFixture, NothingToWriteInTheSlots)
{
    // With nothing pending the call opens no window and sends nothing, but it still refreshes the
    // slot list.
    EXPECT_EQ(dc::transmitUserGenericFX(), 0);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(dc::isTransferBusy());
    EXPECT_EQ(services.openWindows, 0);
    EXPECT_EQ(services.windowTitles.size(), 1);
    EXPECT_GT(services.slotListChanges, 0);
    EXPECT_TRUE(device->getReceived().empty());
}

TEST_F(QuarroFixture, SendAllData)
{
    selectProgram(3);
    container().userRecords[1] = unitRecord(makeUnit(), Quarro_UserGenericFXData::loadPending, -1);
    dialogs.answerButton(answerYes);
    dc::sendAllData();
    ASSERT_TRUE(waitFor([] { return !dc::getTransferState().sendAll; }, 60000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(std::all_of(results.begin(), results.end(), [](int r) { return r == 0; }));
    // The warning is asked once for the whole chain, not once for each step.
    EXPECT_EQ(dialogs.requests.size(), 1u); // one question for the whole chain
    std::vector<int> expected{0x7E, 0x51, 0x4A};
    expected.insert(expected.end(), 200, 0x4C);
    // The last message is sent because program 3 is current; without a current program the chain
    // ends after the 200 program dumps.
    expected.push_back(0x40);
    EXPECT_EQ(functionsSent(*device), expected);
    EXPECT_EQ(device->getSlotUnit(1), makeUnit());
}

TEST_F(QuarroFixture, SendAllOfANewDocumentKeepsTheDeviceSlots)
{
    device->setSlotUnit(4, makeUnit());
    // After the reset no record asks for a clear, so the unit the device holds in slot 4 survives
    // Send All.
    host().resetAllData(); // as New does
    services.warnBeforeWriting = false;
    dc::sendAllData();
    ASSERT_TRUE(waitFor([] { return !dc::getTransferState().sendAll; }, 60000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(countReceived(0x1B), 0);
    EXPECT_EQ(device->getSlotUnit(4), makeUnit());
    // No program is current: the chain ends after the programs.
    EXPECT_EQ(countReceived(0x40), 0);
}

TEST_F(QuarroSendAll, AfterOpeningALibraryItClearsTheSlotsTheLibraryLeavesEmpty)
{
    ASSERT_EQ(q::data::file::FileProxy::readLibrary(library.getFile()), 0);
    ASSERT_TRUE(sendAll());

    // Every other slot is cleared once, highest first, between the two loads.
    std::vector<int> expected;
    // The test treats the device as having 50 slots. Going from 49 down to 0 and skipping 3 and 40
    // gives the expected clear order, 48 slots in all.
    for (int s = 49; s >= 0; --s)
        if (inLibrary.count(s) == 0)
            expected.push_back(s);
    EXPECT_EQ(clearedSlots(), expected);
    EXPECT_EQ(countReceived(0x1B), 48);
    for (int s = 0; s < 50; ++s)
    {
        const auto& record = container().userRecords[size_t(s)];
        if (inLibrary.count(s) != 0)
        {
            EXPECT_EQ(device->getSlotUnit(s), inLibrary.at(s)) << s;
            EXPECT_EQ(record.syncState, Quarro_UserGenericFXData::loaded) << s;
            EXPECT_EQ(record.slot, s);
        }
        else
        {
            EXPECT_TRUE(device->getSlotUnit(s).empty()) << s;
            EXPECT_EQ(record.syncState, Quarro_UserGenericFXData::empty) << s;
        }
    }

    // In step now: another Send All neither clears nor loads.
    ASSERT_TRUE(sendAll());
    EXPECT_EQ(countReceived(0x1B), 0);
    EXPECT_EQ(countReceived(0x4A), 0);
    EXPECT_EQ(device->getSlotUnit(3), inLibrary.at(3));
}

TEST_F(QuarroSendAll, AfterStartUpOrNewItKeepsTheDeviceSlots)
{
    // Each case loads the library and then discards it, so any clear it queued must not reach the
    // device.
    auto* files = q::data::file::FileProxy::getInstance();
    // Each begins where an opened library left every slot waiting to be cleared.
    const std::vector<std::pair<const char*, std::function<void()>>> fresh{
        {"start-up", [&] { files->initialiseData(); }},
        {"New", [&] { files->newDocument(); }},
    };
    for (const auto& [name, makeFresh] : fresh)
    {
        // Labels failures with the case name, since both cases share one loop.
        SCOPED_TRACE(name);
        ASSERT_EQ(files->load(library.getFile().getFullPathName(), false), 0);
        makeFresh();
        ASSERT_TRUE(sendAll());
        EXPECT_EQ(countReceived(0x1B), 0);
        EXPECT_EQ(countReceived(0x4A), 0);
        for (const auto& [slot, unit] : onDevice)
            EXPECT_EQ(device->getSlotUnit(slot), unit) << slot;
        // Slot 3 stays empty because the library's load was discarded along with the rest of its
        // data.
        EXPECT_TRUE(device->getSlotUnit(3).empty());
    }
}

TEST_F(QuarroFixture, SendAllWithoutValidProgramsSaysSo)
{
    services.warnBeforeWriting = false;
    for (auto& program : host().programs)
        program.state = Quarro_ProgramData::invalid;
    dc::sendAllData();
    ASSERT_TRUE(waitFor([] { return !dc::getTransferState().sendAll; }, 30000));
    ASSERT_TRUE(waitUntilIdle());
    // Only the last result is checked; code 34 maps to the key for an empty list of valid
    // programs.
    EXPECT_EQ(results.back(), 34);
    EXPECT_EQ(dc::getResultKey(34), "rusvel_read_error_not_existed_program_data_in_list");
    EXPECT_EQ(countReceived(0x4C), 0);
}

TEST_F(QuarroFixture, SendAllStopsWithoutAnIdentifiedDevice)
{
    services.warnBeforeWriting = false;
    // The device reports a family the identification does not accept, so the chain stops at its
    // first step with result 1.
    device->familyId = 0x0171;
    dc::sendAllData();
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{1});
    EXPECT_FALSE(dc::getTransferState().sendAll);
    // A later step is not taken for a part of that chain.
    results.clear();
    // The received messages are not cleared, so the two expected messages cover the whole test:
    // nothing from the abandoned chain reached the device after the identification.
    ASSERT_TRUE(dc::receiveGlobalData());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(functionsSent(*device), (std::vector<int>{0x7E, 0x0E}));
}
TEST(QuarroTransferProgress, NumbersByStep)
{
    auto& t = dc::getTransferState();
    // The shared transfer state is saved here and restored at the end so the rows do not leak into
    // other tests.
    const auto saved = t.state;
    struct Row
    {
        uint8_t state;
        bool counted;
        int counter;
        int numerator;
        int denominator;
    };
    // Counted steps give the counter over 50 slots or 200 programs. An uncounted step and the
    // global read give 1 over 1. A slot write with empty queues gives the counter over 50.
    for (const auto& row : {Row{dc::step::slotStatus, true, 25, 25, 50}, Row{dc::step::programs, true, 120, 120, 200},
                            Row{dc::step::sendPrograms, true, 3, 3, 200}, Row{dc::step::programs, false, 120, 1, 1},
                            Row{dc::step::sendUserSlots, true, 0, 0, 50}, Row{dc::step::receiveGlobals, true, 9, 1, 1}})
    {
        t.state = row.state;
        t.countedProgress = row.counted;
        // The counter is narrowed to uint8_t, so the rows keep it under 256.
        t.counter = uint8_t(row.counter);
        int numerator = -1;
        int denominator = -1;
        dc::getTransferProgress(numerator, denominator);
        EXPECT_EQ(numerator, row.numerator) << int(row.state);
        EXPECT_EQ(denominator, row.denominator) << int(row.state);
    }
    // Slot writes show one over the items left.
    t.state = dc::step::sendUserSlots;
    // One pending swap and three pending loads or clears make four items left, shown as 1 over 4.
    mc::getSwapQueue() = {{1, 2}};
    mc::getLoadAndClearQueue() = {3, 4, 5};
    int numerator = 0;
    int denominator = 0;
    dc::getTransferProgress(numerator, denominator);
    EXPECT_EQ(numerator, 1);
    EXPECT_EQ(denominator, 4);
    mc::clearSlotQueues();
    // The queues are emptied and the state reset before the saved step is put back, so only the
    // step value carries over.
    t = dc::TransferState();
    t.state = saved;
}
} // namespace tessary_test::quarro
