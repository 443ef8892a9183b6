/*
 * Builds and parses the system-exclusive messages exchanged with the device. Outgoing vendor
 * messages share one seven-byte head and pack bulk data seven bits per byte. A unit image goes out
 * as numbered blocks whose progress lives in one static BlockState shared by every generator.
 * buildUnitDataDump must therefore be called once per block, in order, and a transfer starts only
 * when blockNumber is 0. collectUnitDataBlock reassembles incoming blocks, taking the length
 * prefix from the first one.
 */
#include "rusvel/core/SysExMessages.h"

#include "midi/SevenBitCodec.h"
#include "rusvel/core/Container.h"

#include <cstdio>
#include <cstring>

namespace tessary_editor::rusvel::midi
{
namespace
{
// Only the low nibble of channel is kept: channel 3 gives 0x33.
Bytes vendorHead(int channel, uint8_t function)
{
    return {0xF0, 0x42, uint8_t(0x30 | (channel & 0x0F)), 0x00, 0x01, 0x73, function};
}

Bytes packedDump(int channel, uint8_t function, const uint8_t* raw, int rawLength)
{
    auto message = vendorHead(channel, function);
    const size_t head = message.size();
    message.resize(head + size_t(getPacked7BitLength(rawLength)));
    pack7BitData(message.data() + head, raw, rawLength);
    message.push_back(0xF7);
    return message;
}

// Each parameter is masked to 7 bits so it stays a data byte; 130 becomes 2.
Bytes withParameters(int channel, uint8_t function, std::initializer_list<int> parameters)
{
    auto message = vendorHead(channel, function);
    for (int parameter : parameters)
        message.push_back(uint8_t(parameter & 0x7F));
    message.push_back(0xF7);
    return message;
}
} // namespace

Bytes identityRequest()
{
    return {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
}

Bytes vendorRequest(int channel, uint8_t function)
{
    return withParameters(channel, function, {});
}

Bytes slotRequest(int channel, uint8_t function, int module, int slot)
{
    return withParameters(channel, function, {module, slot});
}

Bytes slotSwapMessage(int channel, int module, int from, int to)
{
    return withParameters(channel, slotSwap, {module, from, to});
}

Bytes currentProgramDumpMessage(int channel, const uint8_t* record)
{
    return packedDump(channel, currentProgramDump, record, programRecordSize);
}

Bytes globalDataDumpMessage(int channel, const uint8_t* record)
{
    return packedDump(channel, globalDataDump, record, globalRecordSize);
}

// Only a 15-byte reply with the expected fixed bytes is accepted. The result is byte 2, below 16,
// and -1 means no such reply.
int acceptIdentityReply(const uint8_t* m, int length)
{
    if (m == nullptr || length != 15)
        return -1;
    if (m[3] != 0x06 || m[4] != 0x02 || m[6] != 0x73 || m[7] != 0x01 || m[8] != 0x01 || m[9] != 0x00 || m[2] >= 0x10)
        return -1;
    return m[2];
}

// Unlike vendorHead, channel is added without masking, so it must be 0 to 15 to match.
FrameCheck checkVendorFrame(const uint8_t* m, int length, int channel, uint8_t function)
{
    if (m == nullptr || length < 7)
        return FrameCheck::foreign;
    const uint8_t frame[6] = {0xF0, 0x42, uint8_t(0x30 + channel), 0x00, 0x01, 0x73};
    if (std::memcmp(m, frame, sizeof(frame)) != 0)
        return FrameCheck::foreign;
    return m[6] == function ? FrameCheck::ok : FrameCheck::wrongFunction;
}

AckCheck checkAcknowledgement(const uint8_t* m, int length)
{
    if (m == nullptr || length < 8)
        return AckCheck::tooShort;
    return m[6] == acknowledgementDone ? AckCheck::done : AckCheck::refused;
}

bool isCurrentProgramChanged(const uint8_t* m, int length)
{
    return m != nullptr && length >= 8 && m[6] == currentProgramChanged;
}

// Fails unless the full packed length fits after offset. out must hold rawLength bytes.
bool unpackPayload(const uint8_t* m, int length, int offset, uint8_t* out, int rawLength)
{
    const int packed = getPacked7BitLength(rawLength);
    if (m == nullptr || offset < 0 || length < offset + packed)
        return false;
    unpack7BitData(out, m + offset, rawLength);
    return true;
}

// Ceiling division, with an empty payload still counting as one block. A payload of 2 ×
// largestBlockPayload + 1 bytes gives 3 blocks.
int blockCountOf(uint64_t payloadSize)
{
    return payloadSize == 0 ? 1 : int((payloadSize + largestBlockPayload - 1) / largestBlockPayload);
}

// Reports the index of the final block, except that a single block reports 1: 3 blocks give 2.
int lastBlockFieldOf(uint64_t payloadSize)
{
    const int blocks = blockCountOf(payloadSize);
    return blocks <= 1 ? 1 : blocks - 1;
}
} // namespace tessary_editor::rusvel::midi

namespace tessary_editor::rusvel_midi
{
// This one static is shared by every generator, so interleaved transfers would share the same
// counters.
Rusvel_SysExGenerator::BlockState& Rusvel_SysExGenerator::state()
{
    static BlockState blockState;
    return blockState;
}
} // namespace tessary_editor::rusvel_midi

namespace tessary_editor::rusvel::unit
{
// Each call emits the next block of a payload made of an 8-byte prefix and then the image. The
// prefix holds the image size little-endian in bytes 0 to 3 and zeros in 4 to 7. Example: a
// 20000-byte image gives a 20008-byte payload.
void buildUnitDataBlock(midi::Bytes& message, int channel, int module, int slot, const juce::MemoryBlock& image,
                        rusvel_midi::Rusvel_SysExGenerator::BlockState& state)
{
    const uint64_t payloadSize = uint64_t(image.getSize()) + 8;
    if (state.blockNumber == 0)
    {
        state.remaining = payloadSize;
        state.lastBlockField = uint64_t(midi::lastBlockFieldOf(payloadSize));
    }
    if (state.remaining > payloadSize)
        state.remaining = payloadSize;

    const bool full = state.remaining > uint64_t(midi::largestBlockPayload);
    const int blockSize = full ? midi::largestBlockPayload : int(state.remaining);
    const uint64_t start = payloadSize - state.remaining;

    std::vector<uint8_t> raw(static_cast<size_t>(blockSize));
    for (int i = 0; i < blockSize; ++i)
    {
        const uint64_t at = start + uint64_t(i);
        if (at < 8)
            raw[size_t(i)] = at < 4 ? uint8_t(uint64_t(image.getSize()) >> (8 * at)) : 0;
        else
            raw[size_t(i)] = static_cast<const uint8_t*>(image.getData())[at - 8];
    }

    // The block number and last-block field are masked to 7 bits, so values past 127 wrap in the
    // message.
    message = {0xF0, 0x42, uint8_t(0x30 + (channel & 0x0F)), 0x00, 0x01, 0x73, midi::unitDataBlock,
               uint8_t(module & 0x7F), uint8_t(slot & 0x7F), uint8_t(state.blockNumber & 0x7F),
               uint8_t(state.lastBlockField & 0x7F)};
    const size_t head = message.size();
    message.resize(head + size_t(getPacked7BitLength(blockSize)));
    pack7BitData(message.data() + head, raw.data(), blockSize);
    message.push_back(0xF7);

    state.blockNumber += 1;
    state.remaining = full ? state.remaining - uint64_t(midi::largestBlockPayload) : 0;
}

void buildUnitDataDump(midi::Bytes& message, const rusvel_midi::Rusvel_SysExGenerator& generator,
                       const int32_t* slotIndex, int module)
{
    // A null slot pointer means slot 0. With no Container or an unknown module, the image stays
    // empty and only the zero prefix is sent.
    const int32_t slot = slotIndex != nullptr ? *slotIndex : 0;
    juce::MemoryBlock image;
    if (auto* container = data::Container::getInstance(); container != nullptr && findModule(module) != nullptr)
        image = container->document.unitSlots.working.slot(module, slot)->image;
    buildUnitDataBlock(message, generator.channel, module, slot, image, rusvel_midi::Rusvel_SysExGenerator::state());
}
} // namespace tessary_editor::rusvel::unit

namespace tessary_editor::rusvel::device_communicator
{
// The first block's first 8 raw bytes are the prefix: bytes 0 to 3 set expected and are not
// stored. Messages under 12 bytes, or whose payload does not unpack, are ignored.
void collectUnitDataBlock(UnitDataBlockBuffer& buffer, const uint8_t* message, int length)
{
    if (message == nullptr || length < 12)
        return;
    // The payload runs from byte 11 to just before the last byte: a 1154-byte message gives (1154
    // − 12) × 7 / 8 = 999 raw bytes.
    const int rawLength = int((int64_t(length - 12) * 7) / 8);
    std::vector<uint8_t> raw(static_cast<size_t>(rawLength));
    if (!midi::unpackPayload(message, length, 11, raw.data(), rawLength))
        return;

    size_t start = 0;
    if (!buffer.prefixRead)
    {
        if (rawLength < 8)
            return;
        buffer.expected = readLE32(raw.data());
        buffer.prefixRead = true;
        start = 8;
    }
    // A first block holding only the prefix adds nothing. collected counts image bytes only, so it
    // can be compared with expected.
    if (size_t(rawLength) <= start)
        return;
    buffer.bytes.append(raw.data() + start, size_t(rawLength) - start);
    buffer.collected += uint64_t(size_t(rawLength) - start);
}
} // namespace tessary_editor::rusvel::device_communicator
