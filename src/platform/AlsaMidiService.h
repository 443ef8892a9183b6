#pragma once

#include "platform/MidiService.h"

#include <memory>
#include <set>

struct snd_seq_event;

namespace tessary_editor::platform
{
// The MIDI service on the ALSA sequencer: a source is a readable,
// subscribable port of another client, a destination a writable one; the
// device name is the ALSA client's name, the endpoint name the port's.
class AlsaMidiService : public MidiService
{
public:
    struct Shared;

    // nullptr when the sequencer cannot be opened (no /dev/snd/seq).
    static std::unique_ptr<AlsaMidiService> open();
    ~AlsaMidiService() override;

    std::string getDescription() const override { return "ALSA sequencer"; }
    std::unique_ptr<MidiClient> createClient(const std::string& name,
                                             MidiSetupChangedCallback setupChanged) override;
    int getNumberOfSources() override;
    int getNumberOfDestinations() override;
    MidiEndpointId getSource(int index) override;
    MidiEndpointId getDestination(int index) override;
    MidiEndpointNames getEndpointNames(MidiEndpointId endpoint) override;
    void setMaxSysExSpeed(MidiEndpointId destination, int bitsPerSecond) override;

    // Endpoint ids carry the ALSA address.
    static MidiEndpointId makeEndpointId(int client, int port)
    {
        return ((MidiEndpointId) client << 8 | (MidiEndpointId) port) + 1;
    }
    static int clientOf(MidiEndpointId id) { return (int) ((id - 1) >> 8); }
    static int portOf(MidiEndpointId id) { return (int) ((id - 1) & 0xFF); }

    // Whether a port with these capabilities is listed as a source (readable
    // by subscription) or a destination (writable by subscription).
    static bool isListedEndpoint(unsigned int capabilities, bool source);
    // Whether an event on the announce port tells of clients or ports coming,
    // going or changing that are not our own: our scan clients open and close
    // ports all the time, and must not look like a change of the setup.
    static bool isForeignSetupChange(const snd_seq_event& event, const std::set<int>& ownClients);

private:
    explicit AlsaMidiService(std::shared_ptr<Shared> shared);
    std::vector<MidiEndpointId> listEndpoints(bool sources);
    std::shared_ptr<Shared> shared;
};
} // namespace tessary_editor::platform
