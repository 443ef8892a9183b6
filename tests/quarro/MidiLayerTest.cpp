/*
 * Tests the MIDI layer mc. It covers 7-bit packing of 8-bit data, the splitting of a unit's stream
 * into blocks that fit one message, and the exact bytes of requests, program dumps, swap moves and
 * unit blocks as the simulated device receives them. It also checks that device replies reach the
 * registered handlers, in order, on the message thread. Queue and state tests follow one pattern:
 * set container records and mc queues, call a send function, wait for the device, then call the
 * matching complete function, which alone settles the record states.
 */
#include "quarro/QuarroFixture.h"
#include "quarro/QuarroTestUnits.h"

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_UserGenericFXData;

// The stream of a unit: its length as a 64-bit number, then the image.
Bytes streamOf(const juce::MemoryBlock& image)
{
    Bytes stream(8, 0);
    // Only the first four of the eight length bytes are written by put32; the rest stay zero.
    q::put32(stream.data(), uint32_t(image.getSize()));
    const auto* b = static_cast<const uint8_t*>(image.getData());
    stream.insert(stream.end(), b, b + image.getSize());
    return stream;
}
} // namespace

TEST(QuarroMidiLayer, PackingLengths)
{
    // Every 8 packed bytes carry 7 raw bytes. For example, 430 = 53 * 8 + 6 gives 53 * 7 + 5 =
    // 376, and 3573 = 510 * 7 + 3 packs to 510 * 8 + 4 = 4084.
    EXPECT_EQ(mc::unpackedLength(430), 376u);
    EXPECT_EQ(mc::unpackedLength(37), 32u);
    EXPECT_EQ(mc::unpackedLength(576), 504u);
    EXPECT_EQ(mc::unpackedLength(9), 7u);
    EXPECT_EQ(mc::unpackedLength(1), 0u);
    EXPECT_EQ(mc::packedLength(504), 576);
    EXPECT_EQ(mc::packedLength(3573), 4084);

    Bytes raw(500);
    // Every third byte has its top bit set, so packing must carry the high bits. The result is
    // also compared with the simulator's own packing.
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = uint8_t(i * 7 + (i % 3 == 0 ? 0x80 : 0));
    const auto packed = mc::pack(raw.data(), raw.size());
    for (auto byte : packed)
        ASSERT_LT(byte, 0x80);
    Bytes back(mc::unpackedLength(packed.size()));
    mc::unpack(packed.data(), packed.size(), back.data());
    EXPECT_EQ(back, raw);
    EXPECT_EQ(packed, SimulatedQuarro::pack(raw));
}

TEST(QuarroMidiLayer, UnitStreamBlocks)
{
    struct Case
    {
        size_t imageSize;
        std::vector<size_t> blockSizes;
        int countField;
    };
    // 3573 raw bytes is the largest block whose packed length fits 4084. The stream is 8 bytes
    // longer than the image, so 3566 + 8 = 3574 splits into 3573 and 1, and 32752 + 8 = 32760
    // gives 9 full blocks plus 603. The count field is not the block count: 2 blocks give 1, and
    // 10 give 9.
    for (const Case& c : {Case{3565, {3573}, 1}, Case{3566, {3573, 1}, 1}, Case{7139, {3573, 3573, 1}, 2},
                          Case{100, {108}, 1}, Case{32752, {3573, 3573, 3573, 3573, 3573, 3573, 3573, 3573, 3573, 603}, 9}})
    {
        SCOPED_TRACE(c.imageSize);
        const auto image = patternBlock(c.imageSize);
        int countField = -1;
        const auto blocks = mc::splitUnitStream(image, countField);
        EXPECT_EQ(countField, c.countField);
        std::vector<size_t> sizes;
        Bytes joined;
        for (const auto& block : blocks)
        {
            sizes.push_back(block.size());
            EXPECT_LE(mc::packedLength(block.size()), 4084);
            joined.insert(joined.end(), block.begin(), block.end());
        }
        EXPECT_EQ(sizes, c.blockSizes);
        EXPECT_EQ(joined, streamOf(image));
    }
}

TEST_F(QuarroFixture, RequestBytes)
{
    // The channel is set before the requests are built, and the simulated device is told the same
    // channel before the messages are checked.
    mc::setModuleChannel(3);
    mc::requestProgramDump(150);
    mc::requestUserSlotStatus(12);
    mc::requestUserUnitData(49);
    mc::sendRequest(mc::function::currentProgramNumberRequest);
    mc::sendIdentityRequest();
    device->channel = 3;
    ASSERT_TRUE(waitFor([&] { return device->getReceived().size() == 5; }));
    const auto got = device->getReceived();
    EXPECT_EQ(got[0].bytes, (Bytes{0xF0, 0x42, 0x33, 0x00, 0x01, 0x72, 0x1C, 0x16, 0x01, 0xF7}));
    EXPECT_EQ(got[1].bytes, (Bytes{0xF0, 0x42, 0x33, 0x00, 0x01, 0x72, 0x19, 0x07, 0x0C, 0xF7}));
    EXPECT_EQ(got[2].bytes, (Bytes{0xF0, 0x42, 0x33, 0x00, 0x01, 0x72, 0x1A, 0x07, 0x31, 0xF7}));
    EXPECT_EQ(got[3].bytes, (Bytes{0xF0, 0x42, 0x33, 0x00, 0x01, 0x72, 0x0D, 0xF7}));
    EXPECT_EQ(got[4].bytes, (Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));

    // A channel of 16 or more is never taken.
    mc::setModuleChannel(16);
    EXPECT_EQ(mc::getModuleChannel(), 3);
    mc::setModuleChannel(-1);
    EXPECT_EQ(mc::getModuleChannel(), 3);
}

TEST_F(QuarroFixture, ProgramDumpCarriesTheContainerProgram)
{
    container().programs[150].setImage(SimulatedQuarro::makeProgramImage("SENT", 9).data());
    mc::sendProgramDump(150);
    ASSERT_TRUE(waitFor([&] { return countReceived(0x4C) == 1; }));
    const auto dump = received(0x4C)[0];
    // 9 header bytes, 576 packed bytes (the 504-byte image) and a closing 0xF7 make 586 bytes.
    ASSERT_EQ(dump.size(), 586u);
    EXPECT_EQ(dump[7], 0x16);
    EXPECT_EQ(dump[8], 0x01);
    EXPECT_EQ(dump[585], 0xF7);
    EXPECT_EQ(SimulatedQuarro::unpack(dump.data() + 9, 576), SimulatedQuarro::makeProgramImage("SENT", 9));
    // Sending alone changes no state: the acknowledge does.
    EXPECT_EQ(container().programs[150].state, q::data::Quarro_ProgramData::notOnDevice);
}

TEST_F(QuarroFixture, SwapQueueOfEqualPairsSendsNothing)
{
    auto& queue = mc::getSwapQueue();
    container().userRecords[4].syncState = Quarro_UserGenericFXData::loadedMovePending;
    container().userRecords[9].syncState = Quarro_UserGenericFXData::movePending;
    queue = {{4, 4}, {9, 9}};
    // Pairs whose two slots are equal produce no message. They are simply dropped, and each record
    // settles at once: loadedMovePending becomes loaded in its own slot, and movePending becomes
    // onDevice.
    EXPECT_FALSE(mc::sendNextSwap());
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(container().userRecords[4].slot, 4);
    EXPECT_EQ(container().userRecords[4].syncState, Quarro_UserGenericFXData::loaded);
    EXPECT_EQ(container().userRecords[9].syncState, Quarro_UserGenericFXData::onDevice);

    // A real move: the message, and the states settle only when acknowledged.
    container().userRecords[2].syncState = Quarro_UserGenericFXData::loadedMovePending;
    container().userRecords[2].slot = 7;
    queue = {{7, 2}, {2, 5}};
    EXPECT_TRUE(mc::sendNextSwap());
    ASSERT_TRUE(waitFor([&] { return countReceived(0x1E) == 1; }));
    EXPECT_EQ(received(0x1E)[0], (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x72, 0x1E, 0x07, 0x07, 0x02, 0xF7}));
    EXPECT_EQ(container().userRecords[2].syncState, Quarro_UserGenericFXData::loadedMovePending);
    // Only completeSwap settles record 2 in slot 2. The remaining queued pair (2, 5) is then
    // renamed to (7, 5), because slot 2's former unit now sits in slot 7.
    mc::completeSwap();
    EXPECT_EQ(container().userRecords[2].syncState, Quarro_UserGenericFXData::loaded);
    EXPECT_EQ(container().userRecords[2].slot, 2);
    EXPECT_EQ(container().userRecords[7].slot, 7);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front(), (std::pair<int, int>{7, 5})); // the unit of slot 2 now sits in slot 7
}

TEST_F(QuarroFixture, UnitBlocksOnTheWire)
{
    auto& record = container().userRecords[6];
    // A 3566-byte image gives a 3574-byte stream, which is sent as two blocks: 3573 bytes, then 1.
    record.unitData = patternBlock(3566);
    record.syncState = Quarro_UserGenericFXData::loadPending;
    mc::getLoadAndClearQueue() = {6};
    mc::sendNextLoadOrClear();
    mc::completeLoadOrClear();
    EXPECT_EQ(record.syncState, Quarro_UserGenericFXData::loadPending); // one block is not the unit
    mc::sendNextLoadOrClear();
    ASSERT_TRUE(waitFor([&] { return countReceived(0x4A) == 2; }));
    const auto blocks = received(0x4A);
    // 4084 packed bytes plus 12 bytes of framing. The second block packs 1 byte into 2, giving 14
    // bytes in all. Byte 8 holds the slot, byte 9 the block index and byte 10 the count field.
    EXPECT_EQ(blocks[0].size(), 4096u);
    EXPECT_EQ(blocks[0][8], 6);
    EXPECT_EQ(blocks[0][9], 0);
    EXPECT_EQ(blocks[0][10], 1);
    EXPECT_EQ(blocks[1].size(), 12u + 2u);
    EXPECT_EQ(blocks[1][9], 1);
    EXPECT_EQ(blocks[1][10], 1);
    mc::completeLoadOrClear();
    EXPECT_EQ(record.syncState, Quarro_UserGenericFXData::loaded);
    EXPECT_EQ(record.slot, 6);
    EXPECT_TRUE(mc::getLoadAndClearQueue().empty());
    EXPECT_EQ(device->getSlotUnit(6), Bytes(static_cast<const uint8_t*>(record.unitData.getData()),
                                            static_cast<const uint8_t*>(record.unitData.getData()) + 3566));
}

TEST_F(QuarroFixture, RepliesReachTheHandlersOnTheMessageThread)
{
    std::vector<int> order;
    bool onMessageThread = true;
    // Each notification handler claims only messages with its own byte 6 and returns false for the
    // rest. Only the first handler records whether it runs on the message thread.
    mc::setNotificationHandlers(
        [&](CZQBMidiMessage& m)
        {
            onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
            if (m.data[6] != 0x7E)
                return false;
            order.push_back(1);
            return true;
        },
        [&](CZQBMidiMessage& m)
        {
            if (m.data[6] != 0x5C)
                return false;
            order.push_back(2);
            return true;
        });
    mc::setReplyHandler(
        [&](CZQBMidiMessage&)
        {
            order.push_back(3);
            // Clearing the reply handler inside its own call must not cut the call short, so 4
            // still follows 3. The second identical raw message then finds no reply handler.
            mc::clearReplyHandler(); // a handler may empty its own slot while it runs
            order.push_back(4);
            return true;
        });
    device->sendCurrentProgramChanged();
    device->sendProgramWritten(3);
    device->sendRaw({0xF0, 0x42, 0x30, 0x00, 0x01, 0x72, 0x23, 0xF7});
    device->sendRaw({0xF0, 0x42, 0x30, 0x00, 0x01, 0x72, 0x23, 0xF7}); // nobody takes this one
    device->sendCurrentProgramChanged();
    ASSERT_TRUE(waitFor([&] { return order.size() == 5; }));
    // Replies reach the handlers in the order the device sent them.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_TRUE(onMessageThread);
}
} // namespace tessary_test::quarro
