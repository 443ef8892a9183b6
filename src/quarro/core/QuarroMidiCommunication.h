#pragma once

#include "quarro/core/QuarroLayout.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class CZQBMidi;
class CZQBMidiListener;
class CZQBMidiMessage;

// The Quarro module's own MIDI client and its System Exclusive dialect.
// Received messages are handed to the message thread before any handler
// sees them, so the handlers, the queues and the data are used from that
// one thread only.
namespace tessary_editor::quarro::midi_communication
{
using Bytes = std::vector<uint8_t>;
using MessageHandler = std::function<bool(CZQBMidiMessage&)>;
using ShortMessageHandler = std::function<void(CZQBMidiMessage&)>;

// Function bytes of the module's messages.
namespace function
{
static constexpr uint8_t currentProgramNumberRequest = 0x0D;
static constexpr uint8_t globalDataRequest = 0x0E;
static constexpr uint8_t currentProgramDumpRequest = 0x10;
static constexpr uint8_t userSlotStatusRequest = 0x19;
static constexpr uint8_t userUnitDataRequest = 0x1A;
static constexpr uint8_t userSlotClear = 0x1B;
static constexpr uint8_t programDumpRequest = 0x1C;
static constexpr uint8_t userSlotSwap = 0x1E;
static constexpr uint8_t acknowledge = 0x23;
static constexpr uint8_t sendAgain = 0x24;
static constexpr uint8_t currentProgramDump = 0x40;
static constexpr uint8_t userSlotStatus = 0x49;
static constexpr uint8_t userUnitDataDump = 0x4A;
static constexpr uint8_t programDump = 0x4C;
static constexpr uint8_t globalDataDump = 0x51;
static constexpr uint8_t programWritten = 0x5C;
static constexpr uint8_t currentProgramNumber = 0x5D;
static constexpr uint8_t currentProgramChanged = 0x7E;
} // namespace function

static constexpr uint8_t genericFXModuleId = 0x07;
static constexpr int programDumpLength = 586;
static constexpr int currentProgramDumpLength = 584;
static constexpr int globalDataDumpLength = 45;
static constexpr int filledSlotStatusLength = 441;
static constexpr int maxUnitMessageLength = 4096;
static constexpr int maxBlockPacked = 4084;
static constexpr int blockRawBytes = 3573;

CZQBMidi& getClient();
CZQBMidiListener& getListener();
// How the listener hands a received message to the message thread: by
// default through the toolkit's message queue. A bench that reads on the
// message thread itself may keep the calls and run them in order; null
// restores the default.
using MessageThreadPoster = void (*)(std::function<void()> call);
void setMessageThreadPoster(MessageThreadPoster poster);

// The device's MIDI channel, 0-15; every message is built and accepted on it.
int getModuleChannel();
// Takes channels 0-15 only; anything else leaves the channel as it was.
void setModuleChannel(int channel);

// Handler slots.
void setShortMessageHandler(ShortMessageHandler handler);
void setNotificationHandlers(MessageHandler first, MessageHandler second);
void setReplyHandler(MessageHandler handler);
bool hasReplyHandler();
// Empties the reply handler and the SysEx progress and sent slots.
void clearReplyHandler();
void clearAllHandlers();

// 7-bit packing of dumps.
int packedLength(size_t rawLength);
Bytes pack(const uint8_t* raw, size_t rawLength);
// What `packedLength` packed bytes unpack to: seven of every eight, rounded down.
size_t unpackedLength(size_t packed);
void unpack(const uint8_t* packed, size_t packedLength, uint8_t* raw);

// F0 42 3n 00 01 72 with the module channel, then `function`.
Bytes makeHeader(uint8_t function);
// The header test of replies: at least 6 bytes and the six header bytes.
bool hasModuleHeader(const CZQBMidiMessage& message);

bool sendBytes(const Bytes& bytes);
void sendIdentityRequest();
// The 8-byte requests 0D, 0E and 10.
void sendRequest(uint8_t function);
void requestProgramDump(unsigned int program);
// Sends program N of the container as a program dump.
void sendProgramDump(unsigned int program);
void requestUserSlotStatus(int slot);
void requestUserUnitData(int slot);
void sendGlobalDataDump(const RawGlobalBlock& raw);
void sendCurrentProgramDump(const uint8_t* image);

// Moves of units between device slots: pairs (first slot, second slot).
std::deque<std::pair<int, int>>& getSwapQueue();
// Slots to load a unit into or to clear.
std::deque<int>& getLoadAndClearQueue();
// Sends the head swap; pairs of one slot need no message and are settled
// at once. False when the queue holds nothing to send.
bool sendNextSwap();
// The head swap was acknowledged: records settle in their places.
void completeSwap();
// Sends the head slot's clear or the next block of its unit.
void sendNextLoadOrClear();
// The message last sent by sendNextLoadOrClear was acknowledged.
void completeLoadOrClear();
// Empties both queues and forgets a unit half sent.
void clearSlotQueues();

// Splits the stream of a unit (an 8-byte length prefix and the image) into
// the raw blocks of its unit data dumps, and the count field they carry.
std::vector<Bytes> splitUnitStream(const juce::MemoryBlock& image, int& countField);
} // namespace tessary_editor::quarro::midi_communication
