/*
 * Simulates the Quarro effect unit for tests. It holds 200 generated program images, a current
 * program and its number, 50 slot units and a 32-byte global block, all behind one recursive
 * mutex, and answers vendor SysEx from the editor. handleMessage checks the vendor header and
 * channel, then does one of three things: builds a dump packed seven bytes into eight by pack,
 * stores an unpacked dump and acknowledges it, or streams a slot unit in blocks through sendUnit.
 * Dumps go out through sendDump, which applies the chosen malformation, while slot status replies
 * bypass it. The send methods put the device's own traffic on port 0.
 */
#include "support/SimulatedQuarro.h"

#include <algorithm>
#include <cstring>

namespace tessary_test
{
namespace
{
// Function codes of the acknowledgement and of the "send again" answer; each travels as the
// reply's function byte.
constexpr int ack = 0x23;
constexpr int sendAgain = 0x24;

// Little-endian 32-bit read that gives 0 when the four bytes do not all fit, so slotHeader can
// walk a truncated unit without reading past its end.
std::uint32_t word(const SimulatedQuarro::Bytes& b, std::size_t at)
{
    if (at + 4 > b.size())
        return 0;
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}

// Little-endian 16-bit read, 0 when out of range.
std::uint16_t half(const SimulatedQuarro::Bytes& b, std::size_t at)
{
    return at + 2 <= b.size() ? std::uint16_t(b[at] | (b[at + 1] << 8)) : 0;
}
} // namespace

SimulatedQuarro::SimulatedQuarro(tessary_editor::platform::VirtualMidiService& s,
                                 std::vector<SimulatedPortSpec> portSpecs)
    : SimulatedDevice(s, 0x0172, std::move(portSpecs))
{
    // Program p is named "DEVICE p" and seeded with p, so each program differs and tests can
    // rebuild any of them with makeProgramImage.
    for (int p = 0; p < programCount; ++p)
        programs.push_back(makeProgramImage("DEVICE " + std::to_string(p), p));
    currentProgram = programs[0];
    // The global block holds "GLOB" at 0, twelve setting bytes at offsets 4 to 15, zeros, then
    // "GLED" at 28. Packed it is 4*8 + 5 = 37 bytes, the length the 0x51 handler checks.
    global.assign(32, 0);
    std::memcpy(global.data(), "GLOB", 4);
    const std::uint8_t values[12] = {6, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1};
    std::copy(values, values + 12, global.begin() + 4);
    std::memcpy(global.data() + 28, "GLED", 4);
}

SimulatedQuarro::~SimulatedQuarro()
{
    vanish();
}

SimulatedQuarro::Bytes SimulatedQuarro::makeProgramImage(const std::string& name, int seed)
{
    // The 504-byte image holds "PROG" at 0 and the name at 12, cut to 16 bytes, so a 16-byte name
    // has no zero after it. Four 116-byte slots fill 32 to 495, 0xFF fills 496 to 499 and "PRED"
    // sits at 500. Packed, it becomes the 576 bytes that the 0x40 and 0x4C handlers expect.
    Bytes image(imageSize, 0);
    std::memcpy(image.data(), "PROG", 4);
    image[6] = 0x01;
    std::memcpy(image.data() + 12, name.data(), std::min<std::size_t>(name.size(), 16));
    image[28] = std::uint8_t(seed % 6);
    for (int s = 0; s < 4; ++s)
    {
        // Slot s starts at 32 + 116*s (32, 148, 264, 380). With seed 3, slot 1 gets byte 4 =
        // (3+1)%35 = 4 and byte 44 = 3; only slot 0 has byte 32 set.
        std::uint8_t* slot = image.data() + 32 + 116 * s;
        std::memset(slot, 0xFF, 4);
        slot[4] = std::uint8_t((seed + s) % 35);
        std::memcpy(slot + 12, "TYPE", 4);
        slot[32] = std::uint8_t(s == 0 ? 1 : 0);
        slot[44] = std::uint8_t(seed & 0xFF);
        slot[45] = 0x03;
        // Eight 8-byte entries fill slot bytes 52 to 115. With seed 3, slot 1, entry 2 starts with
        // (21 + 26 + 1) & 0xFF = 48.
        for (int n = 0; n < 8; ++n)
        {
            std::uint8_t* entry = slot + 52 + 8 * n;
            entry[0] = std::uint8_t((seed * 7 + n * 13 + s) & 0xFF);
            entry[1] = std::uint8_t(n & 3);
            entry[4] = 0xFF;
            entry[5] = 0x03;
            entry[7] = std::uint8_t(0x80 | (n & 1)); // a high bit and the polarity
        }
    }
    std::memset(image.data() + 496, 0xFF, 4);
    std::memcpy(image.data() + 500, "PRED", 4);
    return image;
}

// Splits raw into groups of up to seven bytes, each preceded by a byte whose bit k holds the top
// bit of the group's byte k. A group of n bytes takes n+1, so 504 bytes pack into 72*8 = 576 and
// 32 into 37.
SimulatedQuarro::Bytes SimulatedQuarro::pack(const Bytes& raw)
{
    Bytes out;
    for (std::size_t start = 0; start < raw.size(); start += 7)
    {
        const std::size_t count = std::min<std::size_t>(7, raw.size() - start);
        std::uint8_t top = 0;
        for (std::size_t k = 0; k < count; ++k)
            top |= std::uint8_t(((raw[start + k] >> 7) & 1) << k);
        out.push_back(top);
        for (std::size_t k = 0; k < count; ++k)
            out.push_back(raw[start + k] & 0x7F);
    }
    return out;
}

// Reverses pack over count packed bytes taken eight at a time. A shorter last group yields one
// byte fewer than it holds, so 37 bytes give 28 + 4 = 32. The caller must make count bytes
// readable.
SimulatedQuarro::Bytes SimulatedQuarro::unpack(const std::uint8_t* packed, std::size_t count)
{
    Bytes out;
    for (std::size_t group = 0; group < count; group += 8)
    {
        const std::uint8_t top = packed[group];
        for (std::size_t k = 0; k < 7 && group + 1 + k < count; ++k)
            out.push_back(std::uint8_t(packed[group + 1 + k] | (((top >> k) & 1) << 7)));
    }
    return out;
}

// The accessors lock imageLock and index with at(), so an out-of-range program or slot throws
// std::out_of_range.
SimulatedQuarro::Bytes SimulatedQuarro::getProgram(int program) const
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    return programs.at(std::size_t(program));
}

void SimulatedQuarro::setProgram(int program, const Bytes& image)
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    programs.at(std::size_t(program)) = image;
}

SimulatedQuarro::Bytes SimulatedQuarro::getCurrentProgram() const
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    return currentProgram;
}

void SimulatedQuarro::setCurrentProgram(const Bytes& image)
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    currentProgram = image;
}

int SimulatedQuarro::getCurrentProgramNumber() const
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    return currentProgramNumber;
}

void SimulatedQuarro::setCurrentProgramNumber(int program)
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    currentProgramNumber = program;
}

// An empty slot unit means an empty slot to both the status reply and sendUnit.
SimulatedQuarro::Bytes SimulatedQuarro::getSlotUnit(int slot) const
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    return slots.at(std::size_t(slot));
}

void SimulatedQuarro::setSlotUnit(int slot, const Bytes& image)
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    slots.at(std::size_t(slot)) = image;
}

SimulatedQuarro::Bytes SimulatedQuarro::getGlobal() const
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    return global;
}

void SimulatedQuarro::setGlobal(const Bytes& block)
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    global = block;
}

void SimulatedQuarro::setEmptyPrograms(const std::set<int>& empty)
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    emptyPrograms = empty;
}

// The seven-byte vendor header is F0 42, 0x30 plus the channel, 00 01 72 and the function code;
// callers append data and F7.
SimulatedQuarro::Bytes SimulatedQuarro::header(int function) const
{
    return {0xF0, 0x42, std::uint8_t(0x30 | (channel & 0x0F)), 0x00, 0x01, 0x72, std::uint8_t(function)};
}

void SimulatedQuarro::sendDump(int port, Bytes message)
{
    // shortReply drops the last data byte before F7, longReply adds a zero before it, and corrupt
    // turns the manufacturer byte 0x42 into 0x43. The message is taken by value, so stored data is
    // untouched.
    switch (dumpMalformation.load())
    {
    case Malformation::none: break;
    case Malformation::shortReply: message.erase(message.end() - 2); break;
    case Malformation::longReply: message.insert(message.end() - 1, 0x00); break;
    case Malformation::corrupt: message[1] ^= 0x01; break;
    }
    reply(port, message);
}

void SimulatedQuarro::acknowledge(int port, int refusal)
{
    // The reply is the header and F7 only, 8 bytes. Its function byte is the explicit refusal when
    // one is given, else refuseWith when that is set, else 0x23.
    Bytes m = header(refusal >= 0 ? refusal : (refuseWith != 0 ? refuseWith.load() : ack));
    m.push_back(0xF7);
    reply(port, m);
}

// The unit header sits at the start of the unit's second loadable segment.
SimulatedQuarro::Bytes SimulatedQuarro::slotHeader(const Bytes& unit) const
{
    // These are the ELF32 header fields for the program header table offset (28) and the entry
    // count (44); out-of-range reads give 0.
    const std::uint32_t phoff = word(unit, 28);
    const std::uint16_t phnum = half(unit, 44);
    int loadable = 0;
    for (std::uint16_t i = 0; i < phnum; ++i)
    {
        const std::size_t at = phoff + 32u * i;
        // Program header entries are 32 bytes and type 1 marks a loadable segment. loadable is
        // only counted for those entries, so the second loadable one supplies the header.
        if (word(unit, at) != 1 || ++loadable != 2)
            continue;
        const std::uint32_t offset = word(unit, at + 4);
        if (offset + 376 <= unit.size())
            return Bytes(unit.begin() + offset, unit.begin() + offset + 376);
    }
    // Without a second loadable segment holding 376 bytes, the status reply carries 376 zero bytes
    // rather than none.
    return Bytes(376, 0);
}

void SimulatedQuarro::sendUnit(int port, int slot)
{
    // The unit is copied under the lock so the blocks are built and sent without holding it.
    Bytes unit;
    {
        std::lock_guard<std::recursive_mutex> guard(imageLock);
        unit = slots[std::size_t(slot)];
    }
    // The slot and block numbers are cut to 7 bits. unitSlotOverride and unitBlockNumberOffset
    // change only what the blocks say, not which unit is sent.
    const int named = unitSlotOverride >= 0 ? unitSlotOverride.load() : slot;
    auto block = [&](int number, int count, const Bytes& raw)
    {
        Bytes m = header(0x4A);
        m.push_back(0x07);
        m.push_back(std::uint8_t(named & 0x7F));
        m.push_back(std::uint8_t((number + unitBlockNumberOffset) & 0x7F));
        m.push_back(std::uint8_t(count & 0x7F));
        const Bytes packed = pack(raw);
        m.insert(m.end(), packed.begin(), packed.end());
        m.push_back(0xF7);
        sendDump(port, m);
    };
    // An empty slot sends one block numbered 0 with count 0 and no data.
    if (unit.empty())
    {
        block(0, 0, {});
        return;
    }
    // The stream starts with the announced length in four little-endian bytes and then four zero
    // bytes; unitLengthOffset alters only the announced value.
    Bytes stream(8, 0);
    const std::uint32_t announced = std::uint32_t(int(unit.size()) + unitLengthOffset);
    for (int i = 0; i < 4; ++i)
        stream[std::size_t(i)] = std::uint8_t(announced >> (8 * i));
    stream.insert(stream.end(), unit.begin(), unit.end());

    // A block takes the rest when it packs into 4084 bytes, else 3573 bytes;
    // the count field names the last block, and a unit of one block carries 1.
    auto packedSize = [](std::size_t n) { return n / 7 * 8 + (n % 7 != 0 ? n % 7 + 1 : 0); };
    std::vector<Bytes> raws;
    std::size_t at = 0;
    while (at < stream.size())
    {
        const std::size_t rest = stream.size() - at;
        // 3573 raw bytes pack into exactly 4084, so this is a plain split every 3573 bytes. A
        // 5000-byte unit makes a 5008-byte stream, sent as 3573 and 1435 bytes in blocks 0 and 1,
        // each with count 1.
        const std::size_t take = packedSize(rest) <= 4084 ? rest : 3573;
        raws.emplace_back(stream.begin() + long(at), stream.begin() + long(at + take));
        at += take;
    }
    const int count = raws.size() == 1 ? 1 : int(raws.size()) - 1;
    for (std::size_t i = 0; i < raws.size(); ++i)
        block(int(i), count, raws[i]);
}

void SimulatedQuarro::handleMessage(int port, const Bytes& m)
{
    if (m.size() < 8 || m[0] != 0xF0 || m[1] != 0x42 || m[3] != 0x00 || m[4] != 0x01 || m[5] != 0x72)
    {
        SimulatedDevice::handleMessage(port, m);
        return;
    }
    if ((m[2] & 0x0F) != (channel & 0x0F))
        return;
    // A refusing device answers a dump request with its refusal in place of the dump.
    static constexpr std::uint8_t dumpRequests[] = {0x0D, 0x0E, 0x10, 0x19, 0x1A, 0x1C};
    // acknowledge() without a refusal argument puts refuseWith in the function byte.
    if (refuseWith != 0 && std::find(std::begin(dumpRequests), std::end(dumpRequests), m[6]) != std::end(dumpRequests))
    {
        acknowledge(port);
        return;
    }
    // From here imageLock is held while state is read or written. Each case unlocks before
    // sending, and the early breaks leave the unlocking to the unique_lock's destructor.
    std::unique_lock<std::recursive_mutex> guard(imageLock);
    switch (m[6])
    {
    case 0x0D:
    {
        Bytes r = header(0x5D);
        // The program number goes out as two 7-bit bytes, low first.
        r.push_back(std::uint8_t(currentProgramNumber & 0x7F));
        r.push_back(std::uint8_t(currentProgramNumber >> 7));
        r.push_back(0xF7);
        guard.unlock();
        sendDump(port, r);
        break;
    }
    case 0x0E:
    {
        Bytes r = header(0x51);
        const Bytes packed = pack(global);
        r.insert(r.end(), packed.begin(), packed.end());
        r.push_back(0xF7);
        guard.unlock();
        sendDump(port, r);
        break;
    }
    case 0x10:
    {
        Bytes r = header(0x40);
        const Bytes packed = pack(currentProgram);
        r.insert(r.end(), packed.begin(), packed.end());
        // A positive currentProgramLengthOffset pads the dump with zeros before F7; zero or a
        // negative value changes nothing.
        for (int i = 0; i < currentProgramLengthOffset; ++i)
            r.push_back(0);
        r.push_back(0xF7);
        guard.unlock();
        sendDump(port, r);
        break;
    }
    case 0x19:
    {
        const int slot = m.size() > 8 ? m[8] : 0;
        Bytes r = header(0x49);
        // An occupied slot answers 07, the slot, 00 and the packed 376-byte header, which is 430
        // bytes. An empty or out-of-range slot answers only 07 and the slot. This reply goes
        // through reply() directly, so dumpMalformation does not affect it.
        if (slot < slotCount && !slots[std::size_t(slot)].empty())
        {
            r.insert(r.end(), {0x07, std::uint8_t(slot), 0x00});
            const Bytes packed = pack(slotHeader(slots[std::size_t(slot)]));
            r.insert(r.end(), packed.begin(), packed.end());
        }
        else
        {
            r.insert(r.end(), {0x07, std::uint8_t(slot & 0x7F)});
        }
        // The offset adds zeros or removes trailing bytes before F7, and the removal can cut into
        // the header data.
        if (slotStatusLengthOffset > 0)
            r.insert(r.end(), std::size_t(slotStatusLengthOffset), 0);
        else if (slotStatusLengthOffset < 0)
            r.resize(r.size() - std::size_t(-slotStatusLengthOffset));
        r.push_back(0xF7);
        guard.unlock();
        reply(port, r);
        break;
    }
    case 0x1A:
    {
        const int slot = m.size() > 8 ? m[8] : 0;
        guard.unlock();
        // Out-of-range slots get no reply; sendUnit takes the lock itself.
        if (slot < slotCount)
            sendUnit(port, slot);
        break;
    }
    case 0x1B:
    {
        const int slot = m.size() > 8 ? m[8] : 0;
        // The clear and the swap below are acknowledged even for an out-of-range slot or while
        // refusing. Refusing only skips the change and makes the reply carry refuseWith.
        if (refuseWith == 0 && slot < slotCount)
            slots[std::size_t(slot)].clear();
        guard.unlock();
        acknowledge(port);
        break;
    }
    case 0x1C:
    {
        // The program number is two 7-bit bytes, low first, so program 130 arrives as 02 01.
        // Numbers of 200 and up get no reply.
        const int program = m.size() > 9 ? m[7] | (m[8] << 7) : 0;
        if (program >= programCount)
            break;
        // programNumberOffset changes only the number in the reply, not which image is sent.
        const int named = program + programNumberOffset;
        Bytes r = header(0x4C);
        r.push_back(std::uint8_t(named & 0x7F));
        r.push_back(std::uint8_t((named >> 7) & 0x7F));
        // Programs in emptyPrograms are answered with the header, the two number bytes and F7
        // only, 10 bytes in all.
        if (emptyPrograms.count(program) == 0)
        {
            const Bytes packed = pack(programs[std::size_t(program)]);
            r.insert(r.end(), packed.begin(), packed.end());
        }
        r.push_back(0xF7);
        guard.unlock();
        sendDump(port, r);
        break;
    }
    case 0x1E:
    {
        const int a = m.size() > 9 ? m[8] : 0;
        const int b = m.size() > 9 ? m[9] : 0;
        if (refuseWith == 0 && a < slotCount && b < slotCount)
            std::swap(slots[std::size_t(a)], slots[std::size_t(b)]);
        guard.unlock();
        acknowledge(port);
        break;
    }
    case 0x40:
        // Only a 584-byte message is stored: the 7-byte header, 576 packed bytes and F7. Any other
        // length is still acknowledged with the usual code.
        if (refuseWith == 0 && m.size() == 584)
            currentProgram = unpack(m.data() + 7, 576);
        guard.unlock();
        acknowledge(port);
        break;
    case 0x4A:
    {
        // In an incoming unit block, byte 8 is the slot, 9 the block number and 10 the count, and
        // the packed data runs from 11 up to F7. Messages that are too short or name an
        // out-of-range slot get no reply.
        const int slot = m.size() > 11 ? m[8] : 0;
        if (slot >= slotCount || m.size() < 12)
            break;
        const int number = m[9];
        const int count = m[10];
        auto& collected = incoming[std::size_t(slot)];
        // Block 0 starts a new collection for the slot and later blocks append, so the blocks must
        // arrive in order.
        if (number == 0)
            collected.clear();
        const Bytes raw = unpack(m.data() + 11, m.size() - 12);
        collected.insert(collected.end(), raw.begin(), raw.end());
        // The collection is finished when the block number equals the count. A lone block,
        // numbered 0 with count 1, finishes instead when the bytes after the 8-byte prefix cover
        // the announced length; a 100-byte unit finishes once 108 bytes are collected.
        const bool last = number == count || (number == 0 && count == 1 && collected.size() >= 8 &&
                                                collected.size() - 8 >= word(collected, 0));
        // The slot gets the bytes after the prefix. While refusing, blocks are still collected but
        // nothing is stored.
        if (last && refuseWith == 0 && collected.size() >= 8)
            slots[std::size_t(slot)] = Bytes(collected.begin() + 8, collected.end());
        guard.unlock();
        acknowledge(port);
        break;
    }
    case 0x4C:
    {
        const int program = m.size() > 9 ? m[7] | (m[8] << 7) : 0;
        // While askAgainTimes is positive, each program dump is answered with 0x24 and dropped,
        // and the count goes down by one per message.
        if (askAgainTimes > 0)
        {
            --askAgainTimes;
            guard.unlock();
            acknowledge(port, sendAgain);
            break;
        }
        // A program dump is 586 bytes: the header, two number bytes, 576 packed bytes and F7.
        if (refuseWith == 0 && program < programCount && m.size() == 586)
            programs[std::size_t(program)] = unpack(m.data() + 9, 576);
        guard.unlock();
        acknowledge(port);
        break;
    }
    case 0x51:
        // The global dump is 45 bytes: the header, 37 packed bytes and F7.
        if (refuseWith == 0 && m.size() == 45)
            global = unpack(m.data() + 7, 37);
        guard.unlock();
        acknowledge(port);
        break;
    default:
        break;
    }
}

// The device's own traffic always leaves on port 0.
void SimulatedQuarro::sendRaw(const Bytes& bytes)
{
    SimulatedDevice::sendRaw(0, bytes);
}

void SimulatedQuarro::sendProgramChange(int program)
{
    sendRaw({std::uint8_t(0xC0 | (channel & 0x0F)), std::uint8_t(program & 0x7F)});
}

void SimulatedQuarro::sendControlChange(int controller, int value)
{
    sendRaw({std::uint8_t(0xB0 | (channel & 0x0F)), std::uint8_t(controller & 0x7F), std::uint8_t(value & 0x7F)});
}

// This is the usual NRPN sequence: controllers 99 and 98 select the parameter, 6 carries the data
// MSB, and 38 carries the LSB only when lsb is not negative.
void SimulatedQuarro::sendNrpn(int high, int low, int msb, int lsb)
{
    sendControlChange(99, high);
    sendControlChange(98, low);
    sendControlChange(6, msb);
    if (lsb >= 0)
        sendControlChange(38, lsb);
}

void SimulatedQuarro::sendCurrentProgramChanged()
{
    Bytes m = header(0x7E);
    m.push_back(0xF7);
    sendRaw(m);
}

// The write notification carries the program as two 7-bit bytes, low first.
void SimulatedQuarro::sendProgramWritten(int program)
{
    Bytes m = header(0x5C);
    m.push_back(std::uint8_t(program & 0x7F));
    m.push_back(std::uint8_t((program >> 7) & 0x7F));
    m.push_back(0xF7);
    sendRaw(m);
}
} // namespace tessary_test
