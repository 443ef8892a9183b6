/*
 * Runs the device communicator's receive and send chains against a simulated Rusvel over the
 * virtual MIDI service. RusvelTransfer registers itself as the TransferObserver, so each finished
 * step lands in `steps` as an operation id and a status, with 0 for success. waitForSteps pumps
 * the message loop until enough steps are in and the communicator is idle. Tests then compare the
 * step ids, the device's logged writes and received messages, the slot records, the scripted
 * dialogs and the undo history; fault cases configure the device before the transfer starts.
 */
#include "rusvel/RusvelFixture.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitCheck.h"
#include "support/SimulatedRusvel.h"
#include "support/VirtualMidi.h"

#include <cstring>

namespace tessary_test::rusvel
{
namespace
{
namespace dc = rv::device_communicator;

// Records one observer callback; steps are kept in arrival order, and allSucceeded treats status 0
// as success.
struct Step
{
    int operation;
    int status;
};

class RusvelTransfer : public RusvelTest, public dc::TransferObserver
{
protected:
    void SetUp() override
    {
        RusvelTest::SetUp();
        // The tick limit is static, so a limit lowered by an earlier test would otherwise shorten
        // every wait in this one.
        dc::WaitThread::setTickLimit(dc::WaitThread::defaultTickLimit);
        // Each connection takes a new name from the shared counter, so the host's port names can
        // only match the device made here.
        connection = std::make_unique<ConnectedRusvel>(host, nextDeviceName());
        device = connection->device.get();
        communicator = connection->communicator.get();
        // From here on each completed step is recorded through transferStepFinished.
        communicator->setObserver(this);
        // This runs after the base SetUp has installed an empty Document, so every test starts
        // from the same default records.
        document().resetToDefaults();
    }

    void TearDown() override
    {
        // The connection is destroyed first, so its communicator and client go while the host
        // services and dialogs that the base TearDown removes are still installed.
        connection.reset();
        RusvelTest::TearDown();
    }

    // The counter is never reset, so names stay distinct across every test and every replaced
    // device in the process.
    static std::string nextDeviceName() { return "Rusvel " + std::to_string(++counter); }

    void transferStepFinished(int operation, int status) override { steps.push_back({operation, status}); }

    // Runs the message loop until `count` steps have finished.
    bool waitForSteps(size_t count, int timeoutMs = 20000)
    {
        // Besides the count, the communicator must also report idle, so a test can start its next
        // transfer right away; pumpUntil gives false on time-out, and callers assert on that.
        return pumpUntil([&] { return steps.size() >= count && !communicator->isBusy(); }, timeoutMs);
    }

    std::vector<int> operations() const
    {
        std::vector<int> ops;
        for (const auto& s : steps)
            ops.push_back(s.operation);
        return ops;
    }
    bool allSucceeded() const
    {
        return std::all_of(steps.begin(), steps.end(), [](const Step& s) { return s.status == 0; });
    }

    // A unit image padded at its end so that it needs `blocks` unit data blocks.
    static Bytes paddedUnit(const std::string& name, size_t size)
    {
        auto image = unitFixture(name);
        // Padding only ever grows the image; at 3565 image bytes in the first block and 3573 in
        // each later one, both 8000 and 9000 bytes need three blocks.
        if (image.size() < size)
            image.resize(size, 0x5A);
        return image;
    }

    rv::data::UserUnitSlotRecord& working(int module, int slot)
    {
        return *document().unitSlots.working.slot(module, slot);
    }

    void putLocal(int module, int slot, const Bytes& image, int state, int slotIndex)
    {
        tessary_editor::rusvel_data::Rusvel_UserUnitData unit;
        int detail = 0;
        // The image must pass checkUnitImage with `module` as both module arguments; a failed
        // ASSERT here ends only this void helper, so the slot is left unset while the test goes
        // on.
        ASSERT_EQ(rv::unit::checkUnitImage(juce::MemoryBlock(image.data(), image.size()), module, module, unit, detail), 0);
        auto& record = working(module, slot);
        record.image = unit.image;
        record.header = unit.header;
        record.slotState = state;
        record.slotIndex = slotIndex;
    }

    static inline int counter = 0;
    std::unique_ptr<ConnectedRusvel> connection;
    SimulatedRusvel* device = nullptr;
    dc::DeviceCommunicator* communicator = nullptr;
    std::vector<Step> steps;
};
} // namespace

TEST_F(RusvelTransfer, ReceiveAllSlotStatusRunsTheWholeChain)
{
    device->channel = 3;
    // Each of these units, the global record and the program are things the chain has to fetch.
    device->setSlot(4, 2, unitFixture("osc"));
    device->setSlot(2, 7, unitFixture("delfx"));
    device->setGlobal(SimulatedRusvel::makeGlobal(3));
    device->setProgram(SimulatedRusvel::makeProgram("DEVICE", 5));
    dialogs.answerButton(1); // No: slot status only
    // The call returns 0 once the chain has started; the steps themselves run on the message loop.
    ASSERT_EQ(communicator->receiveAllData(), 0);
    ASSERT_TRUE(waitForSteps(7));
    // The chain has seven steps, and its last two ids match the last two of the unit-data chain in
    // the next test.
    EXPECT_EQ(operations(), (std::vector<int>{2, 4, 5, 6, 7, 18, 1}));
    EXPECT_TRUE(allSucceeded());
    EXPECT_FALSE(communicator->state.receiveAllRunning);
    // The channel comes from the device's reply, 3 here.
    EXPECT_EQ(communicator->state.sysExChannel, 3);

    EXPECT_EQ(working(4, 2).slotState, rv::oscOnDevice);
    EXPECT_EQ(working(4, 2).slotIndex, 2);
    // A slot-status receive brings only the 408-byte header, so the image stays empty while the
    // state marks an oscillator held on the device.
    EXPECT_TRUE(working(4, 2).image.isEmpty());
    EXPECT_EQ(working(4, 2).header.name(), "test osc");
    EXPECT_EQ(working(2, 7).slotState, rv::effectOnDevice);
    EXPECT_EQ(working(4, 3).slotState, rv::emptySlot);
    // Slots the device left empty still get their own slot as their index.
    EXPECT_EQ(working(4, 3).slotIndex, 3);
    EXPECT_EQ(*document().unitSlots.received.slot(4, 2), working(4, 2));

    EXPECT_EQ(0, std::memcmp(document().currentProgram().record.data(), device->getProgram().data(), 504));
    EXPECT_EQ(document().currentProgram().state, 1);
    EXPECT_EQ(0, std::memcmp(document().globalRecord.data(), device->getGlobal().data(), 32));
    EXPECT_TRUE(moduleHost().globalsReceived);
    EXPECT_TRUE(moduleHost().globalsSynced);
    // The last stored step (the current program) undoes on its own.
    ASSERT_TRUE(host.undoManager.undo());
    // The program returns to its earlier state 2 while the slot status stays, so each stored step
    // is a separate undo transaction.
    EXPECT_EQ(document().currentProgram().state, 2);
    EXPECT_EQ(working(4, 2).slotState, rv::oscOnDevice);
}

TEST_F(RusvelTransfer, ReceiveAllUnitDataAcrossSeveralBlocks)
{
    const auto big = paddedUnit("osc", 9000); // three blocks
    device->setSlot(4, 0, big);
    device->setSlot(4, 15, unitFixture("osc"));
    device->setSlot(1, 3, unitFixture("modfx"));
    device->setSlot(3, 7, unitFixture("revfx"));
    dialogs.answerButton(0); // Yes: unit data
    ASSERT_EQ(communicator->receiveAllData(), 0);
    ASSERT_TRUE(waitForSteps(7));
    // The unit-data chain uses its own ids for the module steps and ends with the same two steps
    // as the slot-status chain.
    EXPECT_EQ(operations(), (std::vector<int>{3, 8, 9, 10, 11, 18, 1}));
    EXPECT_TRUE(allSucceeded());
    // The three blocks were joined back into exactly the padded image.
    EXPECT_EQ(working(4, 0).image, juce::MemoryBlock(big.data(), big.size()));
    EXPECT_EQ(working(4, 0).slotState, rv::loaded);
    EXPECT_EQ(working(4, 0).slotIndex, 0);
    EXPECT_EQ(working(4, 15).slotState, rv::loaded);
    EXPECT_EQ(working(1, 3).image, unitBlock("modfx"));
    EXPECT_EQ(working(3, 7).slotState, rv::loaded);
    EXPECT_EQ(working(4, 1).slotState, rv::emptySlot);
    EXPECT_EQ(document().unitSlots.received.osc[0], document().unitSlots.working.osc[0]);
}

TEST_F(RusvelTransfer, SendMovesLoadsAndClearsOnlyAsTheDeviceAcknowledges)
{
    const auto a = unitFixture("osc");
    const auto big = paddedUnit("osc", 8000);
    device->setSlot(4, 3, a);
    device->setSlot(4, 5, unitFixture("osc_no_notes"));
    device->setSlot(4, 2, a);
    // The user exchanged slots 3 and 5 (both header-only here), imported a
    // unit into slot 7 and cleared slot 2.
    working(4, 3).header = rv::UnitHeader::fromBytes(SimulatedRusvel::headerOfUnit(unitFixture("osc_no_notes")).data(), 408);
    // slotIndex holds the device slot that each moved unit currently sits in, so slots 3 and 5
    // point at each other.
    working(4, 3).slotState = rv::oscOnDeviceMoved;
    working(4, 3).slotIndex = 5;
    working(4, 5).header = rv::UnitHeader::fromBytes(SimulatedRusvel::headerOfUnit(a).data(), 408);
    working(4, 5).slotState = rv::oscOnDeviceMoved;
    working(4, 5).slotIndex = 3;
    // An index of -1 goes with a unit that is not yet on the device.
    putLocal(4, 7, big, rv::loadPending, -1);
    working(4, 2).slotState = rv::clearPending;

    communicator->sendOscUnits();
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_TRUE(allSucceeded());
    // The device saw the swap first, then the three blocks of the 8000-byte import in order, then
    // the clear; swapped header-only slots needed no block transfer.
    EXPECT_EQ(device->getWrites(),
              (std::vector<std::string>{"swap 4 3 5", "block 4 7 0", "block 4 7 1", "block 4 7 2", "clear 4 2"}));
    EXPECT_EQ(device->getSlot(4, 3).header, SimulatedRusvel::headerOfUnit(unitFixture("osc_no_notes")));
    EXPECT_EQ(device->getSlot(4, 5).header, SimulatedRusvel::headerOfUnit(a));
    EXPECT_EQ(device->getSlot(4, 7).image, big);
    EXPECT_TRUE(device->getSlot(4, 2).header.empty());
    // Once acknowledged, moved states fall back to their plain form and each index points at its
    // own slot.
    EXPECT_EQ(working(4, 3).slotState, rv::oscOnDevice);
    EXPECT_EQ(working(4, 5).slotState, rv::oscOnDevice);
    EXPECT_EQ(working(4, 5).slotIndex, 5);
    EXPECT_EQ(working(4, 7).slotState, rv::loaded);
    EXPECT_EQ(working(4, 7).slotIndex, 7);
    EXPECT_EQ(working(4, 2).slotState, rv::emptySlot);
    EXPECT_TRUE(rv::isModuleInSync(4));
}

TEST_F(RusvelTransfer, ARefusedStepLeavesItsSlotPending)
{
    putLocal(2, 1, unitFixture("delfx"), rv::loadPending, -1);
    working(2, 4).slotState = rv::clearPending;
    // With refuseCode set, the simulated device refuses its first write, and the chain reports
    // status 2 and stops.
    device->refuseCode = 0x24;
    communicator->sendDelFXUnits();
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_EQ(steps.back().status, 2);
    // Nothing was acknowledged, so nothing counts as done.
    EXPECT_EQ(working(2, 4).slotState, rv::clearPending);
    // The load also stays pending, because the chain stopped at the refusal.
    EXPECT_EQ(working(2, 1).slotState, rv::loadPending);
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().message, "midi_unknown_error");
    EXPECT_EQ(device->getWrites().size(), 1u) << "no further step after a refusal";
}

TEST_F(RusvelTransfer, CopyingAUnitKeepsItsSourceSlot)
{
    const auto a = unitFixture("modfx");
    device->setSlot(1, 3, a);
    putLocal(1, 3, a, rv::loaded, 3);
    // The matching source index of 3 is what lets the send write a copy instead of moving the
    // unit.
    putLocal(1, 5, a, rv::loadedMoved, 3); // a copy of slot 3
    communicator->sendModFXUnits();
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_TRUE(allSucceeded());
    // Only the copy is written: a single block, with no swap and no clear, so slot 3 keeps its
    // image.
    EXPECT_EQ(device->getWrites(), (std::vector<std::string>{"block 1 5 0"}));
    EXPECT_EQ(device->getSlot(1, 3).image, a);
    EXPECT_EQ(device->getSlot(1, 5).image, a);
    EXPECT_EQ(working(1, 5).slotState, rv::loaded);
    EXPECT_EQ(working(1, 5).slotIndex, 5);
}

TEST_F(RusvelTransfer, ASendAfterStartUpLeavesTheOtherSlotsAlone)
{
    for (int s = 0; s < 8; ++s)
        device->setSlot(3, s, unitFixture("revfx"));
    putLocal(3, 4, unitFixture("revfx"), rv::loadPending, -1);
    communicator->sendRevFXUnits();
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_EQ(device->getWrites(), (std::vector<std::string>{"block 3 4 0"}));
    // None of the seven other slots that were already on the device was rewritten or cleared.
    for (int s = 0; s < 8; ++s)
        EXPECT_FALSE(device->getSlot(3, s).image.empty());
}

TEST_F(RusvelTransfer, SendAllGoesOnPastModulesWithNothingToSend)
{
    putLocal(2, 0, unitFixture("delfx"), rv::loadPending, -1);
    device->setProgram(SimulatedRusvel::makeProgram("OLD", 2));
    // Without the warning no question is asked, so the chain starts at once.
    host.preferences.warningBeforeWriting = false;
    communicator->sendAllData();
    ASSERT_TRUE(waitForSteps(6));
    // There are six steps although only module 2 has anything pending, because modules with
    // nothing to send still report their step.
    EXPECT_EQ(operations(), (std::vector<int>{13, 12, 14, 15, 16, 17}));
    EXPECT_TRUE(allSucceeded());
    EXPECT_FALSE(communicator->state.sendAllRunning);
    EXPECT_EQ(0, std::memcmp(device->getProgram().data(), document().currentProgram().record.data(), 504));
    // The sent program is marked with state 1, the same state a received one gets.
    EXPECT_EQ(document().currentProgram().state, 1);
    EXPECT_EQ(device->getSlot(2, 0).image, unitFixture("delfx"));
}

TEST_F(RusvelTransfer, OneChainAtATime)
{
    // A silent device never answers, so the first chain stays inside its first step.
    device->silent = true;
    dialogs.answerButton(1);
    ASSERT_EQ(communicator->receiveAllData(), 0);
    // A second start while the chain runs is refused with -1.
    EXPECT_EQ(communicator->receiveAllData(), -1);
    host.preferences.warningBeforeWriting = false;
    communicator->sendAllData();
    communicator->writeGlobalData();
    // The later calls neither replaced the running operation nor set the send flag.
    EXPECT_EQ(communicator->state.operation, dc::opReceiveAllStatus);
    EXPECT_FALSE(communicator->state.sendAllRunning);
    ASSERT_TRUE(pumpUntil([&] { return !device->getReceived().empty(); }));
    pumpMessages(100);
    EXPECT_EQ(device->getReceived().size(), 1u) << "only the identity request went out";
}

TEST_F(RusvelTransfer, NeitherChainStartsBetweenTheStepsOfTheOther)
{
    // Between two steps nothing is busy, but the chain's flag is still set.
    host.preferences.warningBeforeWriting = false;
    // Only the flag is set here, with nothing busy, yet sendAllData must still refuse to start.
    communicator->state.receiveAllRunning = true;
    communicator->sendAllData();
    EXPECT_FALSE(communicator->state.sendAllRunning);
    communicator->state.receiveAllRunning = false;
    communicator->state.sendAllRunning = true;
    dialogs.answerButton(0);
    EXPECT_EQ(communicator->receiveAllData(), -1);
    EXPECT_FALSE(communicator->state.receiveAllRunning);
    communicator->state.sendAllRunning = false;
    pumpMessages(50);
    // Neither refused start sent anything to the device.
    EXPECT_TRUE(device->getReceived().empty());
}

TEST_F(RusvelTransfer, ModuleReceiveAsksForUnitDataAndSendAllForTheWrite)
{
    device->setSlot(1, 6, unitFixture("modfx"));
    dialogs.answerButton(1); // No: slot status only
    communicator->receiveUnits(1);
    ASSERT_TRUE(waitForSteps(1));
    // The answer selects the step: 5 for slot status only, 9 for unit data.
    EXPECT_EQ(steps[0].operation, 5);
    EXPECT_EQ(working(1, 6).slotState, rv::effectOnDevice);

    dialogs.answerButton(0); // Yes: unit data
    communicator->receiveUnits(1);
    ASSERT_TRUE(waitForSteps(2));
    EXPECT_EQ(steps[1].operation, 9);
    EXPECT_EQ(working(1, 6).slotState, rv::loaded);

    // With the write warning on, Cancel starts nothing.
    host.preferences.warningBeforeWriting = true;
    dialogs.answerButton(1);
    device->clearReceived();
    communicator->sendAllData();
    // After Cancel the communicator is idle right away and stays silent afterwards.
    EXPECT_FALSE(communicator->isBusy());
    pumpMessages(100);
    EXPECT_TRUE(device->getReceived().empty());
}

TEST_F(RusvelTransfer, CancellingTheQuestionSendsNothing)
{
    // Button 2 is the third answer, Cancel, so receiveAllData returns -1 without starting.
    dialogs.answerButton(2);
    EXPECT_EQ(communicator->receiveAllData(), -1);
    EXPECT_FALSE(communicator->state.receiveAllRunning);
    EXPECT_FALSE(communicator->isBusy());
    pumpMessages(50);
    EXPECT_TRUE(device->getReceived().empty());
}

TEST_F(RusvelTransfer, SilenceTimesOutOnceAndALateReplyChangesNothing)
{
    // Twenty ticks end well before the reply even when a busy machine
    // stretches every tick far beyond its millisecond.
    dc::WaitThread::setTickLimit(20);
    // The reply comes 1.5 s after the request, long after the 20 ticks have run out.
    device->replyDelayMs = 1500;
    communicator->receiveGlobalData();
    ASSERT_TRUE(waitForSteps(1));
    // Status 4 comes with the midi_timeout message.
    EXPECT_EQ(steps[0].status, 4);
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().message, "midi_timeout");
    // The reply arrives after the time-out: no second completion, no store.
    pumpMessages(2500);
    // After the 2.5 s pump the late reply has had time to arrive, but no second step is reported.
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_FALSE(moduleHost().globalsReceived);
    EXPECT_FALSE(document().isGlobalRecordValid());
}

TEST_F(RusvelTransfer, TheCurrentProgramSendHasATimeOutToo)
{
    // With 200 ticks and a silent device, the program send must end by time-out, not hang.
    dc::WaitThread::setTickLimit(200);
    device->silent = true;
    communicator->sendCurrentProgram();
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_EQ(steps[0].status, 4);
}

TEST_F(RusvelTransfer, ReplyFaultsGiveTheirStatus)
{
    struct Case
    {
        const char* name;
        std::function<void(SimulatedRusvel&)> fault;
        std::function<void(dc::DeviceCommunicator&)> start;
        int status;
    };
    // Each case pairs a device fault with the transfer that meets it and the status that the
    // failing check reports.
    const Case cases[] = {
        {"foreign channel", [](SimulatedRusvel& d) { d.replyChannelOffset = 1; },
         [](dc::DeviceCommunicator& c) { c.receiveGlobalData(); }, 1},
        {"corrupt frame", [](SimulatedRusvel& d) { d.malformation = SimulatedDevice::Malformation::corrupt; },
         [](dc::DeviceCommunicator& c) { c.receiveOscSlotStatus(); }, 1},
        {"short global dump", [](SimulatedRusvel& d) { d.dumpLengthOffset = -1; },
         [](dc::DeviceCommunicator& c) { c.receiveGlobalData(); }, 1},
        {"long program dump", [](SimulatedRusvel& d) { d.dumpLengthOffset = 1; },
         [](dc::DeviceCommunicator& c) { c.receiveCurrentProgram(); }, 57},
        {"short slot status", [](SimulatedRusvel& d) { d.setSlotHeader(1, 0, Bytes(408, 1)); d.dumpLengthOffset = -3; },
         [](dc::DeviceCommunicator& c) { c.receiveModFXSlotStatus(); }, 6},
        {"long slot status", [](SimulatedRusvel& d) { d.setSlotHeader(2, 0, Bytes(408, 1)); d.dumpLengthOffset = 1; },
         [](dc::DeviceCommunicator& c) { c.receiveDelFXSlotStatus(); }, 11},
        {"short acknowledgement", [](SimulatedRusvel& d) { d.shortAcknowledgement = true; },
         [](dc::DeviceCommunicator& c) { c.sendCurrentProgram(); }, 1},
        {"refused program", [](SimulatedRusvel& d) { d.refuseCode = 0x24; },
         [](dc::DeviceCommunicator& c) { c.sendCurrentProgram(); }, 2},
        {"more unit bytes than announced", [](SimulatedRusvel& d) { d.setSlot(4, 0, unitFixture("osc")); d.announcedLengthOffset = -20; },
         [](dc::DeviceCommunicator& c) { c.receiveOscData(); }, 53},
        {"announced unit larger than the slot", [](SimulatedRusvel& d) { d.setSlot(1, 0, unitFixture("modfx")); d.announcedLengthOffset = 20000; },
         [](dc::DeviceCommunicator& c) { c.receiveModFXData(); }, 14},
        {"unit of another module", [](SimulatedRusvel& d) { d.setSlot(2, 0, unitFixture("revfx")); },
         [](dc::DeviceCommunicator& c) { c.receiveDelFXData(); }, 22},
        {"effect in an oscillator slot", [](SimulatedRusvel& d) { d.setSlot(4, 0, unitFixture("modfx")); },
         [](dc::DeviceCommunicator& c) { c.receiveOscData(); }, 62},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh device so no fault carries into the next; the old SimulatedRusvel
        // is destroyed, which is why `device` is read again.
        connection->replaceDevice(host, nextDeviceName());
        device = connection->device.get();
        c.fault(*device);
        steps.clear();
        // The snapshot shows that no failed reply changed program 0 or the global record.
        const rv::data::Document before = document();
        c.start(*communicator);
        ASSERT_TRUE(waitForSteps(1));
        EXPECT_EQ(steps[0].status, c.status);
        EXPECT_FALSE(communicator->state.receiveAllRunning);
        EXPECT_EQ(document().programs[0].record, before.programs[0].record);
        EXPECT_EQ(document().globalRecord, before.globalRecord);
    }
}

TEST_F(RusvelTransfer, NotificationsAreConsumedWhileATransferWaits)
{
    device->replyDelayMs = 300;
    communicator->receiveGlobalData();
    // The notification arrives while the global request still waits for its reply, which is
    // delayed 300 ms.
    device->notifyProgramChanged();
    // The program is marked changed (state 2) and the transfer still finishes.
    ASSERT_TRUE(pumpUntil([&] { return document().currentProgram().state == 2 && !steps.empty(); }, 10000));
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_EQ(steps[0].status, 0) << "the notification neither ended nor disturbed the transfer";
    EXPECT_TRUE(moduleHost().globalsReceived);
}

TEST_F(RusvelTransfer, AForeignDeviceCannotAnswerForTheConnectedOne)
{
    // A second device sits on the same virtual service but is not the one the communicator
    // connected to.
    SimulatedRusvel stranger(virtualMidiService(), "Stranger");
    device->replyDelayMs = 400;
    communicator->receiveGlobalData();
    auto forged = SimulatedRusvel::makeGlobal(5);
    Bytes dump{0xF0, 0x42, 0x30, 0x00, 0x01, 0x73, 0x51};
    // Each group of up to seven raw bytes is preceded by a byte whose bit k holds the top bit of
    // the group's k-th byte, and the data bytes keep their low seven bits; 32 bytes give four
    // groups of 7 and one of 4.
    for (size_t start = 0; start < forged.size(); start += 7)
    {
        uint8_t top = 0;
        for (size_t k = 0; k < 7 && start + k < forged.size(); ++k)
            top = uint8_t(top | ((forged[start + k] >> 7) << k));
        dump.push_back(top);
        for (size_t k = 0; k < 7 && start + k < forged.size(); ++k)
            dump.push_back(forged[start + k] & 0x7F);
    }
    dump.push_back(0xF7);
    stranger.sendUnsolicited(dump);
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_EQ(steps[0].status, 0);
    // Byte 15 still matches the connected device's record, not the forged one built with 5.
    EXPECT_EQ(document().globalRecord[15], device->getGlobal()[15]);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(RusvelTransfer, DuplicateAcknowledgementsCompleteAStepOnce)
{
    device->duplicateAcknowledgement = true;
    communicator->sendCurrentProgram();
    ASSERT_TRUE(waitForSteps(1));
    // The extra 200 ms give the duplicate acknowledgement time to arrive.
    pumpMessages(200);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].status, 0);
}

TEST_F(RusvelTransfer, GlobalsFollowTheDeviceAndItsChannel)
{
    device->setGlobal(SimulatedRusvel::makeGlobal(9));
    communicator->receiveGlobalData();
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_EQ(communicator->state.sysExChannel, 9);
    // Both the communicator and the document take channel 9 from the received globals.
    EXPECT_EQ(document().midiChannel(), 9);
    // The device is set to the channel the communicator now uses.
    device->channel = 9;
    // Globals that were just received are in sync, so there is nothing to write.
    EXPECT_FALSE(moduleHost().canWriteGlobalData());

    // The user changes the channel and value 2; the write carries both.
    document().setGlobalValue(11, 4);
    document().setGlobalValue(2, 12);
    document().setGlobalValue(3, 1);
    // Marking the globals out of sync is what enables a write.
    moduleHost().globalsSynced = false;
    EXPECT_TRUE(moduleHost().canWriteGlobalData());
    device->refuseCode = 0x24;
    communicator->writeGlobalData();
    ASSERT_TRUE(waitForSteps(2));
    EXPECT_EQ(steps[1].status, 2);
    EXPECT_FALSE(moduleHost().globalsSynced) << "a refused write leaves the globals out of sync";
    // A refused write keeps the old channel 9.
    EXPECT_EQ(communicator->state.sysExChannel, 9);

    device->refuseCode = 0;
    communicator->writeGlobalData();
    ASSERT_TRUE(waitForSteps(3));
    EXPECT_EQ(steps[2].status, 0);
    EXPECT_TRUE(moduleHost().globalsSynced);
    EXPECT_EQ(device->getGlobal()[15], 4);
    EXPECT_EQ(device->getGlobal()[6], 12) << "value 2 (bytes 12-14) travels at record offset 6";
    EXPECT_EQ(device->getGlobal()[7], 1) << "value 3 (bytes 9-11) travels at record offset 7";
    // Only an acknowledged write moves the communicator to the new channel 4.
    EXPECT_EQ(communicator->state.sysExChannel, 4);
    // Later requests use the new channel.
    communicator->receiveCurrentProgram();
    ASSERT_TRUE(waitForSteps(4));
    EXPECT_EQ(steps[3].status, 0);
    // Byte 2 is 0x30 plus channel 4.
    EXPECT_EQ(device->getReceived().back().bytes[2], 0x34);
}

TEST_F(RusvelTransfer, ReceivedProgramIsOneUndoStep)
{
    device->setProgram(SimulatedRusvel::makeProgram("DEVICE", 9));
    const auto before = document().currentProgram().record;
    communicator->receiveCurrentProgram();
    ASSERT_TRUE(waitForSteps(1));
    // A received program is marked with state 1.
    EXPECT_EQ(document().currentProgram().state, 1);
    ASSERT_TRUE(host.undoManager.undo());
    // One undo restores the whole record, so the receive was stored as a single step.
    EXPECT_EQ(document().currentProgram().record, before);

    auto bad = SimulatedRusvel::makeProgram("BAD", 1);
    // Changing this one byte gives a program that the receive rejects with status 52, leaving the
    // record as it was.
    bad[501] = 'X';
    device->setProgram(bad);
    communicator->receiveCurrentProgram();
    ASSERT_TRUE(waitForSteps(2));
    EXPECT_EQ(steps[1].status, 52);
    EXPECT_EQ(document().currentProgram().record, before);
}

TEST_F(RusvelTransfer, NoTimeOutAfterTheCommunicatorIsGone)
{
    dc::WaitThread::setTickLimit(100);
    device->silent = true;
    communicator->receiveOscSlotStatus();
    // The communicator is destroyed while it waits on a silent device.
    connection->communicator.reset();
    // 600 ms is well past the 100 ticks, yet no step is reported to the observer.
    pumpMessages(600);
    EXPECT_TRUE(steps.empty());
}

TEST_F(RusvelTransfer, ProgressFollowsTheSlotWalk)
{
    // The 50 ms delay keeps the walk slow enough to watch the counter between replies.
    device->replyDelayMs = 50;
    communicator->receiveDelFXSlotStatus();
    // At the start nothing is done out of the walk's 9 parts.
    EXPECT_EQ(communicator->progressFraction(), (std::pair<int, int>{0, 9}));
    ASSERT_TRUE(pumpUntil([&] { return communicator->state.slotCounter >= 3; }));
    EXPECT_EQ(communicator->progressFraction().second, 9);
    ASSERT_TRUE(waitForSteps(1));
    communicator->receiveGlobalData();
    // A receive with a single reply reports 1 of 1 from the moment it starts.
    EXPECT_EQ(communicator->progressFraction(), (std::pair<int, int>{1, 1}));
    ASSERT_TRUE(waitForSteps(2));
}
} // namespace tessary_test::rusvel
