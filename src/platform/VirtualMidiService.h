#pragma once

#include "platform/MidiService.h"

#include <memory>
#include <string>
#include <vector>

namespace tessary_editor::platform
{
class VirtualMidiSocketServer;

// An in-process MIDI service. Code registers endpoints on it: a source is
// something that sends to the editor, a destination something the editor
// sends to. Everything is delivered in order on the service's own thread,
// and a source can cut what it sends into packets of any size, so the
// receiving side's reassembly runs exactly as with hardware.
class VirtualMidiService : public MidiService
{
public:
    struct Core;

    using DestinationCallback = std::function<void(const std::uint8_t* bytes, int count)>;

    // A registered endpoint; destroying it removes it from the service (and
    // announces a setup change). After destruction no callback of it runs.
    class Endpoint
    {
    public:
        ~Endpoint();
        Endpoint(const Endpoint&) = delete;
        Endpoint& operator=(const Endpoint&) = delete;

        MidiEndpointId getId() const { return id; }
        bool isSource() const { return source; }

        // Sources only: queues `count` bytes for every input port connected
        // to this source, as packets of `packetSize` bytes (0 or less: one
        // packet), delivered `delayMs` from now. False for a destination.
        bool send(const std::uint8_t* bytes, int count, int packetSize = 0, int delayMs = 0);
        bool send(const std::vector<std::uint8_t>& bytes, int packetSize = 0, int delayMs = 0)
        {
            return send(bytes.data(), (int) bytes.size(), packetSize, delayMs);
        }

    private:
        friend class VirtualMidiService;
        Endpoint(std::shared_ptr<Core> core, MidiEndpointId id, bool source);
        std::shared_ptr<Core> core;
        MidiEndpointId id;
        bool source;
    };

    VirtualMidiService();
    ~VirtualMidiService() override;

    std::unique_ptr<Endpoint> addSource(const std::string& deviceName, const std::string& endpointName);
    // `receive` runs on the service thread with every packet the editor sends
    // to this destination (one send, one packet).
    std::unique_ptr<Endpoint> addDestination(const std::string& deviceName, const std::string& endpointName,
                                             DestinationCallback receive);

    // Runs `task` on the service thread `delayMs` from now, in order with the
    // packets queued for the same moment.
    void post(std::function<void()> task, int delayMs = 0);
    // Waits until everything queued for now or earlier has been delivered.
    void flush();

    // Lets another process join through a Unix-domain socket at `path`
    // (mode 0600, same user only). The wire format is in README.md.
    bool listenOnSocket(const std::string& path, std::string& error);

    std::string getDescription() const override { return "virtual"; }
    std::unique_ptr<MidiClient> createClient(const std::string& name,
                                             MidiSetupChangedCallback setupChanged) override;
    int getNumberOfSources() override;
    int getNumberOfDestinations() override;
    MidiEndpointId getSource(int index) override;
    MidiEndpointId getDestination(int index) override;
    MidiEndpointNames getEndpointNames(MidiEndpointId endpoint) override;

private:
    std::shared_ptr<Core> core;
    std::unique_ptr<VirtualMidiSocketServer> socketServer;
};
} // namespace tessary_editor::platform
