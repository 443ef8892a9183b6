/*
 * Checks the SysEx byte layouts that the Rusvel core builds and parses: fixed request and dump
 * frames, the splitting of a unit image into numbered data blocks, the reassembly of those blocks,
 * and the length and field checks on replies. blocksOf drives buildUnitDataBlock with one
 * BlockState until nothing remains. The collecting test then feeds those blocks back through
 * collectUnitDataBlock and compares the image byte for byte.
 */
#include "rusvel/RusvelFixture.h"
#include "rusvel/core/SysExMessages.h"

#include <cstring>

namespace tessary_test::rusvel
{
namespace
{
namespace midi = rv::midi;
using BlockState = tessary_editor::rusvel_midi::Rusvel_SysExGenerator::BlockState;

// Every block a unit image of `imageSize` bytes is sent in.
std::vector<Bytes> blocksOf(size_t imageSize, int module = 4, int slot = 3, int channel = 2)
{
    // The pattern i * 7 + 0x80 wraps in uint8_t, so the bytes vary and many have their top bit
    // set, which exercises the 7-bit packing; the collecting test checks against the same formula.
    juce::MemoryBlock image(imageSize);
    for (size_t i = 0; i < imageSize; ++i)
        static_cast<uint8_t*>(image.getData())[i] = uint8_t(i * 7 + 0x80);
    BlockState state;
    std::vector<Bytes> blocks;
    do
    {
        blocks.emplace_back();
        rv::unit::buildUnitDataBlock(blocks.back(), channel, module, slot, image, state);
    } while (state.remaining != 0 && blocks.size() < 100);
    return blocks;
}
} // namespace

TEST(RusvelSysEx, RequestsAndDumpsByteForByte)
{
    EXPECT_EQ(midi::identityRequest(), (Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    // Byte 2 is 0x30 plus the channel: 0x39 for channel 9 here, and 0x30, 0x31 and 0x32 in the
    // other frames.
    EXPECT_EQ(midi::vendorRequest(9, midi::globalDataRequest), (Bytes{0xF0, 0x42, 0x39, 0x00, 0x01, 0x73, 0x0E, 0xF7}));
    EXPECT_EQ(midi::slotRequest(0, midi::unitDataRequest, 4, 15),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x73, 0x1A, 0x04, 0x0F, 0xF7}));
    EXPECT_EQ(midi::slotSwapMessage(1, 2, 3, 5), (Bytes{0xF0, 0x42, 0x31, 0x00, 0x01, 0x73, 0x1E, 0x02, 0x03, 0x05, 0xF7}));
    uint8_t record[504];
    std::memset(record, 0xFF, sizeof(record));
    // A 504-byte record packs into 72 groups of 8 bytes (576), plus 7 leading bytes and the
    // closing 0xF7, which gives 584.
    EXPECT_EQ(midi::currentProgramDumpMessage(0, record).size(), 584u);
    uint8_t global[32];
    std::memset(global, 0x81, sizeof(global));
    const auto dump = midi::globalDataDumpMessage(0, global);
    // 28 bytes in four groups of 8 encoded bytes (32), plus 4 bytes in a group of 5, gives 37;
    // adding 7 leading bytes and 0xF7 gives 45.
    ASSERT_EQ(dump.size(), 45u);
    // 32 raw bytes: four groups of 8, then one of 1 + 4.
    EXPECT_EQ(dump[7], 0x7F);
    // Every 0x81 byte has its top bit set, so the first group's head byte is 0x7F (seven bits) and
    // the last group's, at 7 + 32 = 39, is 0x0F (four bits); each data byte keeps 0x01.
    EXPECT_EQ(dump[8], 0x01);
    EXPECT_EQ(dump[39], 0x0F);
}

TEST(RusvelSysEx, UnitDataBlocksAndTheirNumbering)
{
    struct Case
    {
        size_t image;
        std::vector<size_t> lengths;
        int lastField;
    };
    // The lengths fit an 11-byte head, at most 3573 raw bytes packed in 7-bit groups, and 0xF7.
    // The first block gives 8 of those bytes to a leading part, so it holds 3565 image bytes and
    // each later block holds 3573: 3566 bytes spill 1 byte into a 14-byte block (11 + 2 + 1), and
    // 7139 = 3565 + 3573 + 1.
    const Case cases[] = {
        {0, {22}, 1},
        {3565, {4096}, 1},
        {3566, {4096, 14}, 1},
        {7138, {4096, 4096}, 1},
        {7139, {4096, 4096, 14}, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.image);
        const auto blocks = blocksOf(c.image);
        ASSERT_EQ(blocks.size(), c.lengths.size());
        for (size_t b = 0; b < blocks.size(); ++b)
        {
            EXPECT_EQ(blocks[b].size(), c.lengths[b]);
            EXPECT_EQ(blocks[b][9], b);
            // Byte 10 holds the index of the last block, except that a single block also shows 1.
            EXPECT_EQ(blocks[b][10], c.lastField);
            EXPECT_EQ(blocks[b].back(), 0xF7);
        }
        // These bytes hold the channel 2 (0x30 + 2), module 4 and slot 3 that blocksOf passes by
        // default.
        EXPECT_EQ(blocks[0][2], 0x32);
        EXPECT_EQ(blocks[0][7], 4);
        EXPECT_EQ(blocks[0][8], 3);
    }
    // 49136 - 3565 = 45571 needs 13 more blocks of 3573, so there are 14 blocks and the last index
    // is 13.
    const auto largest = blocksOf(49136);
    EXPECT_EQ(largest.size(), 14u);
    EXPECT_EQ(largest.back()[10], 13);
}

TEST(RusvelSysEx, CollectingTheBlocksGivesTheImageBack)
{
    for (size_t size : {size_t(0), size_t(100), size_t(3565), size_t(9000)})
    {
        SCOPED_TRACE(size);
        const auto blocks = blocksOf(size);
        rv::device_communicator::UnitDataBlockBuffer buffer;
        for (const auto& block : blocks)
            rv::device_communicator::collectUnitDataBlock(buffer, block.data(), int(block.size()));
        EXPECT_TRUE(buffer.prefixRead);
        EXPECT_EQ(buffer.expected, size);
        EXPECT_EQ(buffer.collected, size);
        for (size_t i = 0; i < size; ++i)
            ASSERT_EQ(static_cast<const uint8_t*>(buffer.bytes.getData())[i], uint8_t(i * 7 + 0x80));
    }
    // A block too short for its head adds nothing and reads nothing past its end.
    rv::device_communicator::UnitDataBlockBuffer buffer;
    // Ten bytes end before byte 10 of the head, so the collector must reject the block on length
    // alone.
    const Bytes stub{0xF0, 0x42, 0x30, 0x00, 0x01, 0x73, 0x4A, 0x04, 0x00, 0xF7};
    rv::device_communicator::collectUnitDataBlock(buffer, stub.data(), int(stub.size()));
    EXPECT_FALSE(buffer.prefixRead);
    EXPECT_EQ(buffer.collected, 0u);
}

TEST(RusvelSysEx, ReplyChecksReadNothingBeforeTheLength)
{
    const Bytes identity{0xF0, 0x7E, 0x05, 0x06, 0x02, 0x99, 0x73, 0x01, 0x01, 0x00, 9, 9, 9, 9, 0xF7};
    // The result is byte 2 of the reply, 5; changing that byte or any of the other checked bytes
    // gives -1.
    EXPECT_EQ(midi::acceptIdentityReply(identity.data(), 15), 5);
    for (auto [index, value] : std::vector<std::pair<int, uint8_t>>{{2, 0x10}, {6, 0x74}, {8, 0x02}, {9, 0x01}, {4, 0x01}})
    {
        auto changed = identity;
        changed[size_t(index)] = value;
        EXPECT_EQ(midi::acceptIdentityReply(changed.data(), 15), -1) << index;
    }
    // One byte short of the frame, the reply is rejected before any field is read.
    EXPECT_EQ(midi::acceptIdentityReply(identity.data(), 14), -1);

    const Bytes ack{0xF0, 0x42, 0x30, 0x00, 0x01, 0x73, 0x23, 0xF7};
    EXPECT_EQ(midi::checkAcknowledgement(ack.data(), 8), midi::AckCheck::done);
    EXPECT_EQ(midi::checkAcknowledgement(ack.data(), 7), midi::AckCheck::tooShort);
    // Six bytes are too short for the frame, and channel 1 does not match byte 2 (0x30), so both
    // count as foreign; a frame that matches except for its function byte is reported separately.
    EXPECT_EQ(midi::checkVendorFrame(ack.data(), 6, 0, 0x23), midi::FrameCheck::foreign);
    EXPECT_EQ(midi::checkVendorFrame(ack.data(), 8, 1, 0x23), midi::FrameCheck::foreign);
    EXPECT_EQ(midi::checkVendorFrame(ack.data(), 8, 0, 0x49), midi::FrameCheck::wrongFunction);

    const Bytes notification{0xF0, 0x42, 0x30, 0x00, 0x01, 0x73, 0x7E, 0xF7};
    EXPECT_TRUE(midi::isCurrentProgramChanged(notification.data(), 8));
    EXPECT_FALSE(midi::isCurrentProgramChanged(notification.data(), 7));
    EXPECT_FALSE(midi::isCurrentProgramChanged(identity.data(), 15));

    uint8_t header[408];
    // An 8-byte frame has no payload at offset 10, so nothing is unpacked.
    EXPECT_FALSE(midi::unpackPayload(ack.data(), 8, 10, header, 408));
}
} // namespace tessary_test::rusvel
