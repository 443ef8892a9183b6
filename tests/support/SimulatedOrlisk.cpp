/*
 * Simulates a device with its own framed SysEx protocol. A message that starts with the six-byte
 * frame and ends in F7 is dispatched on its function byte at index 6. Requests answer with stored
 * data packed into 7-bit groups, or with a status. Writes unpack into projects, patterns, control
 * mappings, scales or global data and answer with the acknowledged status. All stored state sits
 * behind the recursive mutex state, and handleMessage releases it before answer sends anything.
 * Tests seed data through makeProject and the setters and steer faults with setFault,
 * sendStrayBeforeNextReply and the dump switches.
 */
#include "support/SimulatedOrlisk.h"

#include <algorithm>
#include <cstring>

namespace tessary_test
{
namespace
{
constexpr std::array<std::uint8_t, 6> orliskFrame{0xF0, 0x42, 0x30, 0x00, 0x01, 0x60};

bool framed(const SimulatedDevice::Bytes& m)
{
    // At least 8 bytes: the frame, a function byte and the closing F7.
    return m.size() >= 8 && std::equal(orliskFrame.begin(), orliskFrame.end(), m.begin()) && m.back() == 0xF7;
}
} // namespace

SimulatedOrlisk::SimulatedOrlisk(tessary_editor::platform::VirtualMidiService& midiService,
                                 std::vector<SimulatedPortSpec> portSpecs)
    : SimulatedDevice(midiService, family, std::move(portSpecs))
{
    for (int slot = 0; slot < 16; ++slot)
    {
        // Slots are seeded 200 to 215, and the first four bytes of each are overwritten with
        // "CTRL".
        controls[(std::size_t) slot] = makeBytes(controlSize, 200 + slot);
        std::memcpy(controls[(std::size_t) slot].data(), "CTRL", 4);
    }
    for (int n = 0; n < 6; ++n)
    {
        // Scale n is named "DEVICE n" and marks every (n+1)-th degree with flag 1 and signed
        // offset d-5. For example, n = 2 marks degrees 0, 3, 6 and 9 with offsets -5, -2, 1 and 4.
        // Degree 0 is always marked, so no scale starts empty. The writes assume scaleSize is at
        // least 36 bytes.
        Bytes scale(scaleSize, 0);
        const std::string name = "DEVICE " + std::to_string(n);
        std::memcpy(scale.data(), name.data(), name.size());
        for (int d = 0; d < 12; d += n + 1)
        {
            scale[(std::size_t) (12 + 2 * d)] = 1;
            scale[(std::size_t) (13 + 2 * d)] = (std::uint8_t) (std::int8_t) (d - 5);
        }
        scales[(std::size_t) n] = scale;
    }
    // Same scheme as the controls: seed 77, then "GLOB" over the first four bytes.
    global = makeBytes(globalSize, 77);
    std::memcpy(global.data(), "GLOB", 4);
}

SimulatedOrlisk::~SimulatedOrlisk()
{
    // Deliveries stop before the projects, scales and other members are destroyed.
    vanish();
}

juce::String SimulatedOrlisk::inputPortName() const
{
    // Both names come from port 0: the device's source is the editor's input, and its destination
    // is the editor's output.
    return juce::String(getPortSpec(0).deviceName) + " - " + juce::String(getPortSpec(0).sourceName);
}

juce::String SimulatedOrlisk::outputPortName() const
{
    return juce::String(getPortSpec(0).deviceName) + " - " + juce::String(getPortSpec(0).destinationName);
}

SimulatedOrlisk::Bytes SimulatedOrlisk::makeBytes(int size, int seed)
{
    Bytes bytes((std::size_t) size);
    // Xorshift32 from a state derived from the seed; each byte is the low eight bits of the next
    // state, so the same seed and size always give the same bytes.
    std::uint32_t x = 2463534242u ^ (std::uint32_t) (seed * 7919 + 1);
    for (auto& b : bytes)
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = (std::uint8_t) x;
    }
    return bytes;
}

// The block starts with "PROJ". Melody m is seeded seed*100+m and rhythm r is seeded
// seed*100+50+r, so seed 3 gives 302 for melody 2 and 351 for rhythm 1. The indices are not
// checked and must lie within the pattern arrays.
SimulatedOrlisk::Project SimulatedOrlisk::makeProject(int seed, std::vector<int> melodies, std::vector<int> rhythms)
{
    Project p;
    p.exists = true;
    p.block = makeBytes(blockSize, seed);
    std::memcpy(p.block.data(), "PROJ", 4);
    for (int m : melodies)
    {
        p.melodyPresent[(std::size_t) m] = true;
        p.melody[(std::size_t) m] = makeBytes(melodySize, seed * 100 + m);
    }
    for (int r : rhythms)
    {
        p.rhythmPresent[(std::size_t) r] = true;
        p.rhythm[(std::size_t) r] = makeBytes(rhythmSize, seed * 100 + 50 + r);
    }
    return p;
}

SimulatedOrlisk::Project SimulatedOrlisk::getProject(int n) const
{
    std::lock_guard<std::recursive_mutex> lock(state);
    // n is used unchecked as an index.
    return projects[(std::size_t) n];
}

void SimulatedOrlisk::setProject(int n, const Project& project)
{
    std::lock_guard<std::recursive_mutex> lock(state);
    projects[(std::size_t) n] = project;
}

SimulatedOrlisk::Bytes SimulatedOrlisk::getControl(int slot) const
{
    std::lock_guard<std::recursive_mutex> lock(state);
    return controls[(std::size_t) slot];
}

void SimulatedOrlisk::setControl(int slot, const Bytes& image)
{
    std::lock_guard<std::recursive_mutex> lock(state);
    controls[(std::size_t) slot] = image;
}

SimulatedOrlisk::Bytes SimulatedOrlisk::getScale(int n) const
{
    std::lock_guard<std::recursive_mutex> lock(state);
    return scales[(std::size_t) n];
}

void SimulatedOrlisk::setScale(int n, const Bytes& record)
{
    std::lock_guard<std::recursive_mutex> lock(state);
    scales[(std::size_t) n] = record;
}

SimulatedOrlisk::Bytes SimulatedOrlisk::getGlobal() const
{
    std::lock_guard<std::recursive_mutex> lock(state);
    return global;
}

void SimulatedOrlisk::setGlobal(const Bytes& image)
{
    std::lock_guard<std::recursive_mutex> lock(state);
    global = image;
}

int SimulatedOrlisk::countFunction(std::uint8_t function) const
{
    int count = 0;
    // Works on a copy from getReceived and checks only the frame and the function byte, not the
    // closing F7.
    for (const auto& r : getReceived())
        if (r.bytes.size() > 6 && std::equal(orliskFrame.begin(), orliskFrame.end(), r.bytes.begin()) &&
            r.bytes[6] == function)
            ++count;
    return count;
}

void SimulatedOrlisk::setFault(const Fault& f)
{
    std::lock_guard<std::recursive_mutex> lock(state);
    fault = f;
}

void SimulatedOrlisk::sendStrayBeforeNextReply(const Bytes& message)
{
    std::lock_guard<std::recursive_mutex> lock(state);
    // Held until the next answer, which sends it once.
    stray = message;
}

// Each group of up to 7 bytes is preceded by a byte whose bit k holds the top bit of the group's
// k-th byte. For example, 80 01 FF packs to 05 00 01 7F, and 8 input bytes give 10 output bytes.
SimulatedOrlisk::Bytes SimulatedOrlisk::pack(const Bytes& data)
{
    Bytes out;
    for (std::size_t start = 0; start < data.size(); start += 7)
    {
        const std::size_t n = std::min<std::size_t>(7, data.size() - start);
        std::uint8_t top = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (data[start + k] & 0x80)
                top = (std::uint8_t) (top | (1u << k));
        out.push_back(top);
        for (std::size_t k = 0; k < n; ++k)
            out.push_back((std::uint8_t) (data[start + k] & 0x7F));
    }
    return out;
}

// Unpacking stops at size bytes or at the end of the input; input past size is ignored, and output
// short of size is padded with zeros.
SimulatedOrlisk::Bytes SimulatedOrlisk::unpack(const std::uint8_t* packed, int packedSize, int size)
{
    Bytes out;
    int at = 0;
    while ((int) out.size() < size && at < packedSize)
    {
        const std::uint8_t top = packed[at++];
        for (int k = 0; k < 7 && (int) out.size() < size && at < packedSize; ++k)
            out.push_back((std::uint8_t) (packed[at++] | (((top >> k) & 1) << 7)));
    }
    out.resize((std::size_t) size, 0);
    return out;
}

SimulatedOrlisk::Bytes SimulatedOrlisk::makeStatus(std::uint8_t status)
{
    // Eight bytes: the frame, the status and F7.
    Bytes m(orliskFrame.begin(), orliskFrame.end());
    m.push_back(status);
    m.push_back(0xF7);
    return m;
}

SimulatedOrlisk::Bytes SimulatedOrlisk::makeDump(std::uint8_t function, int parameter, const Bytes& data) const
{
    Bytes payload = data;
    // A positive offset appends that many 0x11 bytes before packing; a negative one trims the
    // payload, never below empty.
    const int offset = dumpSizeOffset;
    if (offset > 0)
        payload.insert(payload.end(), (std::size_t) offset, 0x11);
    else if (offset < 0)
        payload.resize(payload.size() - std::min(payload.size(), (std::size_t) -offset));
    Bytes m(orliskFrame.begin(), orliskFrame.end());
    m.push_back(function);
    // A negative parameter leaves the byte out, as in the global dump. wrongParameter adds 1 to
    // the parameter, kept to 7 bits.
    if (parameter >= 0)
        m.push_back((std::uint8_t) ((parameter + (wrongParameter ? 1 : 0)) & 0x7F));
    const auto packed = pack(payload);
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    return m;
}

SimulatedOrlisk::Bytes SimulatedOrlisk::unpackPayload(const Bytes& message, int dataStart, int size) const
{
    // The trailing F7 is excluded. dataStart is 8 after a parameter byte and 7 without one, and
    // the max keeps a short message from giving a negative size.
    const int packedSize = (int) message.size() - dataStart - 1;
    return unpack(message.data() + dataStart, std::max(0, packedSize), size);
}

void SimulatedOrlisk::answer(int port, const Bytes& bytes)
{
    Bytes before;
    {
        std::lock_guard<std::recursive_mutex> lock(state);
        // The swap takes the stray and clears it under the lock, so it goes out only once.
        std::swap(before, stray);
    }
    if (!before.empty())
        sendRaw(port, before, packetSize, replyDelayMs);
    reply(port, bytes);
    // The duplicate passes through the same switches as the first copy.
    if (duplicateReplies)
        reply(port, bytes);
}

void SimulatedOrlisk::handleMessage(int port, const Bytes& message)
{
    // Sees every message, framed or not, before any handling, with state unlocked.
    if (onMessage)
        onMessage(message);
    if (!framed(message))
    {
        SimulatedDevice::handleMessage(port, message);
        return;
    }
    const std::uint8_t function = message[6];
    // The parameter is byte 7 only when the message is longer than 8 bytes; a bare frame, function
    // and F7 gives -1.
    const int parameter = message.size() > 8 ? message[7] : -1;

    std::unique_lock<std::recursive_mutex> lock(state);
    // A fault matches its function with any parameter when fault.parameter is negative. A matched
    // message changes no state, and a negative status sends no answer at all.
    if (fault.function == function && (fault.parameter < 0 || fault.parameter == parameter))
    {
        const int status = fault.status;
        lock.unlock();
        if (status >= 0)
            answer(port, makeStatus((std::uint8_t) status));
        return;
    }

    // Taken before the switch, so pattern requests and writes use the project selected by the last
    // project request, dump or delete.
    auto& project = projects[(std::size_t) (current & 63)];
    Bytes response = makeStatus(acknowledged);
    switch (function)
    {
    case 0x1D: // project request
        // A missing parameter (-1) selects project 63.
        current = parameter & 63;
        response = projects[(std::size_t) current].exists ? makeDump(0x4D, parameter, projects[(std::size_t) current].block)
                                                          : makeStatus(itemEmpty);
        break;
    case 0x18: // melody pattern request, of the project asked for last
    {
        // For a non-negative parameter this equals the parameter clamped to 0..47, so 0x21 gives
        // 33 and 0x40 gives 47.
        const auto m = (std::size_t) std::clamp((parameter >> 4) * 16 + (parameter & 0x0F), 0, 47);
        response = project.exists && project.melodyPresent[m] ? makeDump(0x48, parameter, project.melody[m])
                                                              : makeStatus(patternAbsent);
        break;
    }
    case 0x19: // rhythm pattern request
    {
        // Only the low nibble counts, so 0x13 gives rhythm 3.
        const auto r = (std::size_t) (parameter & 0x0F);
        response = project.exists && project.rhythmPresent[r] ? makeDump(0x49, parameter, project.rhythm[r])
                                                              : makeStatus(patternAbsent);
        break;
    }
    case 0x15: // control mapping request
        response = makeDump(0x45, parameter, controls[(std::size_t) (parameter & 15)]);
        break;
    case 0x17: // scale request
    {
        const auto& scale = scales[(std::size_t) std::clamp(parameter, 0, 5)];
        // A scale counts as empty when all twelve flag bytes, at 12+2d, are zero.
        bool empty = true;
        for (int d = 0; d < 12; ++d)
            empty = empty && scale[(std::size_t) (12 + 2 * d)] == 0;
        response = empty ? makeStatus(itemEmpty) : makeDump(0x47, parameter, scale);
        break;
    }
    case 0x0E: // global request
        response = makeDump(0x50, -1, global);
        break;
    case 0x4D: // project dump: a project written afresh, its patterns follow
    {
        current = parameter & 63;
        auto& written = projects[(std::size_t) current];
        // Resetting first drops every pattern of the previous project in this slot.
        written = Project();
        written.exists = true;
        // The data starts at byte 8, after the frame, the function and the parameter.
        written.block = unpackPayload(message, 8, blockSize);
        break;
    }
    case 0x4E: // project delete
        current = parameter & 63;
        // The slot is replaced by a default-constructed Project.
        projects[(std::size_t) current] = Project();
        break;
    case 0x48:
    {
        const auto m = (std::size_t) std::clamp((parameter >> 4) * 16 + (parameter & 0x0F), 0, 47);
        project.melodyPresent[m] = true;
        project.melody[m] = unpackPayload(message, 8, melodySize);
        break;
    }
    case 0x49:
    {
        const auto r = (std::size_t) (parameter & 0x0F);
        project.rhythmPresent[r] = true;
        project.rhythm[r] = unpackPayload(message, 8, rhythmSize);
        break;
    }
    case 0x45:
        controls[(std::size_t) (parameter & 15)] = unpackPayload(message, 8, controlSize);
        break;
    case 0x47:
        scales[(std::size_t) std::clamp(parameter, 0, 5)] = unpackPayload(message, 8, scaleSize);
        break;
    case 0x4F: // scale delete
        // Zeroing every byte makes the next request for this scale answer itemEmpty.
        scales[(std::size_t) std::clamp(parameter, 0, 5)] = Bytes(scaleSize, 0);
        break;
    case 0x50:
        // The global dump has no parameter byte, so its data starts at byte 7.
        global = unpackPayload(message, 7, globalSize);
        break;
    case 0x70: // finalize
        break;
    default:
        // An unknown function is answered with itemEmpty, while known writes keep the acknowledged
        // status.
        response = makeStatus(itemEmpty);
        break;
    }
    // state is released before anything is sent.
    lock.unlock();
    answer(port, response);
}
} // namespace tessary_test
