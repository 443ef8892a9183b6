#pragma once

#include "rusvel/core/RusvelTypes.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

// The Rusvel device protocol: the identity exchange and the vendor messages
// with the model code 00 01 73. Builders give whole messages; the checks read
// nothing before they have checked the length.

namespace tessary_editor::rusvel::midi
{
using Bytes = std::vector<uint8_t>;

enum Function : uint8_t
{
    globalDataRequest = 0x0E,
    currentProgramRequest = 0x10,
    slotStatusRequest = 0x19,
    unitDataRequest = 0x1A,
    slotClear = 0x1B,
    slotSwap = 0x1E,
    acknowledgementDone = 0x23,
    currentProgramDump = 0x40,
    slotStatusReply = 0x49,
    unitDataBlock = 0x4A,
    globalDataDump = 0x51,
    currentProgramChanged = 0x7E,
};

static constexpr int largestBlockPayload = 3573;
static constexpr int currentProgramDumpLength = 584;
static constexpr int globalDataDumpLength = 45;
static constexpr int emptySlotStatusLength = 10;
static constexpr int occupiedSlotStatusLength = 478;

Bytes identityRequest();
Bytes vendorRequest(int channel, uint8_t function);
Bytes slotRequest(int channel, uint8_t function, int module, int slot);
Bytes slotSwapMessage(int channel, int module, int from, int to);
// 504 record bytes packed into a 584-byte dump.
Bytes currentProgramDumpMessage(int channel, const uint8_t* record);
// 32 record bytes packed into a 45-byte dump.
Bytes globalDataDumpMessage(int channel, const uint8_t* record);

// The channel of an accepted identity reply (exactly 15 bytes, 06 02, family
// 73 01, member 01 00, channel below 16), or -1.
int acceptIdentityReply(const uint8_t* message, int length);

enum class FrameCheck
{
    ok,
    foreign,       // not the vendor frame with this channel, or too short
    wrongFunction, // the frame, another function
};
// Length at least 7 (the function byte is read), bytes 0-5 the vendor frame with the channel, byte 6 the function.
FrameCheck checkVendorFrame(const uint8_t* message, int length, int channel, uint8_t function);

enum class AckCheck
{
    done,
    tooShort, // 7 bytes or fewer
    refused,
};
AckCheck checkAcknowledgement(const uint8_t* message, int length);

// A notification the device sends on its own: at least 8 bytes, byte 6 0x7E.
bool isCurrentProgramChanged(const uint8_t* message, int length);

// Unpacks exactly `rawLength` bytes from packed data at `offset`; false when the message is too short.
bool unpackPayload(const uint8_t* message, int length, int offset, uint8_t* out, int rawLength);

// Number of blocks of a unit payload of `payloadSize` bytes, and the value of
// byte 10 the system writes into each of them.
int blockCountOf(uint64_t payloadSize);
int lastBlockFieldOf(uint64_t payloadSize);
} // namespace tessary_editor::rusvel::midi

namespace tessary_editor::rusvel_midi
{
// Builds the unit data blocks of one slot; the module-wide block counters
// live here and are reset by the sender after the last block.
class Rusvel_SysExGenerator
{
public:
    explicit Rusvel_SysExGenerator(int sysExChannel) : channel(sysExChannel) {}
    virtual ~Rusvel_SysExGenerator() = default;

    int channel;

    struct BlockState
    {
        int32_t blockNumber = 0;
        uint64_t remaining = 0;
        uint64_t lastBlockField = 0;
    };
    // The counters of the one unit send that runs at a time.
    static BlockState& state();
    static void resetState() { state() = {}; }
};
} // namespace tessary_editor::rusvel_midi

namespace tessary_editor::rusvel::unit
{
// The next unit data block of a working slot into `message`; advances the
// block counters. An out-of-range slot uses the spare record (byte 8 keeps
// the slot given); a module outside 1 to 4 sends an empty image.
void buildUnitDataDump(midi::Bytes& message, const rusvel_midi::Rusvel_SysExGenerator& generator,
                       const int32_t* slotIndex, int module);

// The same from a given image, for any block counters.
void buildUnitDataBlock(midi::Bytes& message, int channel, int module, int slot, const juce::MemoryBlock& image,
                        rusvel_midi::Rusvel_SysExGenerator::BlockState& state);
} // namespace tessary_editor::rusvel::unit

namespace tessary_editor::rusvel::device_communicator
{
// What has arrived of one slot's unit data.
struct UnitDataBlockBuffer
{
    uint64_t collected = 0;
    uint64_t expected = 0;
    juce::MemoryBlock bytes;
    bool prefixRead = false;
    bool moreBlocksExpected = false;

    void clear()
    {
        collected = 0;
        expected = 0;
        prefixRead = false;
        bytes.reset();
    }
};

// Unpacks one 0x4A block (at least 12 bytes) into the buffer; the first block
// of a slot starts with the 8-byte length prefix.
void collectUnitDataBlock(UnitDataBlockBuffer& buffer, const uint8_t* message, int length);
} // namespace tessary_editor::rusvel::device_communicator
