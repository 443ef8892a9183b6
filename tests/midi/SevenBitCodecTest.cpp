/*
 * Tests the 7-bit packing for MIDI data: each group of up to seven bytes becomes a header byte
 * holding their top bits, byte 0's in bit 0, followed by their low seven bits, so no packed byte
 * reaches 0x80. The cases check packed lengths, the exact layout, round trips through the checked
 * unpack, and that the checked unpack rejects a wrong input length without writing.
 */
#include "midi/SevenBitCodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Sizes the output with getPacked7BitLength and expects pack7BitData to fill exactly that many
// bytes.
std::vector<std::uint8_t> pack(const std::vector<std::uint8_t>& in)
{
    std::vector<std::uint8_t> out(static_cast<size_t>(getPacked7BitLength(static_cast<int>(in.size()))));
    const int written = pack7BitData(out.data(), in.data(), static_cast<int>(in.size()));
    EXPECT_EQ(written, static_cast<int>(out.size()));
    return out;
}
} // namespace

TEST(SevenBitCodec, PackedLengths)
{
    // Seven bytes take eight, and a partial group of r bytes takes r + 1: 8 bytes are one group
    // plus one, 8 + 2 = 10; 500 bytes are 71 groups and 3 left, 568 + 4 = 572.
    const std::pair<int, int> cases[] = {{0, 0},   {1, 2},     {6, 7},     {7, 8},     {8, 10},     {14, 16},
                                         {64, 74}, {240, 275}, {256, 293}, {500, 572}, {3667, 4191}};
    for (const auto& [size, packed] : cases)
        EXPECT_EQ(getPacked7BitLength(size), packed) << size;
}

TEST(SevenBitCodec, GroupsCarryTopBitsFirst)
{
    // Top bits of 0x81, 0x02 and 0xff are 1, 0, 1, so the header is 0x05; for eight bytes the 0x80
    // at position 6 sets bit 6 of the first header (0x40), and the one at 7 starts a second group
    // with header 0x01.
    EXPECT_EQ(pack({0x81, 0x02, 0xff}), (std::vector<std::uint8_t>{0x05, 0x01, 0x02, 0x7f}));
    const std::vector<std::uint8_t> eight{0, 0, 0, 0, 0, 0, 0x80, 0x80};
    EXPECT_EQ(pack(eight), (std::vector<std::uint8_t>{0x40, 0, 0, 0, 0, 0, 0, 0, 0x01, 0}));

    std::uint8_t out[2] = {};
    const std::uint8_t in[] = {0x03, 0x01, 0x02};
    // This form takes the unpacked count, not the packed length: header 0x03 sets the top bit of
    // both bytes.
    unpack7BitData(out, in, 2);
    EXPECT_EQ(out[0], 0x81);
    EXPECT_EQ(out[1], 0x82);
}

TEST(SevenBitCodec, RoundTripEveryLengthAndValue)
{
    for (int size = 0; size <= 40; ++size)
    {
        std::vector<std::uint8_t> data(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i)
            data[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i * 37 + 0x80 * (i & 1));
        const auto packed = pack(data);
        for (const auto b : packed)
            EXPECT_LT(b, 0x80);
        std::vector<std::uint8_t> back(static_cast<size_t>(size), 0x55);
        EXPECT_TRUE(unpack7BitData(back.data(), size, packed.data(), static_cast<int>(packed.size())));
        EXPECT_EQ(back, data) << size;
    }
}

TEST(SevenBitCodec, CheckedUnpackRefusesWrongInputLength)
{
    const std::vector<std::uint8_t> data{1, 2, 3, 4, 5, 6, 7, 8};
    auto packed = pack(data);
    std::vector<std::uint8_t> out(8, 0xee);
    EXPECT_FALSE(unpack7BitData(out.data(), 8, packed.data(), static_cast<int>(packed.size()) - 1));
    EXPECT_FALSE(unpack7BitData(out.data(), 8, packed.data(), static_cast<int>(packed.size()) + 1));
    EXPECT_FALSE(unpack7BitData(out.data(), 8, nullptr, 10));
    // out still holds 0xee, so a refused input writes nothing.
    EXPECT_EQ(out, std::vector<std::uint8_t>(8, 0xee));
}
