/*
 * Simulates the Rusvel synthesizer for tests. It holds one current program, a 32-byte global block
 * and sixteen unit slots for each of four modules, all behind dataLock, plus a log of the writes
 * it receives. handleMessage accepts only vendor SysEx on its current channel. It answers dump and
 * status requests with data packed seven bytes into eight, and stores program, global and
 * unit-block writes before acknowledging them. Units travel in blocks: sendUnitData splits a
 * slot's image for the editor, and takeBlock rebuilds the editor's blocks in one shared buffer.
 * Switches alter the reply channel, lengths, acknowledgement form and block counts.
 */
#include "support/SimulatedRusvel.h"

#include <cstring>

namespace tessary_test
{
namespace
{
// These reads do no bounds checks; callers check the bounds first.
std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}
} // namespace

SimulatedRusvel::SimulatedRusvel(tessary_editor::platform::VirtualMidiService& s, std::string deviceName)
    : SimulatedDevice(s, family, {SimulatedPortSpec{std::move(deviceName)}})
{
    memberId = 1;
    program = makeProgram("INIT", 1);
    global = makeGlobal(0);
}

SimulatedRusvel::~SimulatedRusvel()
{
    vanish();
}

// Modules 1 to 4 have their own slot array. Any other module number falls back to entry 0, so
// stray module numbers share one array instead of indexing out of range.
SimulatedRusvel::SlotArray& SimulatedRusvel::slots(int module)
{
    return unitSlots[std::size_t(module < 1 || module > 4 ? 0 : module)];
}

const SimulatedRusvel::SlotArray& SimulatedRusvel::slots(int module) const
{
    return unitSlots[std::size_t(module < 1 || module > 4 ? 0 : module)];
}

SimulatedRusvel::Slot SimulatedRusvel::getSlot(int module, int slot) const
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    // Slot numbers are masked to 0 to 15, so slot 17 reads slot 1.
    return slots(module)[std::size_t(slot & 15)];
}

void SimulatedRusvel::setSlot(int module, int slot, const Bytes& image)
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    // Storing an image also stores the header cut from it, which is empty when the image is not a
    // usable ELF unit.
    slots(module)[std::size_t(slot & 15)] = {image, headerOfUnit(image)};
}

void SimulatedRusvel::setSlotHeader(int module, int slot, const Bytes& header)
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    // A slot with a header but no image shows as occupied in status replies, while its unit dump
    // comes back in the empty form.
    slots(module)[std::size_t(slot & 15)] = {{}, header};
}

void SimulatedRusvel::clearSlot(int module, int slot)
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    slots(module)[std::size_t(slot & 15)] = {};
}

SimulatedDevice::Bytes SimulatedRusvel::getProgram() const
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    return program;
}

void SimulatedRusvel::setProgram(const Bytes& record)
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    program = record;
}

SimulatedDevice::Bytes SimulatedRusvel::getGlobal() const
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    return global;
}

void SimulatedRusvel::setGlobal(const Bytes& record)
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    global = record;
}

// Entries are "program", "global", "clear m s", "swap m a b", "block m s i", or a bare "block"
// when refused.
std::vector<std::string> SimulatedRusvel::getWrites() const
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    return writes;
}

void SimulatedRusvel::clearWrites()
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    writes.clear();
}

void SimulatedRusvel::record(const std::string& write)
{
    std::lock_guard<std::recursive_mutex> lock(dataLock);
    writes.push_back(write);
}

SimulatedDevice::Bytes SimulatedRusvel::makeProgram(const std::string& name, int seed)
{
    // Bytes 8 to 499 follow the seed; seed 1 gives byte 8 = (296 + 11) & 0xFF = 51. The "PROG" tag
    // and 00 00 01 00 follow, then a name of at most 15 bytes in a zeroed 16-byte field, so it
    // always ends in a zero, and "PRED" at 500.
    Bytes r(504, 0);
    for (std::size_t i = 8; i < 500; ++i)
        r[i] = std::uint8_t((i * 37 + std::size_t(seed) * 11) & 0xFF);
    std::memcpy(r.data(), "PROG", 4);
    r[4] = 0x00;
    r[5] = 0x00;
    r[6] = 0x01;
    r[7] = 0x00;
    std::memset(r.data() + 12, 0, 16);
    std::memcpy(r.data() + 12, name.data(), std::min<std::size_t>(name.size(), 15));
    // Built-in units: oscillator SAW, effects off.
    const int references[] = {28, 112, 168, 224};
    for (int i = 0; i < 4; ++i)
    {
        // Each of the four 32-byte references is cleared, starts with four 0xFF bytes, and has
        // byte 4 set only for the first.
        std::uint8_t* p = r.data() + references[i];
        std::memset(p, 0, 32);
        std::memset(p, 0xFF, 4);
        p[4] = i == 0 ? 1 : 0;
    }
    std::memcpy(r.data() + 500, "PRED", 4);
    return r;
}

SimulatedDevice::Bytes SimulatedRusvel::makeGlobal(int channel)
{
    Bytes g(32, 0);
    std::memcpy(g.data(), "GLOB", 4);
    // Bytes 4 to 18 alternate 0 and 1, then byte 15 is overwritten with the channel, the same byte
    // the 0x51 handler reads back.
    for (int i = 0; i < 15; ++i)
        g[std::size_t(4 + i)] = std::uint8_t(i % 2);
    g[15] = std::uint8_t(channel);
    std::memcpy(g.data() + 28, "GLED", 4);
    return g;
}

SimulatedDevice::Bytes SimulatedRusvel::headerOfUnit(const Bytes& e)
{
    // The second PT_LOAD's file offset, read with bounds checks.
    if (e.size() < 52 || std::memcmp(e.data(), "\x7F" "ELF", 4) != 0)
        return {};
    const std::uint32_t phoff = le32(&e[28]);
    const std::uint16_t phnum = le16(&e[44]);
    int loads = 0;
    for (std::uint32_t i = 0; i < phnum; ++i)
    {
        // Program header entries are 32 bytes. An entry past the image end ends the search with no
        // header rather than being skipped.
        const std::size_t at = std::size_t(phoff) + i * 32;
        if (at + 32 > e.size())
            return {};
        // Type 1 is PT_LOAD and loads counts only those entries, so the header is the first 408
        // bytes of the second one.
        if (le32(&e[at]) != 1 || ++loads != 2)
            continue;
        const std::uint32_t offset = le32(&e[at + 4]);
        // A segment too close to the end to hold 408 bytes gives no header.
        if (std::size_t(offset) + 408 > e.size())
            return {};
        return Bytes(e.begin() + offset, e.begin() + offset + 408);
    }
    return {};
}

SimulatedDevice::Bytes SimulatedRusvel::head(std::uint8_t function) const
{
    // replyChannelOffset moves every reply to another channel, while incoming messages must still
    // match channel itself.
    return {0xF0, 0x42, std::uint8_t(0x30 + ((channel + replyChannelOffset) & 0x0F)), 0x00, 0x01, 0x73, function};
}

SimulatedDevice::Bytes SimulatedRusvel::pack(const Bytes& raw)
{
    Bytes out;
    for (std::size_t start = 0; start < raw.size(); start += 7)
    {
        const std::size_t n = std::min<std::size_t>(7, raw.size() - start);
        std::uint8_t top = 0;
        for (std::size_t k = 0; k < n; ++k)
            top = std::uint8_t(top | ((raw[start + k] >> 7) << k));
        out.push_back(top);
        for (std::size_t k = 0; k < n; ++k)
            out.push_back(raw[start + k] & 0x7F);
    }
    return out;
}

// Unpacking stops at rawLength, so extra packed bytes are ignored: 576 bytes unpack to exactly 504
// and 37 to 32.
SimulatedDevice::Bytes SimulatedRusvel::unpack(const std::uint8_t* data, std::size_t size, std::size_t rawLength)
{
    Bytes out;
    std::size_t i = 0;
    while (out.size() < rawLength && i < size)
    {
        const std::uint8_t top = data[i++];
        for (int k = 0; k < 7 && out.size() < rawLength && i < size; ++k)
            out.push_back(std::uint8_t(data[i++] | (((top >> k) & 1) << 7)));
    }
    return out;
}

SimulatedDevice::Bytes SimulatedRusvel::packed(std::uint8_t function, const Bytes& raw) const
{
    auto message = head(function);
    const auto body = pack(raw);
    message.insert(message.end(), body.begin(), body.end());
    // dumpLengthOffset pads with zeros or trims trailing bytes before F7. The trim is skipped when
    // the offset is at least the message length.
    const int offset = dumpLengthOffset;
    if (offset > 0)
        message.insert(message.end(), std::size_t(offset), 0x00);
    else if (offset < 0 && message.size() > std::size_t(-offset))
        message.resize(message.size() - std::size_t(-offset));
    message.push_back(0xF7);
    return message;
}

void SimulatedRusvel::acknowledge(int port, bool accepted)
{
    // The function byte is 0x23 when accepted and not refusing, refuseCode while refusing, and
    // 0x24 for a rejected message otherwise. A normal acknowledgement adds 0x00 and F7, 9 bytes in
    // all.
    auto message = head(std::uint8_t(accepted && refuseCode == 0 ? 0x23 : (refuseCode != 0 ? refuseCode.load() : 0x24)));
    if (shortAcknowledgement)
        message.resize(6); // seven bytes with the F7: no result code at all
    else
        message.push_back(0x00);
    message.push_back(0xF7);
    reply(port, message);
    if (duplicateAcknowledgement)
        reply(port, message);
}

void SimulatedRusvel::notifyProgramChanged()
{
    // This notification uses the plain channel without replyChannelOffset and leaves on port 0.
    sendRaw(0, {0xF0, 0x42, std::uint8_t(0x30 + (channel & 0x0F)), 0x00, 0x01, 0x73, 0x7E, 0xF7});
}

void SimulatedRusvel::sendUnsolicited(const Bytes& bytes, int delayMs)
{
    sendRaw(0, bytes, 0, delayMs);
}

void SimulatedRusvel::sendUnitData(int port, int module, int slot)
{
    const Slot content = getSlot(module, slot);
    // An empty image is answered with 11 bytes: the header, module, slot, two zero bytes and F7.
    if (content.image.empty())
    {
        auto message = head(0x4A);
        message.insert(message.end(), {std::uint8_t(module), std::uint8_t(slot), 0x00, 0x00, 0xF7});
        reply(port, message);
        return;
    }
    // The payload is the announced length (the image size plus announcedLengthOffset, wrapping as
    // unsigned) in four little-endian bytes, then four zero bytes, then the image. Blocks are 3573
    // raw bytes, each tagged with the total and a number from 1. A 5000-byte image gives 5008
    // bytes, sent as blocks tagged 2,1 and 2,2.
    Bytes payload(8, 0);
    const std::uint32_t announced = std::uint32_t(content.image.size()) + std::uint32_t(announcedLengthOffset.load());
    for (int i = 0; i < 4; ++i)
        payload[std::size_t(i)] = std::uint8_t(announced >> (8 * i));
    payload.insert(payload.end(), content.image.begin(), content.image.end());
    const std::size_t blocks = (payload.size() + 3572) / 3573;
    for (std::size_t b = 0; b < blocks; ++b)
    {
        // blocksSent counts across requests, so once it reaches a non-negative blocksBeforeSilence
        // no further block is sent.
        if (blocksBeforeSilence >= 0 && blocksSent >= blocksBeforeSilence)
            return;
        ++blocksSent;
        const std::size_t start = b * 3573;
        const Bytes raw(payload.begin() + long(start), payload.begin() + long(std::min(payload.size(), start + 3573)));
        auto message = head(0x4A);
        message.insert(message.end(), {std::uint8_t(module), std::uint8_t(slot), std::uint8_t(blocks),
                                       std::uint8_t(b + 1)});
        const auto body = pack(raw);
        message.insert(message.end(), body.begin(), body.end());
        message.push_back(0xF7);
        reply(port, message);
    }
}

void SimulatedRusvel::takeBlock(int port, const Bytes& m)
{
    // A message too short to hold a block is answered as rejected.
    if (m.size() < 12)
        return acknowledge(port, false);
    const int module = m[7], slot = m[8], index = m[9];
    // n packed bytes yield n*7/8 raw bytes rounded down, which matches pack's layout exactly: 5
    // packed bytes (a top byte plus 4) give 4. Byte 10 is not read.
    const std::size_t rawLength = (m.size() - 12) * 7 / 8;
    const auto raw = unpack(m.data() + 11, m.size() - 12, rawLength);
    record("block " + std::to_string(module) + " " + std::to_string(slot) + " " + std::to_string(index));
    {
        std::lock_guard<std::recursive_mutex> lock(dataLock);
        // One buffer serves every module and slot; index 0 restarts it and every other block
        // appends in arrival order.
        if (index == 0)
            incoming.clear();
        incoming.insert(incoming.end(), raw.begin(), raw.end());
        if (incoming.size() >= 8)
        {
            const std::uint32_t length = le32(incoming.data());
            // The unit is stored only when the collected bytes equal the announced length plus the
            // 8-byte prefix exactly, and it goes to the module and slot of that last block. A
            // buffer that overshoots never completes until the next index 0.
            if (incoming.size() == std::size_t(length) + 8)
            {
                const Bytes image(incoming.begin() + 8, incoming.end());
                slots(module)[std::size_t(slot & 15)] = {image, headerOfUnit(image)};
                incoming.clear();
            }
        }
    }
    acknowledge(port);
}

void SimulatedRusvel::handleMessage(int port, const Bytes& m)
{
    // Only messages on the current channel count as vendor messages; others, including ones for an
    // earlier channel, go to the base device.
    const bool vendor = m.size() >= 8 && m[0] == 0xF0 && m[1] == 0x42 && m[2] == 0x30 + (channel & 0x0F) &&
                        m[3] == 0x00 && m[4] == 0x01 && m[5] == 0x73;
    if (!vendor)
        return SimulatedDevice::handleMessage(port, m);
    const std::uint8_t function = m[6];
    switch (function)
    {
        // Dump requests are answered even while refusing.
        case 0x0E: reply(port, packed(0x51, getGlobal())); break;
        case 0x10: reply(port, packed(0x40, getProgram())); break;
        case 0x19:
        {
            if (m.size() < 10)
                break;
            const Slot content = getSlot(m[7], m[8]);
            auto message = head(0x49);
            // The status reply holds two zero bytes, then, for a slot with a header, one more zero
            // and the packed 408-byte header of 467 bytes.
            message.insert(message.end(), {0x00, 0x00});
            if (!content.header.empty())
            {
                message.push_back(0x00);
                const auto body = pack(content.header);
                message.insert(message.end(), body.begin(), body.end());
            }
            const int offset = dumpLengthOffset;
            if (offset > 0)
                message.insert(message.end(), std::size_t(offset), 0x00);
            else if (offset < 0 && message.size() > std::size_t(-offset))
                message.resize(message.size() - std::size_t(-offset));
            message.push_back(0xF7);
            reply(port, message);
            break;
        }
        case 0x1A:
            if (m.size() >= 10)
                sendUnitData(port, m[7], m[8]);
            break;
        case 0x1B:
            if (m.size() >= 10)
            {
                // Clears and swaps are logged and acknowledged even while refusing; only the
                // change itself is skipped.
                record("clear " + std::to_string(m[7]) + " " + std::to_string(m[8]));
                if (refuseCode == 0)
                    clearSlot(m[7], m[8]);
                acknowledge(port);
            }
            break;
        case 0x1E:
            if (m.size() >= 11)
            {
                record("swap " + std::to_string(m[7]) + " " + std::to_string(m[8]) + " " + std::to_string(m[9]));
                if (refuseCode == 0)
                {
                    std::lock_guard<std::recursive_mutex> lock(dataLock);
                    std::swap(slots(m[7])[std::size_t(m[8] & 15)], slots(m[7])[std::size_t(m[9] & 15)]);
                }
                acknowledge(port);
            }
            break;
        case 0x40:
            record("program");
            // Only a 584-byte dump is unpacked into the 504-byte program; other lengths are logged
            // and acknowledged without a change.
            if (refuseCode == 0 && m.size() == 584)
                setProgram(unpack(m.data() + 7, 576, 504));
            acknowledge(port);
            break;
        case 0x4A:
            // While refusing, blocks are logged without their numbers and are not collected.
            if (refuseCode != 0)
            {
                record("block");
                acknowledge(port);
            }
            else
            {
                takeBlock(port, m);
            }
            break;
        case 0x51:
            record("global");
            // The 45-byte global dump unpacks to 32 bytes.
            if (refuseCode == 0 && m.size() == 45)
            {
                setGlobal(unpack(m.data() + 7, 37, 32));
                // The device answers on its new MIDI channel from now on.
                channel = getGlobal()[15] & 0x0F;
            }
            acknowledge(port);
            break;
        default: break;
    }
}
} // namespace tessary_test
