#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessary_editor::platform
{
// An endpoint as the service knows it; 0 is "none". An endpoint that goes
// away leaves its id unknown to the service, so a stale id stops matching.
using MidiEndpointId = std::uint64_t;

struct MidiEndpointNames
{
    std::string deviceName;   // UTF-8, empty when the endpoint has no device
    std::string endpointName; // UTF-8, empty when it has no name
};

// Called on a service thread with one packet of raw MIDI bytes.
using MidiReadCallback = std::function<void(const std::uint8_t* bytes, int count)>;
// Called on a service thread when endpoints appear or disappear.
using MidiSetupChangedCallback = std::function<void()>;
// Called on a service thread once a SysEx message has left completely (true)
// or could not be sent (false).
using MidiSendCompletion = std::function<void(bool sent)>;

class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual bool connectSource(MidiEndpointId source) = 0;
    // After this returns no packet of that source reaches the callback.
    virtual void disconnectSource(MidiEndpointId source) = 0;
};

class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    // One short message as one packet, sent at once.
    virtual bool send(MidiEndpointId destination, const std::uint8_t* bytes, int count) = 0;
    // Queues a whole SysEx message; false when it cannot even be queued.
    virtual bool sendSysEx(MidiEndpointId destination, std::vector<std::uint8_t> bytes,
                           MidiSendCompletion completion) = 0;
};

class MidiClient
{
public:
    virtual ~MidiClient() = default;
    virtual std::unique_ptr<MidiInputPort> createInputPort(const std::string& name,
                                                           MidiReadCallback read) = 0;
    virtual std::unique_ptr<MidiOutputPort> createOutputPort(const std::string& name) = 0;
};

// The calls the MIDI client class needs of the platform's MIDI service, and
// nothing more. Clients and ports must be destroyed before their service.
class MidiService
{
public:
    virtual ~MidiService() = default;

    // "ALSA sequencer" or "virtual".
    virtual std::string getDescription() const = 0;

    // nullptr when the service refuses.
    virtual std::unique_ptr<MidiClient> createClient(const std::string& name,
                                                     MidiSetupChangedCallback setupChanged) = 0;

    virtual int getNumberOfSources() = 0;
    virtual int getNumberOfDestinations() = 0;
    virtual MidiEndpointId getSource(int index) = 0;      // 0 when out of range
    virtual MidiEndpointId getDestination(int index) = 0; // 0 when out of range
    virtual MidiEndpointNames getEndpointNames(MidiEndpointId endpoint) = 0;

    // The speed at which SysEx may be sent to a destination (bits per second,
    // ten bits a byte); services that need no pacing ignore it.
    virtual void setMaxSysExSpeed(MidiEndpointId destination, int bitsPerSecond)
    {
        (void) destination;
        (void) bitsPerSecond;
    }

    // The process's service, chosen on first use: the ALSA sequencer when it
    // opens, else the virtual service; TESSARY_MIDI=alsa|virtual forces one.
    // nullptr only when ALSA was forced and the sequencer does not open.
    static MidiService* getInstance();

    // Makes a new service by the rule above and says which on standard error.
    static std::shared_ptr<MidiService> create();

    // Makes `service` the process's service from now on (tests, embedding).
    // Must happen before any client exists.
    static void setInstance(std::shared_ptr<MidiService> service);
};
} // namespace tessary_editor::platform

// Older spelling of the platform namespace.
namespace tessary
{
namespace platform = ::tessary_editor::platform;
} // namespace tessary
