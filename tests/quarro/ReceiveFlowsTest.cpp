/*
 * Tests the receive steps of the device communicator against the simulated device: receiving all
 * data, all or selected programs, globals, the current program, slot status and unit data. Faults
 * are set on the device, or raw replies are injected while it stays silent. Each test starts a
 * step, waits for the fixture's recorded result codes, then checks the codes, the function bytes
 * the device was sent and what reached the container and the host. Codes are compared as numbers:
 * 0 is success and 4 is the code whose key is midi_timeout.
 */
#include "quarro/QuarroFixture.h"
#include "quarro/QuarroTestUnits.h"

#include <atomic>

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using q::data::Quarro_UserGenericFXData;

// Counts the unit blocks that reach the module's client. Added after the
// module's own listener, so a block counted here is already posted to the
// message thread.
struct UnitBlockCounter : CZQBMidiListener
{
    // Registers on construction and unregisters on destruction, so counting lasts exactly as long
    // as the object.
    UnitBlockCounter() { mc::getClient().addListener(this); }
    ~UnitBlockCounter() override { mc::getClient().removeListener(this); }
    void onSysExMessage(CZQBMidi*, CZQBMidiMessage& m) override
    {
        // Counts system exclusive messages longer than 7 bytes whose byte 6 is 0x4A.
        if (m.length > 7 && m.data[6] == 0x4A)
            ++count;
    }
    // Atomic because the test's wait condition reads it while listener calls raise it.
    std::atomic<int> count{0};
};
} // namespace

TEST_F(QuarroFixture, ReceiveAllDataWithSlotStatus)
{
    device->channel = 5;
    device->setSlotUnit(3, makeUnit(UnitSpec().named("HEADER ONLY")));
    device->setCurrentProgramNumber(17);
    device->setCurrentProgram(SimulatedQuarro::makeProgramImage("CURRENT", 77));
    auto global = device->getGlobal();
    global[4] = 20;  // INPUT GAIN above its range
    global[13] = 5;  // MIDI CH
    device->setGlobal(global);

    // Answering No fetches slot status instead of full unit data; the next test answers Yes and
    // sees 50 unit data requests and no slot status request.
    dialogs.answerButton(answerNo);
    dc::receiveAllData();
    ASSERT_TRUE(waitFor([] { return !dc::getTransferState().receiveAll; }, 60000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(std::all_of(results.begin(), results.end(), [](int r) { return r == 0; }));

    // The expected request order: identity, 50 slot status requests, global data, 200 program
    // requests, then 0x0D and the current program.
    std::vector<int> expected{0x7E};
    expected.insert(expected.end(), 50, 0x19);
    expected.push_back(0x0E);
    expected.insert(expected.end(), 200, 0x1C);
    expected.push_back(0x0D);
    expected.push_back(0x10);
    EXPECT_EQ(functionsSent(*device), expected);
    const auto dumps = received(0x1C);
    for (int p = 0; p < 200; ++p)
        ASSERT_EQ(dumps[size_t(p)][7] | (dumps[size_t(p)][8] << 7), p);

    EXPECT_EQ(mc::getModuleChannel(), 5);
    EXPECT_TRUE(dc::getTransferState().deviceIdentified);
    EXPECT_EQ(container().userRecords[3].syncState, Quarro_UserGenericFXData::onDevice);
    EXPECT_EQ(container().userRecords[3].slot, 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(container().userRecords[3].header.data() + 24)),
              "HEADER ONLY");
    EXPECT_EQ(container().userRecords[4].syncState, Quarro_UserGenericFXData::empty);
    // INPUT GAIN was sent as 20 and reads back as 16; the MIDI CH byte 13 appears as global value
    // 9.
    EXPECT_EQ(container().globalValue(0), 16);
    EXPECT_EQ(container().globalValue(9), 5);
    EXPECT_TRUE(container().hasReceivedGlobals());
    EXPECT_TRUE(host().globalsReceivedUnsaved);
    EXPECT_TRUE(host().globalsInSync);
    for (int p : {0, 99, 199})
    {
        EXPECT_EQ(imageOf(container().programs[size_t(p)]), device->getProgram(p)) << p;
        EXPECT_EQ(container().programs[size_t(p)].state, Quarro_ProgramData::inStep);
        EXPECT_EQ(imageOf(host().programs[size_t(p)]), device->getProgram(p)) << p;
    }
    // The current program number selects the row; its dump goes into the edit copy only.
    EXPECT_EQ(host().currentProgramIndex, 17);
    EXPECT_EQ(services.selectedRows, std::vector<int>{17});
    EXPECT_EQ(imageOf(host().programs[17]), device->getCurrentProgram());
    EXPECT_EQ(imageOf(container().programs[17]), device->getProgram(17));
    EXPECT_EQ(services.openWindows, 0);
    EXPECT_TRUE(services.windowTitles.contains("rusvel_menu_communication_receive_all_data"));
    EXPECT_TRUE(services.windowTitles.contains("quarro_menu_communication_rx_all_programs"));

    // Every stored program is an undo step of its own.
    ASSERT_TRUE(undo().undo());
    EXPECT_EQ(container().programs[199].state, Quarro_ProgramData::notOnDevice);
    EXPECT_EQ(container().programs[198].state, Quarro_ProgramData::inStep);
}

TEST_F(QuarroFixture, ReceiveAllDataWithUnits)
{
    const auto small = makeUnit(UnitSpec().named("SMALL"));                               // one block
    const auto large = makeUnit(UnitSpec().named("LARGE").withUnitId(0x12).sized(7139)); // three blocks
    device->setSlotUnit(0, small);
    device->setSlotUnit(31, large);
    dialogs.answerButton(answerYes);
    dc::receiveAllData();
    ASSERT_TRUE(waitFor([] { return !dc::getTransferState().receiveAll; }, 60000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(std::all_of(results.begin(), results.end(), [](int r) { return r == 0; }));
    EXPECT_EQ(countReceived(0x1A), 50);
    EXPECT_EQ(countReceived(0x19), 0);

    // Each loaded record keeps the whole unit and a 376-byte copy of its header taken from
    // unitHeaderOffset.
    for (const auto& [slot, unit] : {std::pair<int, Bytes>{0, small}, std::pair<int, Bytes>{31, large}})
    {
        const auto& record = container().userRecords[size_t(slot)];
        EXPECT_EQ(record.syncState, Quarro_UserGenericFXData::loaded) << slot;
        EXPECT_EQ(record.slot, slot);
        EXPECT_EQ(bytesOf(record.unitData), unit);
        EXPECT_EQ(Bytes(record.header.begin(), record.header.end()),
                  Bytes(unit.begin() + long(unitHeaderOffset), unit.begin() + long(unitHeaderOffset) + 376));
    }
    // A slot with no unit stays empty and holds no data.
    EXPECT_EQ(container().userRecords[1].syncState, Quarro_UserGenericFXData::empty);
    EXPECT_EQ(container().userRecords[1].unitData.getSize(), 0u);
    // Only the loaded slots become unit choices, in slot order.
    EXPECT_EQ(host().unitChoiceSlots, (std::vector<int>{0, 31}));
}

TEST_F(QuarroFixture, UnitDataFaults)
{
    struct Case
    {
        const char* name;
        std::function<void(SimulatedQuarro&)> arrange;
        int expected;
    };
    // Each case breaks the receive of a 7139-byte, three-block unit in one way. Lengths off by a
    // little give 23; a length far beyond any unit gives 7; a block naming another slot, or a
    // corrupt block, gives 25.
    const std::vector<Case> cases = {
        {"stream complete before its last block", [](SimulatedQuarro& d) { d.unitLengthOffset = -3580; }, 23},
        {"stream longer than announced", [](SimulatedQuarro& d) { d.unitLengthOffset = -4; }, 23},
        {"announced length beyond any unit", [](SimulatedQuarro& d) { d.unitLengthOffset = 40000; }, 7},
        {"block of another module slot", [](SimulatedQuarro& d) { d.unitSlotOverride = 50; }, 25},
        {"short block", [](SimulatedQuarro& d) { d.dumpMalformation = SimulatedDevice::Malformation::corrupt; }, 25},
    };
    // A failed case leaves the rest of its unit's blocks on the way; they must
    // arrive while no step waits, not as the answer to the next case's request.
    UnitBlockCounter blocks;
    int blocksSent = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Before each case, wait until every block of the earlier cases has arrived, so none of
        // them can answer this case's request; pumpMessages(0) then runs what they posted.
        ASSERT_TRUE(pumpUntil([&] { return blocks.count == blocksSent; }, 30000)) << blocks.count;
        pumpMessages(0);
        // The device sends all three blocks of each case's unit, even when the step fails early.
        blocksSent += 3;
        results.clear();
        // Every fault is reset so only this case's arrange takes effect.
        device->unitLengthOffset = 0;
        device->unitSlotOverride = -1;
        device->dumpMalformation = SimulatedDevice::Malformation::none;
        device->setSlotUnit(0, makeUnit(UnitSpec().sized(7139)));
        c.arrange(*device);
        ASSERT_TRUE(dc::receiveUserUnitData());
        ASSERT_TRUE(waitForResults(1));
        EXPECT_EQ(results, std::vector<int>{c.expected});
        // A failed receive leaves the record empty and empties the stream buffer, so the next case
        // starts without leftover bytes.
        EXPECT_EQ(container().userRecords[0].syncState, Quarro_UserGenericFXData::empty);
        EXPECT_EQ(dc::getTransferState().unitStream.getSize(), 0u);
    }
}

TEST_F(QuarroFixture, ReceivedUnitsAreCheckedWithFittingTexts)
{
    struct Case
    {
        UnitSpec spec;
        int expected;
    };
    // Each spec is wrong in one way: api, module, platform, version, a parameter with min above
    // max, or a missing entry point; each gives a code of its own.
    const std::vector<Case> cases = {
        {UnitSpec().withApi(0x020100), 11},
        {UnitSpec().withTarget(0x0604), 10},
        {UnitSpec().withTarget(0x0507), 9},
        {UnitSpec().withVersion(0x646464), 12},
        {UnitSpec().withParameters({rangeParameter(10, 5, 5, 5)}), 15},
        {UnitSpec().without("unit_suspend"), 26},
    };
    for (const auto& c : cases)
    {
        results.clear();
        device->setSlotUnit(0, makeUnit(c.spec));
        ASSERT_TRUE(dc::receiveUserUnitData());
        ASSERT_TRUE(waitForResults(1));
        EXPECT_EQ(results, std::vector<int>{c.expected});
        // Every one of these codes has a text key.
        EXPECT_FALSE(dc::getResultKey(results[0]).isEmpty());
        EXPECT_EQ(container().userRecords[0].syncState, Quarro_UserGenericFXData::empty);
    }
}

TEST_F(QuarroFixture, SlotStatusLengths)
{
    device->setSlotUnit(0, makeUnit());
    // A slot status one byte short gives 5, and one byte long gives 6.
    for (const auto& [offset, expected] : {std::pair<int, int>{-1, 5}, {1, 6}})
    {
        results.clear();
        device->slotStatusLengthOffset = offset;
        ASSERT_TRUE(dc::receiveGenericFXSlotStatus());
        ASSERT_TRUE(waitForResults(1));
        EXPECT_EQ(results, std::vector<int>{expected});
    }
    EXPECT_EQ(container().userRecords[0].syncState, Quarro_UserGenericFXData::empty);

    // A header whose parameter count is beyond eight is not taken.
    results.clear();
    device->slotStatusLengthOffset = 0;
    // A count word of 9 while the header still holds the default two descriptors.
    device->setSlotUnit(0, makeUnit(UnitSpec().withCountWord(9)));
    ASSERT_TRUE(dc::receiveGenericFXSlotStatus());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{5});
}

TEST_F(QuarroFixture, ReplyTestsOfEachStep)
{
    // A module header with no function byte or payload: index 6 is already the end byte.
    const Bytes bare{0xF0, 0x42, 0x30, 0x00, 0x01, 0x72, 0xF7};
    struct Case
    {
        const char* name;
        std::function<bool()> start;
        int expectedForBare;
    };
    const std::vector<Case> cases = {
        {"program number", [] { return dc::receiveAllPrograms(); }, 2},
        {"global data", [] { return dc::receiveGlobalData(); }, 2},
        {"current program", [] { return dc::receiveCurrentProgram(); }, 2},
        {"slot status", [] { return dc::receiveGenericFXSlotStatus(); }, 2},
        {"unit data", [] { return dc::receiveUserUnitData(); }, 25},
    };
    // The device is silent, so the only reply each step gets is the raw one sent here.
    device->silent = true;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        results.clear();
        ASSERT_TRUE(c.start());
        device->sendRaw(bare);
        ASSERT_TRUE(waitForResults(1));
        EXPECT_EQ(results, std::vector<int>{c.expectedForBare});

        // Another channel fails the header.
        results.clear();
        ASSERT_TRUE(c.start());
        auto other = bare;
        other[2] = 0x31;
        // Byte 2 becomes 0x31 and a 0x4A block payload is added, so the message differs from an
        // acceptable block only in its header.
        other.insert(other.end() - 1, {0x4A, 0x07, 0x00, 0x00, 0x00});
        device->sendRaw(other);
        ASSERT_TRUE(waitForResults(1));
        // The unit data step reports any block it cannot take as 25; the other steps report a
        // wrong header as 1.
        EXPECT_EQ(results, std::vector<int>{c.expectedForBare == 25 ? 25 : 1});
    }
}

TEST_F(QuarroFixture, ProgramReceiveFaults)
{
    // A dump naming another program.
    device->programNumberOffset = 1;
    ASSERT_TRUE(dc::receiveAllPrograms());
    ASSERT_TRUE(waitForResults(1));
    // 22 for a dump that names another program.
    EXPECT_EQ(results, std::vector<int>{22});
    device->programNumberOffset = 0;

    // Empty programs are skipped while all are received ...
    results.clear();
    device->setEmptyPrograms({0, 5});
    ASSERT_TRUE(dc::receiveAllPrograms());
    ASSERT_TRUE(waitForResults(1, 60000));
    EXPECT_EQ(results, std::vector<int>{0});
    // One request from the first case plus 200 here: empty programs are still asked for.
    EXPECT_EQ(countReceived(0x1C), 1 + 200);
    // Empty program 5 stays notOnDevice while its neighbour 6 is stored.
    EXPECT_EQ(container().programs[5].state, Quarro_ProgramData::notOnDevice);
    EXPECT_EQ(container().programs[6].state, Quarro_ProgramData::inStep);

    // ... and refused when they were asked for one by one.
    results.clear();
    services.selectedPrograms = {3, 5, 9};
    ASSERT_TRUE(dc::receiveSelectedPrograms());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{22});
    // Program 3, asked for before 5, was already stored when 5 failed.
    EXPECT_EQ(container().programs[3].state, Quarro_ProgramData::inStep);

    // A broken image.
    results.clear();
    // The queue is cleared so the next step asks only for the programs selected here.
    dc::getTransferState().programQueue.clear();
    auto broken = device->getProgram(9);
    // Setting byte 501 of the image to 'X' makes a dump that the step refuses with 22.
    broken[501] = 'X';
    device->setProgram(9, broken);
    services.selectedPrograms = {9};
    ASSERT_TRUE(dc::receiveSelectedPrograms());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{22});

    // Nothing selected: nothing asked.
    results.clear();
    dc::getTransferState().programQueue.clear();
    services.selectedPrograms.clear();
    const int asked = countReceived(0x1C);
    // With no selection the call returns false and no program request goes out.
    EXPECT_FALSE(dc::receiveSelectedPrograms());
    EXPECT_EQ(countReceived(0x1C), asked);
}

TEST_F(QuarroFixture, SelectedProgramsThenTheCurrentProgram)
{
    selectProgram(42);
    services.selectedPrograms = {2, 40, 199};
    ASSERT_TRUE(dc::receiveSelectedPrograms());
    // Two results, both 0: one for the three programs, one for the current program fetched after
    // them.
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results, (std::vector<int>{0, 0}));
    EXPECT_EQ(countReceived(0x1C), 3);
    EXPECT_EQ(countReceived(0x10), 1);
    for (int p : {2, 40, 199})
        EXPECT_EQ(imageOf(container().programs[size_t(p)]), device->getProgram(p));
    // The current program's dump lands in host program 42, the selected one.
    EXPECT_EQ(imageOf(host().programs[42]), device->getCurrentProgram());
    EXPECT_EQ(services.windowTitles[0], "quarro_menu_communication_rx_programs");
}

TEST_F(QuarroFixture, SilentDeviceTimesOutOnceAndLateRepliesAreDropped)
{
    // A watchdog of 300 with replies delayed by 1500 makes the step time out.
    dc::setWatchdogLimit(300);
    device->replyDelayMs = 1500;
    ASSERT_TRUE(dc::receiveGlobalData());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{4});
    EXPECT_EQ(dc::getResultKey(4), "midi_timeout");
    // The late reply arrives and ends nothing.
    const auto before = container().rawGlobals;
    // Waits for the one request, then pumps two seconds so the reply delayed by 1500 ms has
    // arrived.
    ASSERT_TRUE(waitFor([&] { return device->getReceived().size() == 1; }));
    pumpUntil([] { return false; }, 2000);
    EXPECT_EQ(results, std::vector<int>{4});
    // The late global dump is dropped: no new result and the globals unchanged.
    EXPECT_EQ(container().rawGlobals, before);

    // The next step gets its full time.
    device->replyDelayMs = 0;
    results.clear();
    ASSERT_TRUE(dc::receiveGlobalData());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
}

TEST_F(QuarroFixture, FollowUpRequestsAreWatched)
{
    // The device stops answering after the fifth program: the step still ends.
    dc::setWatchdogLimit(300);
    // The device answers five messages and then nothing, while seven programs are asked for.
    device->vanishAfterMessages = 5;
    services.selectedPrograms = {1, 2, 3, 4, 5, 6, 7};
    ASSERT_TRUE(dc::receiveSelectedPrograms());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{4});
    // Even after a follow-up request times out, the step ends and the communicator is free again.
    EXPECT_FALSE(dc::isTransferBusy());
}

TEST_F(QuarroFixture, TimedOutProgramsStillFetchTheCurrentProgram)
{
    dc::setWatchdogLimit(300);
    selectProgram(8);
    // Silent after three messages: the program step times out, and the current program step still
    // starts after it and times out too, which gives two progress windows.
    device->vanishAfterMessages = 3;
    ASSERT_TRUE(dc::receiveAllPrograms());
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results, (std::vector<int>{4, 4}));
    EXPECT_EQ(services.windowTitles.size(), 2);
    EXPECT_EQ(services.windowTitles[1], "rusvel_menu_communication_rx_current_prog");
}

TEST_F(QuarroFixture, GlobalDataAloneDoesNotGoOn)
{
    ASSERT_TRUE(dc::receiveGlobalData());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    // Only the global request is sent: no step follows it.
    EXPECT_EQ(functionsSent(*device), std::vector<int>{0x0E});

    // A global dump of the wrong length is not this device's.
    results.clear();
    device->dumpMalformation = SimulatedDevice::Malformation::longReply;
    ASSERT_TRUE(dc::receiveGlobalData());
    ASSERT_TRUE(waitForResults(1));
    // A dump that is too long gives 1.
    EXPECT_EQ(results, std::vector<int>{1});

    // A MIDI channel of 16 leaves the module's channel as it was.
    results.clear();
    device->dumpMalformation = SimulatedDevice::Malformation::none;
    auto global = device->getGlobal();
    global[13] = 16;
    device->setGlobal(global);
    // Reset to 0 so that a change would show.
    mc::setModuleChannel(0);
    ASSERT_TRUE(dc::receiveGlobalData());
    ASSERT_TRUE(waitForResults(1));
    // The value 16 is stored as the global, but unlike 5 in the first test it is not taken as the
    // module channel.
    EXPECT_EQ(container().globalValue(9), 16);
    EXPECT_EQ(mc::getModuleChannel(), 0);
}

TEST_F(QuarroFixture, CurrentProgramFaults)
{
    selectProgram(3);
    // A current program dump one byte too long gives 24.
    device->currentProgramLengthOffset = 1;
    ASSERT_TRUE(dc::receiveCurrentProgram());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{24});
    // Program 3 keeps its reset state, notOnDevice.
    EXPECT_EQ(host().programs[3].state, Quarro_ProgramData::notOnDevice);

    // Without a current program nothing is overwritten, program 0 least of all.
    results.clear();
    device->currentProgramLengthOffset = 0;
    // Index 200 lies past programs 0 to 199, so there is no current program; the step still ends
    // with 0 and program 0 is untouched.
    host().currentProgramIndex = 200;
    const auto before = host().programs[0].body;
    ASSERT_TRUE(dc::receiveCurrentProgram());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(host().programs[0].body, before);
}

TEST_F(QuarroFixture, OneTransferAtATime)
{
    // Delaying replies keeps the first step busy while the others are tried.
    device->replyDelayMs = 200;
    ASSERT_TRUE(dc::receiveGlobalData());
    EXPECT_TRUE(dc::isTransferBusy());
    EXPECT_FALSE(dc::receiveAllPrograms());
    EXPECT_FALSE(dc::transmitGlobalData());
    dialogs.answerButton(answerNo);
    dc::receiveAllData();
    EXPECT_TRUE(dialogs.requests.empty()); // refused before asking
    EXPECT_FALSE(dc::getTransferState().receiveAll);
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    // Only the first step's request went out.
    EXPECT_EQ(functionsSent(*device), std::vector<int>{0x0E});
}

TEST_F(QuarroFixture, IdentityReplies)
{
    // The device's identity reply; accepting it moves the module channel to 9, as each case
    // checks.
    auto reply = SimulatedDevice::makeIdentityReply(0x0172, 0, 9, 1, 0);
    struct Case
    {
        const char* name;
        Bytes bytes;
        int expected;
    };
    // Dropping byte 10 gives 14 bytes and inserting one gives 16, so the reply is 15 bytes long;
    // the member and family cases change bytes 8 and 6.
    Bytes shortened(reply.begin(), reply.begin() + 10);
    shortened.insert(shortened.end(), reply.begin() + 11, reply.end());
    Bytes longer(reply.begin(), reply.begin() + 10);
    longer.push_back(0x00);
    longer.insert(longer.end(), reply.begin() + 10, reply.end());
    auto member = reply;
    member[8] = 0x01;
    auto family = reply;
    family[6] = 0x71;
    device->silent = true;
    for (const auto& c : {Case{"14 bytes", shortened, 1}, Case{"16 bytes", longer, 1}, Case{"member", member, 1},
                          Case{"family", family, 1}, Case{"ours", reply, 0}})
    {
        SCOPED_TRACE(c.name);
        results.clear();
        // Channel 2 before each case, so an accepted reply shows as a change to 9.
        mc::setModuleChannel(2);
        dc::requestDeviceIdentity();
        device->sendRaw(c.bytes);
        ASSERT_TRUE(waitForResults(1));
        EXPECT_EQ(results, std::vector<int>{c.expected});
        EXPECT_EQ(mc::getModuleChannel(), c.expected == 0 ? 9 : 2);
    }
}

TEST_F(QuarroFixture, NotificationsFetchChangedPrograms)
{
    selectProgram(12);
    device->setCurrentProgram(SimulatedQuarro::makeProgramImage("CHANGED", 3));
    // Both results end with 0, and host program 12 then holds the device's changed current
    // program.
    device->sendCurrentProgramChanged();
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results, (std::vector<int>{0, 0}));
    EXPECT_EQ(imageOf(host().programs[12]), device->getCurrentProgram());

    // The device wrote program 150: that program is fetched, then the current one.
    results.clear();
    device->clearReceived();
    device->setProgram(150, SimulatedQuarro::makeProgramImage("WRITTEN", 150));
    device->sendProgramWritten(150);
    // Three results, and the device was sent a dump request and then a current program request, in
    // that order.
    ASSERT_TRUE(waitForResults(3));
    EXPECT_EQ(functionsSent(*device), (std::vector<int>{0x1C, 0x10}));
    EXPECT_EQ(imageOf(container().programs[150]), device->getProgram(150));
    EXPECT_EQ(services.windowTitles.contains("quarro_menu_communication_rx_program"), true);

    // A notification beyond the programs ends the step as a failure and fetches nothing.
    results.clear();
    device->clearReceived();
    // Program number 300 lies past the 200 programs.
    device->sendProgramWritten(300);
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{1});
    EXPECT_TRUE(device->getReceived().empty());

    // With no current program, a change of the device's current program fetches nothing.
    results.clear();
    // With no current program the notification still ends with a result, but nothing is requested
    // and program 0 stays as it was.
    host().currentProgramIndex = 200;
    const auto before = host().programs[0].body;
    device->sendCurrentProgramChanged();
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(host().programs[0].body, before);
    EXPECT_TRUE(device->getReceived().empty());
}

TEST_F(QuarroFixture, ChangeNotificationEndsAProgramReceive)
{
    selectProgram(1);
    // A 5 ms delay per reply keeps the receive of all programs running long enough to interrupt it
    // after three requests.
    device->replyDelayMs = 5;
    ASSERT_TRUE(dc::receiveAllPrograms());
    ASSERT_TRUE(waitFor([&] { return countReceived(0x1C) >= 3; }));
    device->sendCurrentProgramChanged();
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results, (std::vector<int>{0, 0}));
    // The notification ended the program receive early, and the current program was then fetched
    // once.
    EXPECT_LT(countReceived(0x1C), 200);
    EXPECT_EQ(countReceived(0x10), 1);
}
} // namespace tessary_test::quarro

namespace tessary_test::quarro
{
namespace
{
// Builds a reply with the header the steps accept in these tests, followed by the function byte,
// any payload and 0xF7.
Bytes moduleMessage(uint8_t function, const Bytes& payload = {})
{
    Bytes m{0xF0, 0x42, 0x30, 0x00, 0x01, 0x72, function};
    m.insert(m.end(), payload.begin(), payload.end());
    m.push_back(0xF7);
    return m;
}
} // namespace

TEST_F(QuarroFixture, ARefusedDumpRequestEndsTheStepAtOnce)
{
    // The watchdog keeps its ten seconds: a refusal taken for silence would end with 4.
    struct Case
    {
        const char* name;
        bool (*start)();
        int request;
        int code;
    };
    // Each step's single request is refused. Every code is 2 except the unit data step, which
    // gives 25.
    const std::vector<Case> cases{
        {"global data", dc::receiveGlobalData, 0x0E, 2},
        {"all programs", dc::receiveAllPrograms, 0x1C, 2},
        {"selected programs", dc::receiveSelectedPrograms, 0x1C, 2},
        {"slot status", dc::receiveGenericFXSlotStatus, 0x19, 2},
        {"current program", dc::receiveCurrentProgram, 0x10, 2},
        // Any block the unit data step cannot take is its own failure.
        {"unit data", dc::receiveUserUnitData, 0x1A, 25},
    };
    services.selectedPrograms = {4};
    device->setProgram(4, SimulatedQuarro::makeProgramImage("ON DEVICE", 4));
    const auto programBefore = imageOf(container().programs[4]);
    const auto globalsBefore = container().rawGlobals;
    // 0x23 and 0x24 are the two refusals, named acknowledged and asked again in the trace.
    for (int refusal : {0x23, 0x24})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (refusal == 0x23 ? ", acknowledged" : ", asked again"));
            results.clear();
            device->clearReceived();
            device->refuseWith = refusal;
            // Only the current program's own step has a current program to fetch afterwards.
            host().currentProgramIndex = c.request == 0x10 ? 2 : q::noCurrentProgram;
            ASSERT_TRUE(c.start());
            ASSERT_TRUE(waitForResults(1));
            EXPECT_EQ(results, std::vector<int>{c.code});
            // Exactly one request per step: no retry and no follow-up.
            EXPECT_EQ(functionsSent(*device), std::vector<int>{c.request});
        }
    }
    EXPECT_EQ(dc::getResultKey(2), "midi_unknown_error");
    // Neither refusal changed the stored program or globals.
    EXPECT_EQ(imageOf(container().programs[4]), programBefore);
    EXPECT_EQ(container().rawGlobals, globalsBefore);
}

TEST_F(QuarroFixture, RepliesToEarlierRequestsEndNoLaterStep)
{
    selectProgram(2);
    device->silent = true;
    // No warning dialog comes before the global write.
    services.warnBeforeWriting = false;
    // The device's current program packed as the dump reply the current program step waits for.
    const auto currentProgramDump = [&]
    { return moduleMessage(0x40, SimulatedQuarro::pack(device->getCurrentProgram())); };

    // A global write the device does not acknowledge in time.
    dc::setWatchdogLimit(300);
    ASSERT_TRUE(dc::transmitGlobalData());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{4});

    // Its acknowledge comes while the current program is asked for: it ends
    // nothing, and neither does a program dump nobody asked for.
    dc::setWatchdogLimit(10000);
    results.clear();
    ASSERT_TRUE(dc::receiveCurrentProgram());
    // The late acknowledge of the timed-out global write.
    device->sendRaw(moduleMessage(0x23));
    Bytes stray{0x05, 0x00};
    const auto packed = SimulatedQuarro::pack(device->getProgram(5));
    stray.insert(stray.end(), packed.begin(), packed.end());
    // A dump for program 5 that no step asked for; its number bytes are 5 and 0.
    device->sendRaw(moduleMessage(0x4C, stray));
    device->sendRaw(currentProgramDump());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(imageOf(host().programs[2]), device->getCurrentProgram());
    // Program 5 was not stored from the stray dump.
    EXPECT_NE(imageOf(container().programs[5]), device->getProgram(5));

    // A step started, answered with one message: the results it ended with.
    const auto answered = [&](bool (*start)(), const Bytes& reply)
    {
        results.clear();
        EXPECT_TRUE(start());
        device->sendRaw(reply);
        EXPECT_TRUE(waitForResults(1));
        return results;
    };

    // Nothing is owed now: a refusal is the answer of the request waiting.
    EXPECT_EQ(answered(dc::receiveCurrentProgram, moduleMessage(0x24)), std::vector<int>{2});

    // A late reply that comes between two steps is that late reply, whatever it is.
    dc::setWatchdogLimit(300);
    results.clear();
    ASSERT_TRUE(dc::receiveGlobalData());
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results, std::vector<int>{4});
    ASSERT_TRUE(mc::hasReplyHandler()); // waits for the late reply
    device->sendRaw(moduleMessage(0x23));
    // The acknowledge is taken as that late reply, and the handler goes away.
    ASSERT_TRUE(waitFor([] { return !mc::hasReplyHandler(); }));
    dc::setWatchdogLimit(10000);
    // With nothing owed, an acknowledge now answers the waiting request and ends it with 2.
    EXPECT_EQ(answered(dc::receiveCurrentProgram, moduleMessage(0x23)), std::vector<int>{2});

    // A device that stayed silent once and refuses from then on is waited out
    // for one refusal at most: the step after it ends at once.
    dc::setWatchdogLimit(300);
    results.clear();
    ASSERT_TRUE(dc::receiveGlobalData());
    ASSERT_TRUE(waitForResults(1));
    // In the first pass the refusal is taken as the late reply of the timed-out step, so this step
    // waits and times out. In the second pass nothing is owed, and the refusal ends the step at
    // once with 2.
    for (int step = 0; step < 2; ++step)
    {
        ASSERT_TRUE(dc::receiveGlobalData());
        device->sendRaw(moduleMessage(0x24));
        ASSERT_TRUE(waitForResults(size_t(step) + 2));
    }
    EXPECT_EQ(results, (std::vector<int>{4, 4, 2}));
}
} // namespace tessary_test::quarro
