/*
 * Owns the module's MIDI client and builds, sends and receives its System Exclusive messages. The
 * listener copies each received message and posts it to the message thread, where SysEx is offered
 * to the two notification handlers and then the reply handler, and short messages go to the
 * short-message handler. Outgoing slot work runs through two queues: swaps go out one at a time
 * through sendNextSwap and are settled by completeSwap, and loads or clears go out through
 * sendNextLoadOrClear, a unit in several blocks, each acknowledged through completeLoadOrClear
 * before the next is sent. Records change their syncState and slot only when a step is settled.
 */
#include "quarro/core/QuarroMidiCommunication.h"

#include "midi/CZQBMidi.h"
#include "midi/SevenBitCodec.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/QuarroContainer.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdio>
#include <memory>

namespace tessary_editor::quarro::midi_communication
{
namespace
{
using data::Quarro_UserGenericFXData;

// A null slot means no handler; the setters store null for an empty std::function.
template <typename Handler> using Slot = std::shared_ptr<const Handler>;

// Message thread only.
struct HandlerSlots
{
    Slot<ShortMessageHandler> shortMessage;
    Slot<MessageHandler> reply;
    Slot<MessageHandler> firstNotification;
    Slot<MessageHandler> secondNotification;
};

// Function-local static, built on first use.
HandlerSlots& slots()
{
    static HandlerSlots instance;
    return instance;
}

// Atomic, so a read and a write from different threads do not race; it starts at channel 0.
std::atomic<int> moduleChannel{0};

void dispatchShort(CZQBMidiMessage& message)
{
    // A handler may replace its own slot while it runs: keep it alive.
    if (const auto handler = slots().shortMessage)
        (*handler)(message);
}

// SysEx goes to the first notification handler, then the second, then the reply handler; a
// notification handler that returns true takes the message and ends the chain, and the reply
// handler's result is ignored.
void dispatchSysEx(CZQBMidiMessage& message)
{
    if (const auto first = slots().firstNotification; first && (*first)(message))
        return;
    if (const auto second = slots().secondNotification; second && (*second)(message))
        return;
    if (const auto reply = slots().reply)
        (*reply)(message);
}

// Loaded on the listener's threads, hence atomic; null means the toolkit's message queue is used.
std::atomic<MessageThreadPoster> messageThreadPoster{nullptr};

void postToMessageThread(const std::uint8_t* bytes, int length, void (*dispatch)(CZQBMidiMessage&))
{
    // Null or empty messages are dropped. The lambda owns its copy of the bytes, so the call can
    // run after the listener has returned.
    if (bytes == nullptr || length <= 0)
        return;
    Bytes copy(bytes, bytes + length);
    std::function<void()> call = [copy = std::move(copy), dispatch]
    {
        CZQBMidiMessage message(copy.data(), int(copy.size()));
        dispatch(message);
    };
    if (const auto poster = messageThreadPoster.load())
        poster(std::move(call));
    else
        juce::MessageManager::callAsync(std::move(call));
}

// Runs on the MIDI service's threads: it only copies and posts.
class Listener : public CZQBMidiListener
{
public:
    void onShortMessage(CZQBMidi*, CZQBMidiMessage& message) override
    {
        postToMessageThread(message.data, message.length, dispatchShort);
    }

    void onSysExMessage(CZQBMidi*, CZQBMidiMessage& message) override
    {
        postToMessageThread(message.data, message.length, dispatchSysEx);
    }
};

// Progress of the unit being sent for the head of the load-and-clear queue: blockNumber is the
// next block to send, and inFlight tells completeLoadOrClear what the last message was.
struct UnitSend
{
    enum class InFlight
    {
        none,
        clear,
        block,
        lastBlock,
    };

    int blockNumber = 0;
    int countField = 0;
    std::vector<Bytes> blocks;
    InFlight inFlight = InFlight::none;
};

UnitSend& unitSend()
{
    static UnitSend instance;
    return instance;
}

Quarro_UserGenericFXData& userRecord(int slot)
{
    return data::Container::getInstance()->userRecord(slot);
}

// A record moved into place: 6 becomes 5, 3 becomes 2.
void settleMove(Quarro_UserGenericFXData& record)
{
    if (record.syncState == Quarro_UserGenericFXData::loadedMovePending)
        record.syncState = Quarro_UserGenericFXData::loaded;
    else if (record.syncState == Quarro_UserGenericFXData::movePending)
        record.syncState = Quarro_UserGenericFXData::onDevice;
}

// The device did what a record asked of it: 0 becomes 1, 3 becomes 2, 4 and 6 become 5.
void settleSent(Quarro_UserGenericFXData& record)
{
    switch (record.syncState)
    {
    case Quarro_UserGenericFXData::clearPending: record.syncState = Quarro_UserGenericFXData::empty; break;
    case Quarro_UserGenericFXData::movePending: record.syncState = Quarro_UserGenericFXData::onDevice; break;
    case Quarro_UserGenericFXData::loadPending:
    case Quarro_UserGenericFXData::loadedMovePending: record.syncState = Quarro_UserGenericFXData::loaded; break;
    default: break;
    }
}

// After pair (a, b), the unit that sat in slot b sits in slot a.
void settlePairAndRename(int a, int b)
{
    auto& queue = getSwapQueue();
    // Each record takes the number of the slot it now sits in.
    userRecord(a).slot = a;
    userRecord(b).slot = b;
    queue.pop_front();
    // Only the first later pair that starts from b is renamed. Example: with (0,2),(2,5) queued,
    // settling (0,2) turns the next pair into (0,5), since the unit it moves now sits in slot 0.
    for (auto& pair : queue)
    {
        if (pair.first == b)
        {
            pair.first = a;
            break;
        }
    }
}

// A header, the generic-FX module id, the slot kept to its low 7 bits and the end byte F7; slot
// 130 would go out as 2.
Bytes slotMessage(uint8_t function, int slot)
{
    Bytes m = makeHeader(function);
    m.push_back(genericFXModuleId);
    m.push_back(uint8_t(slot & 0x7F));
    m.push_back(0xF7);
    return m;
}
} // namespace

// One client for the module, built on first use; getListener keeps one listener the same way.
CZQBMidi& getClient()
{
    static CZQBMidi client;
    return client;
}

CZQBMidiListener& getListener()
{
    static Listener listener;
    return listener;
}

void setMessageThreadPoster(MessageThreadPoster poster)
{
    messageThreadPoster.store(poster);
}

int getModuleChannel()
{
    return moduleChannel.load();
}

void setModuleChannel(int channel)
{
    // A channel of 16 would turn every Control Change into a Program Change.
    if (channel >= 0 && channel <= 15)
        moduleChannel.store(channel);
}

void setShortMessageHandler(ShortMessageHandler handler)
{
    // An empty std::function clears the slot rather than storing a handler that cannot be called.
    slots().shortMessage = handler ? std::make_shared<const ShortMessageHandler>(std::move(handler)) : nullptr;
}

void setNotificationHandlers(MessageHandler first, MessageHandler second)
{
    slots().firstNotification = first ? std::make_shared<const MessageHandler>(std::move(first)) : nullptr;
    slots().secondNotification = second ? std::make_shared<const MessageHandler>(std::move(second)) : nullptr;
}

void setReplyHandler(MessageHandler handler)
{
    slots().reply = handler ? std::make_shared<const MessageHandler>(std::move(handler)) : nullptr;
}

bool hasReplyHandler()
{
    return slots().reply != nullptr;
}

void clearReplyHandler()
{
    slots().reply = nullptr;
}

void clearAllHandlers()
{
    // Resets all four slots at once.
    slots() = HandlerSlots();
}

int packedLength(size_t rawLength)
{
    return getPacked7BitLength(int(rawLength));
}

Bytes pack(const uint8_t* raw, size_t rawLength)
{
    Bytes packed(size_t(packedLength(rawLength)));
    pack7BitData(packed.data(), raw, int(rawLength));
    return packed;
}

size_t unpackedLength(size_t packed)
{
    // Every 8 packed bytes give 7 raw bytes, and a tail of r packed bytes gives r - 1 when r is 2
    // or more. Example: 4084 packed bytes give 510 × 7 + 3 = 3573, the value of blockRawBytes.
    return packed / 8 * 7 + (packed % 8 > 1 ? packed % 8 - 1 : 0);
}

void unpack(const uint8_t* packed, size_t packedSize, uint8_t* raw)
{
    // Reads exactly the packed length of the result, which is at most packedSize.
    unpack7BitData(raw, packed, int(unpackedLength(packedSize)));
}

Bytes makeHeader(uint8_t function)
{
    // The channel is ORed into the low nibble of the third byte: channel 2 gives 0x32.
    return {0xF0, 0x42, uint8_t(0x30 | getModuleChannel()), 0x00, 0x01, 0x72, function};
}

bool hasModuleHeader(const CZQBMidiMessage& message)
{
    // Compares the six bytes before the function byte, so a message on another channel fails the
    // test.
    if (message.data == nullptr || message.length < 6)
        return false;
    const Bytes header = makeHeader(0);
    return std::equal(header.begin(), header.begin() + 6, message.data);
}

bool sendBytes(const Bytes& bytes)
{
    return getClient().send(bytes.data(), int(bytes.size()));
}

void sendIdentityRequest()
{
    // The MIDI universal identity request, sent without the module header.
    sendBytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
}

void sendRequest(uint8_t function)
{
    Bytes m = makeHeader(function);
    m.push_back(0xF7);
    sendBytes(m);
}

void requestProgramDump(unsigned int program)
{
    Bytes m = makeHeader(function::programDumpRequest);
    // The program number goes out as two 7-bit bytes, low first: program 200 is sent as 0x48,
    // 0x01.
    m.push_back(uint8_t(program & 0x7F));
    m.push_back(uint8_t((program >> 7) & 0x7F));
    m.push_back(0xF7);
    sendBytes(m);
}

void sendProgramDump(unsigned int program)
{
    // Takes the container's record for that number; programImageSize bytes of its body are packed
    // between the number bytes and F7.
    const auto& record = data::Container::getInstance()->program(int(program));
    Bytes m = makeHeader(function::programDump);
    m.push_back(uint8_t(program & 0x7F));
    m.push_back(uint8_t((program >> 7) & 0x7F));
    const Bytes packed = pack(record.body.data(), programImageSize);
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    sendBytes(m);
}

void requestUserSlotStatus(int slot)
{
    sendBytes(slotMessage(function::userSlotStatusRequest, slot));
}

void requestUserUnitData(int slot)
{
    // Writes a trace line to standard output before sending.
    std::printf("req genericfx data: %d \n", slot);
    sendBytes(slotMessage(function::userUnitDataRequest, slot));
}

void sendGlobalDataDump(const RawGlobalBlock& raw)
{
    Bytes m = makeHeader(function::globalDataDump);
    const Bytes packed = pack(raw.data(), raw.size());
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    sendBytes(m);
}

void sendCurrentProgramDump(const uint8_t* image)
{
    Bytes m = makeHeader(function::currentProgramDump);
    const Bytes packed = pack(image, programImageSize);
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    sendBytes(m);
}

std::deque<std::pair<int, int>>& getSwapQueue()
{
    static std::deque<std::pair<int, int>> queue;
    return queue;
}

std::deque<int>& getLoadAndClearQueue()
{
    static std::deque<int> queue;
    return queue;
}

bool sendNextSwap()
{
    auto& queue = getSwapQueue();
    // A pair of one slot is settled without a message and the loop moves on to the next pair. So
    // it returns true only after a swap message went out, and false once the queue is empty.
    while (!queue.empty())
    {
        const auto [a, b] = queue.front();
        if (a != b)
        {
            Bytes m = makeHeader(function::userSlotSwap);
            m.push_back(genericFXModuleId);
            m.push_back(uint8_t(a & 0x7F));
            m.push_back(uint8_t(b & 0x7F));
            m.push_back(0xF7);
            sendBytes(m);
            return true;
        }
        // Already in its place: nothing to ask of the device.
        settleMove(userRecord(a));
        settlePairAndRename(a, b);
    }
    return false;
}

void completeSwap()
{
    auto& queue = getSwapQueue();
    if (queue.empty())
        return;
    // Only the head pair is settled here; completeSwap does not send the next swap.
    const auto [a, b] = queue.front();
    settleMove(userRecord(a));
    settleMove(userRecord(b));
    settlePairAndRename(a, b);
}

std::vector<Bytes> splitUnitStream(const juce::MemoryBlock& image, int& countField)
{
    // The stream starts with a zeroed 8-byte prefix, put32 writes the image size at its start, and
    // the image bytes follow.
    Bytes stream(8, 0);
    put32(stream.data(), uint32_t(image.getSize()));
    const auto* bytes = static_cast<const uint8_t*>(image.getData());
    stream.insert(stream.end(), bytes, bytes + image.getSize());

    const size_t total = stream.size();
    countField = 1;
    // countField stays 1 when the whole stream packs into one block. Otherwise it grows until what
    // is left after countField full blocks of blockRawBytes packs into maxBlockPacked.
    if (packedLength(total) > maxBlockPacked)
    {
        countField = 1;
        while (total > size_t(blockRawBytes) * size_t(countField) &&
               packedLength(total - size_t(blockRawBytes) * size_t(countField)) > maxBlockPacked)
            ++countField;
    }
    std::vector<Bytes> blocks;
    size_t remaining = total;
    while (remaining > 0)
    {
        // Full blocks of blockRawBytes are taken until the rest packs into maxBlockPacked; that
        // rest goes as the last block.
        const size_t take = packedLength(remaining) <= maxBlockPacked ? remaining : size_t(blockRawBytes);
        const size_t start = total - remaining;
        blocks.emplace_back(stream.begin() + long(start), stream.begin() + long(start + take));
        remaining -= take;
    }
    return blocks;
}

void sendNextLoadOrClear()
{
    auto& queue = getLoadAndClearQueue();
    auto& unit = unitSend();
    // Nothing is in flight until a message is sent below, so an empty queue, or a head in another
    // state, leaves completeLoadOrClear nothing to settle.
    unit.inFlight = UnitSend::InFlight::none;
    if (queue.empty())
        return;
    const int s = queue.front();
    auto& record = userRecord(s);
    if (record.syncState == Quarro_UserGenericFXData::clearPending)
    {
        sendBytes(slotMessage(function::userSlotClear, s));
        unit.inFlight = UnitSend::InFlight::clear;
        return;
    }
    if (record.syncState != Quarro_UserGenericFXData::loadPending)
        return;
    // The unit is split only when its first block is due; the blocks are kept for the later calls.
    if (unit.blockNumber == 0)
        unit.blocks = splitUnitStream(record.unitData, unit.countField);
    if (unit.blockNumber >= int(unit.blocks.size()))
        return;
    const Bytes& block = unit.blocks[size_t(unit.blockNumber)];
    Bytes m = makeHeader(function::userUnitDataDump);
    m.push_back(genericFXModuleId);
    m.push_back(uint8_t(s & 0x7F));
    // Each block message carries the slot, the block index and the count field, all kept to 7
    // bits, then the packed block.
    m.push_back(uint8_t(unit.blockNumber & 0x7F));
    m.push_back(uint8_t(unit.countField & 0x7F));
    const Bytes packed = pack(block.data(), block.size());
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    sendBytes(m);
    // The index advances on send, and the last block is marked lastBlock so that its
    // acknowledgement settles the slot.
    ++unit.blockNumber;
    unit.inFlight = unit.blockNumber == int(unit.blocks.size()) ? UnitSend::InFlight::lastBlock
                                                                : UnitSend::InFlight::block;
}

void completeLoadOrClear()
{
    auto& queue = getLoadAndClearQueue();
    auto& unit = unitSend();
    const auto done = unit.inFlight;
    unit.inFlight = UnitSend::InFlight::none;
    // An acknowledgement of a block other than the last only clears inFlight, leaving the head in
    // the queue for its next block.
    if (queue.empty() || (done != UnitSend::InFlight::clear && done != UnitSend::InFlight::lastBlock))
        return;
    const int s = queue.front();
    auto& record = userRecord(s);
    // The record takes its slot number and settles its state, then leaves the queue. The unit
    // progress is reset so the next slot starts at block 0.
    record.slot = s;
    settleSent(record);
    queue.pop_front();
    unit = UnitSend();
}

void clearSlotQueues()
{
    // Records keep whatever syncState they already had.
    getSwapQueue().clear();
    getLoadAndClearQueue().clear();
    unitSend() = UnitSend();
}
} // namespace tessary_editor::quarro::midi_communication
