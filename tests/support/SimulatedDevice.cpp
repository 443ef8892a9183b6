/*
 * Simulates a MIDI device on the virtual service, with one source and one destination per port
 * spec. Each destination delivers its bytes to receive, tagged with that port's index. receive
 * reassembles SysEx per port, records every complete message under the mutex, counts it toward
 * vanishAfterMessages and passes it to the virtual handleMessage. Answers go through reply, which
 * applies the silence and malformation switches, and then through sendRaw. vanish detaches the
 * endpoints under the lock and destroys them after the lock is released.
 */
#include "support/SimulatedDevice.h"

#include <juce_core/juce_core.h>

#include <algorithm>

namespace tessary_test
{
using Endpoint = tessary_editor::platform::VirtualMidiService::Endpoint;

// Per-port state; the endpoints are moved out by vanish, while the Port object itself lives as
// long as the device.
struct SimulatedDevice::Port
{
    std::unique_ptr<Endpoint> source;
    std::unique_ptr<Endpoint> destination;
    // Reassembly of what the editor sends; service thread only.
    Bytes sysEx;
    bool collecting = false;
};

SimulatedDevice::SimulatedDevice(tessary_editor::platform::VirtualMidiService& s, unsigned int family,
                                 std::vector<SimulatedPortSpec> portSpecs)
    : familyId(family), service(s), specs(std::move(portSpecs))
{
    // Every Port exists before the first destination is added, so the vector is never resized once
    // a delivery may index into it.
    for (std::size_t i = 0; i < specs.size(); ++i)
        ports.push_back(std::make_unique<Port>());
    for (std::size_t i = 0; i < specs.size(); ++i)
    {
        auto& spec = specs[i];
        auto& port = *ports[i];
        port.source = service.addSource(spec.deviceName, spec.sourceName);
        // Deliveries run receive with this port's index, captured by value.
        port.destination = service.addDestination(spec.deviceName, spec.destinationName,
                                                  [this, i](const std::uint8_t* bytes, int count)
                                                  { receive((int) i, bytes, count); });
    }
}

SimulatedDevice::~SimulatedDevice()
{
    vanish();
}

void SimulatedDevice::vanish()
{
    std::vector<std::unique_ptr<Endpoint>> gone;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        // Set before the endpoints go, so any delivery still in flight records and handles nothing
        // more.
        vanished = true;
        for (auto& port : ports)
        {
            // Moving out leaves source null, and sendRaw checks for that.
            gone.push_back(std::move(port->source));
            gone.push_back(std::move(port->destination));
        }
    }
    // Destroyed outside the lock: removing a destination waits for a delivery
    // to it that may itself be waiting for this lock.
    gone.clear();
}

bool SimulatedDevice::hasVanished() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return vanished;
}

std::vector<SimulatedDevice::Received> SimulatedDevice::getReceived() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return received;
}

int SimulatedDevice::countReceived(const Bytes& prefix) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return (int) std::count_if(received.begin(), received.end(),
                               [&](const Received& r) {
                                   // A message shorter than the prefix never matches; an empty
                                   // prefix counts every message.
                                   return r.bytes.size() >= prefix.size() &&
                                          std::equal(prefix.begin(), prefix.end(), r.bytes.begin());
                               });
}

void SimulatedDevice::clearReceived()
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    received.clear();
}

void SimulatedDevice::receive(int portIndex, const std::uint8_t* bytes, int count)
{
    auto& port = *ports[(std::size_t) portIndex];
    std::vector<Bytes> complete;
    for (int i = 0; i < count; ++i)
    {
        const auto b = bytes[i];
        // An F0 starts a new message and discards any unfinished one on this port.
        if (b == 0xF0)
        {
            port.sysEx.assign(1, b);
            port.collecting = true;
        }
        else if (port.collecting && b < 0x80)
        {
            port.sysEx.push_back(b);
        }
        else if (port.collecting && b == 0xF7)
        {
            port.sysEx.push_back(b);
            port.collecting = false;
            complete.push_back(port.sysEx);
        }
        else if (b >= 0x80 && b != 0xF7 && !port.collecting)
        {
            // A short message is taken as it was sent: the rest of its packet.
            complete.emplace_back(bytes + i, bytes + count);
            break;
        }
        else if (b >= 0x80 && b != 0xF8)
        {
            port.collecting = false;
        }
    }

    // Messages are handled in arrival order, and handleMessage runs without the lock held.
    for (auto& message : complete)
    {
        bool vanishNow = false;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex);
            // Once vanished, the rest of the packet is dropped unrecorded.
            if (vanished)
                return;
            received.push_back(Received{portIndex, message, juce::Time::getMillisecondCounterHiRes()});
            const int vanishAt = vanishAfterMessages.load();
            // handled counts from construction and clearReceived does not reset it. With
            // vanishAfterMessages at 3, the third message is recorded, the device vanishes, and
            // that message is never handled.
            vanishNow = vanishAt > 0 && ++handled >= vanishAt;
        }
        if (vanishNow)
        {
            // Called outside the lock, as vanish itself needs.
            vanish();
            return;
        }
        handleMessage(portIndex, message);
    }
}

bool SimulatedDevice::isIdentityRequest(const Bytes& m)
{
    // Byte 2, the device id, is not checked.
    return m.size() == 6 && m[0] == 0xF0 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01 && m[5] == 0xF7;
}

bool SimulatedDevice::isSearchRequest(const Bytes& m)
{
    // Byte 4 is not checked; makeSearchReply echoes it.
    return m.size() == 6 && m[0] == 0xF0 && m[1] == 0x42 && m[2] == 0x50 && m[3] == 0x00 && m[5] == 0xF7;
}

SimulatedDevice::Bytes SimulatedDevice::makeIdentityReply(unsigned int family, int member, int channel,
                                                          int major, int minor)
{
    // Each number is sent as two data bytes, (v & 0x7F) and then ((v >> 8) & 0x7F), minor version
    // before major. For example, family 0x11C is sent as 1C 01.
    return {0xF0,
            0x7E,
            (std::uint8_t)(channel & 0x0F),
            0x06,
            0x02,
            0x42,
            (std::uint8_t)(family & 0x7F),
            (std::uint8_t)((family >> 8) & 0x7F),
            (std::uint8_t)(member & 0x7F),
            (std::uint8_t)((member >> 8) & 0x7F),
            (std::uint8_t)(minor & 0x7F),
            (std::uint8_t)((minor >> 8) & 0x7F),
            (std::uint8_t)(major & 0x7F),
            (std::uint8_t)((major >> 8) & 0x7F),
            0xF7};
}

SimulatedDevice::Bytes SimulatedDevice::makeSearchReply(std::uint8_t echoed, unsigned int family, int member,
                                                        int channel, int major, int minor)
{
    // Byte 5 echoes byte 4 of the request.
    return {0xF0,
            0x42,
            0x50,
            0x01,
            (std::uint8_t)(channel & 0x0F),
            (std::uint8_t)(echoed & 0x7F),
            (std::uint8_t)(family & 0x7F),
            (std::uint8_t)((family >> 8) & 0x7F),
            (std::uint8_t)(member & 0x7F),
            (std::uint8_t)((member >> 8) & 0x7F),
            (std::uint8_t)(minor & 0x7F),
            (std::uint8_t)((minor >> 8) & 0x7F),
            (std::uint8_t)(major & 0x7F),
            (std::uint8_t)((major >> 8) & 0x7F),
            0xF7};
}

void SimulatedDevice::handleMessage(int port, const Bytes& message)
{
    // Any other message gets no answer from the base.
    if (isIdentityRequest(message))
        reply(port, makeIdentityReply(familyId, memberId, channel, majorVersion, minorVersion));
    else if (isSearchRequest(message))
        reply(port, makeSearchReply(message[4], familyId, memberId, channel, majorVersion, minorVersion));
}

void SimulatedDevice::reply(int port, Bytes bytes)
{
    // The empty check also lets longReply below assume at least one byte.
    if (silent || bytes.empty())
        return;
    switch (malformation.load())
    {
    case Malformation::none:
        break;
    case Malformation::shortReply:
        // Drops the byte just before the final F7, so the 15-byte identity reply arrives with 14
        // bytes.
        if (bytes.size() >= 3)
            bytes.erase(bytes.end() - 2);
        break;
    case Malformation::longReply:
        // Inserts a 00 just before the final byte.
        bytes.insert(bytes.end() - 1, 0x00);
        break;
    case Malformation::corrupt:
        // Flips the low bit of byte 1, so 7E becomes 7F and 42 becomes 43.
        if (bytes.size() >= 3)
            bytes[1] ^= 0x01;
        break;
    }
    sendRaw(port, bytes, packetSize, replyDelayMs);
}

void SimulatedDevice::sendRaw(int port, const Bytes& bytes, int packet, int delayMs)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // An out-of-range port or a vanished one sends nothing; the lock keeps vanish from moving the
    // source out mid-send.
    if (port < 0 || port >= (int) ports.size() || ports[(std::size_t) port]->source == nullptr)
        return;
    ports[(std::size_t) port]->source->send(bytes, packet, delayMs);
}
} // namespace tessary_test
