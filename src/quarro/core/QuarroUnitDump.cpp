#include "quarro/core/QuarroUnitDump.h"

#include "midi/SevenBitCodec.h"
#include "quarro/core/QuarroLayout.h"

#include <vector>

namespace tessary_editor::quarro::midi_communication
{
namespace
{
constexpr int notAcceptable = 25;
constexpr int lengthMismatch = 23;
constexpr int payloadTooLarge = 7;
} // namespace

UnitBlockOutcome collectUnitBlock(const uint8_t* m, int length, uint64_t& expectedLength, juce::MemoryBlock& stream,
                                  int& slot, int& failure)
{
    auto fail = [&](int code)
    {
        failure = code;
        return UnitBlockOutcome::failed;
    };
    // The header with the module channel is tested by the caller; the block's own fields here.
    if (m == nullptr || length < 11 || m[6] != 0x4A || m[7] != 0x07 || m[8] >= userSlotCount)
        return fail(notAcceptable);
    slot = m[8];
    const int blockNumber = m[9];
    const int countField = m[10];
    if (countField == 0)
        return UnitBlockOutcome::emptySlot;
    if (length < 12 || m[length - 1] != 0xF7)
        return fail(notAcceptable);

    const size_t packed = size_t(length - 12);
    const size_t rawLength = packed / 8 * 7 + (packed % 8 > 1 ? packed % 8 - 1 : 0);
    std::vector<uint8_t> raw(rawLength);
    unpack7BitData(raw.data(), m + 11, int(rawLength));

    size_t skip = 0;
    if (expectedLength == 0)
    {
        // The first block opens with the stream's 8-byte length prefix.
        if (raw.size() < 8)
            return fail(lengthMismatch);
        const uint64_t announced = get32(raw.data());
        if (announced == 0)
            return fail(lengthMismatch);
        if (announced > maxUnitPayloadSize)
            return fail(payloadTooLarge);
        expectedLength = announced;
        skip = 8;
    }
    const uint64_t collected = uint64_t(stream.getSize()) + (raw.size() - skip);
    if (collected > expectedLength)
        return fail(lengthMismatch);
    stream.append(raw.data() + skip, raw.size() - skip);

    // The count field names the last block; a unit of one block travels as block 0 of count 1.
    const bool lastBlock = blockNumber == countField || (blockNumber == 0 && countField == 1);
    if (collected == expectedLength)
        return lastBlock ? UnitBlockOutcome::complete : fail(lengthMismatch);
    return UnitBlockOutcome::needMore;
}
} // namespace tessary_editor::quarro::midi_communication
