#pragma once

#include "platform/VirtualMidiService.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessary_test
{
// One MIDI port of a simulated device: a source on which it talks to the
// editor and a destination on which it listens, both under one device name.
struct SimulatedPortSpec
{
    std::string deviceName;
    std::string sourceName = "MIDI OUT";
    std::string destinationName = "MIDI IN";
};

// A device of the maker on the virtual MIDI service. It answers the universal
// identity request and the device-search request on whichever of its ports a
// request came in; subclasses add their own protocol in handleMessage and
// reply through reply(), which applies the misbehaviour switches.
class SimulatedDevice
{
public:
    using Bytes = std::vector<std::uint8_t>;

    enum class Malformation
    {
        none,
        shortReply, // one byte before the F7 missing
        longReply,  // one byte too many before the F7
        corrupt,    // the header's second byte changed
    };

    SimulatedDevice(tessary_editor::platform::VirtualMidiService& service, unsigned int familyId,
                    std::vector<SimulatedPortSpec> ports);
    virtual ~SimulatedDevice();

    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    // What the device reports.
    std::atomic<unsigned int> familyId;
    std::atomic<int> memberId{0};
    std::atomic<int> majorVersion{1};
    std::atomic<int> minorVersion{0};
    std::atomic<int> channel{0};

    // Misbehaviour; may be changed at any time from any thread.
    std::atomic<bool> silent{false};
    std::atomic<int> replyDelayMs{0};
    std::atomic<int> packetSize{0}; // 1 splits every reply at every byte; 0 sends whole
    std::atomic<Malformation> malformation{Malformation::none};
    // Removes the device's ports when this many messages have come in, the
    // last one unanswered, as when the cable is pulled mid-transfer (0: never).
    std::atomic<int> vanishAfterMessages{0};

    // Removes every port now, as when the cable is pulled. Safe from any
    // thread, also from within handleMessage, and more than once. A subclass
    // with state of its own calls it first in its destructor: deliveries run
    // on the service thread until the ports are gone, and must not reach
    // members already destroyed.
    void vanish();
    bool hasVanished() const;

    int getNumberOfPorts() const { return (int) specs.size(); }
    const SimulatedPortSpec& getPortSpec(int port) const { return specs[(std::size_t) port]; }

    // Every complete message received so far, with the port it came in on
    // and when it had come in whole (juce::Time::getMillisecondCounterHiRes).
    struct Received
    {
        int port;
        Bytes bytes;
        double receivedAtMs = 0;
    };
    std::vector<Received> getReceived() const;
    int countReceived(const Bytes& prefix) const;
    void clearReceived();

    static Bytes makeIdentityReply(unsigned int family, int member, int channel, int major, int minor);
    static Bytes makeSearchReply(std::uint8_t echoed, unsigned int family, int member, int channel, int major,
                                 int minor);

protected:
    // A complete message that came in on `port`, on the service thread. The
    // base answers the identity and device-search requests; subclasses call
    // it for what they do not handle themselves.
    virtual void handleMessage(int port, const Bytes& message);

    // Sends to the editor on `port`, silenced, delayed, split or malformed as
    // the switches say.
    void reply(int port, Bytes bytes);
    // Sends exactly these bytes, no switch applied.
    void sendRaw(int port, const Bytes& bytes, int packet = 0, int delayMs = 0);

    // Identity request with any device id byte.
    static bool isIdentityRequest(const Bytes& message);
    static bool isSearchRequest(const Bytes& message);

    tessary_editor::platform::VirtualMidiService& service;

private:
    struct Port;
    void receive(int port, const std::uint8_t* bytes, int count);

    std::vector<SimulatedPortSpec> specs;
    std::vector<std::unique_ptr<Port>> ports;
    mutable std::recursive_mutex mutex;
    std::vector<Received> received;
    int handled = 0;
    bool vanished = false;
};
} // namespace tessary_test
