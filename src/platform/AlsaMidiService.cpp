/*
 * Provides MIDI endpoints, clients and ports over the ALSA sequencer. open() makes one sequencer
 * handle for listing endpoints, along with a Shared record of this process's client ids and
 * per-destination SysEx speeds. Each client opens its own handle, subscribes a hidden port to
 * system announcements and runs a reader thread that a pipe byte wakes for shutdown. Input ports
 * register a state in their client's map, and the reader thread decodes events into bytes and
 * calls the port's read callback under that state's lock. Output ports send short messages
 * directly and hand SysEx to AlsaSysExSender, which uses the configured speed for the destination.
 * An endpoint id of 0 means none.
 */
#include "platform/AlsaMidiService.h"

#include "platform/AlsaMidiCodec.h"
#include "platform/AlsaSysExSender.h"

#include <alsa/asoundlib.h>

#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace tessary_editor::platform
{
// Shared by the service and every client through shared_ptr; mutex guards the listing handle,
// ownClients and sysExSpeeds.
struct AlsaMidiService::Shared
{
    std::mutex mutex;
    snd_seq_t* seq = nullptr; // for listing endpoints
    // Our own clients: their ports coming and going is no setup change. Kept
    // for the process's life, as their exit is announced after they closed.
    std::set<int> ownClients;
    std::map<MidiEndpointId, int> sysExSpeeds;

    ~Shared()
    {
        if (seq != nullptr)
            snd_seq_close(seq);
    }

    // A destination without a set speed gets the sender's default.
    int speedOf(MidiEndpointId destination)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = sysExSpeeds.find(destination);
        return it != sysExSpeeds.end() ? it->second : AlsaSysExSender::defaultBitsPerSecond;
    }
};

namespace
{
using Shared = AlsaMidiService::Shared;

// Held by both the port object and the client's map, so the reader thread can keep using it after
// the port has removed itself.
struct AlsaInputPortState
{
    // Recursive so a read callback running on the reader thread, which holds this lock, can
    // destroy its own port; the destructor then locks it again on the same thread.
    std::recursive_mutex callMutex;
    bool alive = true;
    MidiReadCallback read;
    AlsaMidiCodec codec;
};

class AlsaClient;

class AlsaInputPort : public MidiInputPort
{
public:
    AlsaInputPort(AlsaClient& c, int p, std::shared_ptr<AlsaInputPortState> s)
        : client(c), port(p), state(std::move(s))
    {
    }
    ~AlsaInputPort() override;
    bool connectSource(MidiEndpointId source) override;
    void disconnectSource(MidiEndpointId source) override;

private:
    AlsaClient& client;
    int port;
    std::shared_ptr<AlsaInputPortState> state;
    // Sources this port connected, so the destructor can undo exactly those subscriptions.
    std::set<MidiEndpointId> connected;
};

class AlsaOutputPort : public MidiOutputPort
{
public:
    AlsaOutputPort(AlsaClient& c, int p);
    ~AlsaOutputPort() override;
    bool send(MidiEndpointId destination, const std::uint8_t* bytes, int count) override;
    bool sendSysEx(MidiEndpointId destination, std::vector<std::uint8_t> bytes,
                   MidiSendCompletion completion) override;

private:
    bool output(snd_seq_event_t& event, MidiEndpointId destination);

    AlsaClient& client;
    int port;
    std::mutex codecMutex;
    AlsaMidiCodec codec;
    std::unique_ptr<AlsaSysExSender> sender;
};

class AlsaClient : public MidiClient
{
public:
    AlsaClient(std::shared_ptr<Shared> s, snd_seq_t* handle, MidiSetupChangedCallback changed)
        : shared(std::move(s)), seq(handle), setupChanged(std::move(changed))
    {
        // Registered before the announce port exists, so announcements about this client's own
        // ports are not taken as setup changes.
        clientId = snd_seq_client_id(seq);
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->ownClients.insert(clientId);
        }
        // NO_EXPORT keeps the announce port out of endpoint lists; only the system announce port
        // is connected to it.
        announcePort =
            snd_seq_create_simple_port(seq, "announce", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
                                       SND_SEQ_PORT_TYPE_APPLICATION);
        if (announcePort >= 0)
            snd_seq_connect_from(seq, announcePort, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
        // The reader thread starts only when the wake pipe exists; without a pipe no input events
        // are delivered.
        if (::pipe2(wakeFds, O_CLOEXEC) == 0)
            reader = std::thread([this] { readLoop(); });
    }

    ~AlsaClient() override
    {
        if (reader.joinable())
        {
            // One byte on the pipe wakes the poll, and the join comes before closing the pipe and
            // the handle the thread uses.
            const char stop = 1;
            [[maybe_unused]] auto n = ::write(wakeFds[1], &stop, 1);
            reader.join();
        }
        for (int fd : wakeFds)
            if (fd >= 0)
                ::close(fd);
        snd_seq_close(seq);
    }

    std::unique_ptr<MidiInputPort> createInputPort(const std::string& name, MidiReadCallback read) override
    {
        // SUBS_WRITE lets other clients' ports be connected to this one, which connectSource
        // relies on.
        const int port = snd_seq_create_simple_port(
            seq, name.c_str(), SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
            SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        if (port < 0)
            return nullptr;
        auto state = std::make_shared<AlsaInputPortState>();
        state->read = std::move(read);
        {
            // Registered before the port object is returned, so events reaching the port find its
            // state.
            std::lock_guard<std::mutex> lock(portsMutex);
            inputPorts[port] = state;
        }
        return std::make_unique<AlsaInputPort>(*this, port, state);
    }

    std::unique_ptr<MidiOutputPort> createOutputPort(const std::string& name) override
    {
        const int port =
            snd_seq_create_simple_port(seq, name.c_str(), SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                       SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        if (port < 0)
            return nullptr;
        return std::make_unique<AlsaOutputPort>(*this, port);
    }

    void removeInputPort(int port)
    {
        std::lock_guard<std::mutex> lock(portsMutex);
        inputPorts.erase(port);
    }

    std::shared_ptr<Shared> shared;
    snd_seq_t* seq;
    int clientId = -1;
    std::mutex outputMutex; // the handle's output side is used from several threads

private:
    void readLoop()
    {
        for (;;)
        {
            const int count = snd_seq_poll_descriptors_count(seq, POLLIN);
            // The descriptor set is rebuilt on each pass; slot 0 is the wake pipe and ALSA's
            // descriptors follow.
            std::vector<pollfd> fds((std::size_t) std::max(0, count) + 1);
            fds[0] = {wakeFds[0], POLLIN, 0};
            snd_seq_poll_descriptors(seq, fds.data() + 1, (unsigned int) count, POLLIN);
            // A signal interruption retries the poll; any other poll error ends the thread.
            if (::poll(fds.data(), fds.size(), -1) < 0)
            {
                if (errno == EINTR)
                    continue;
                return;
            }
            // A wake byte ends the loop even when events are waiting.
            if (fds[0].revents != 0)
                return;
            // Poll said readable, so the first read does not block; then take what is buffered.
            do
            {
                snd_seq_event_t* event = nullptr;
                // After the first event, the loop keeps reading only while events are already
                // buffered, then polls again.
                if (snd_seq_event_input(seq, &event) < 0 || event == nullptr)
                    break;
                handle(*event);
            } while (snd_seq_event_input_pending(seq, 0) > 0);
        }
    }

    void handle(const snd_seq_event_t& event)
    {
        // Announce events only report setup changes and are never decoded as MIDI.
        if (event.dest.port == announcePort)
        {
            bool foreign;
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                foreign = AlsaMidiService::isForeignSetupChange(event, shared->ownClients);
            }
            if (foreign && setupChanged)
                setupChanged();
            return;
        }
        std::shared_ptr<AlsaInputPortState> state;
        {
            // The state is copied out and portsMutex released before the callback, so a callback
            // that creates or destroys ports does not deadlock on it.
            std::lock_guard<std::mutex> lock(portsMutex);
            auto it = inputPorts.find(event.dest.port);
            if (it != inputPorts.end())
                state = it->second;
        }
        if (!state)
            return;
        // The port destructor clears alive under this lock, so once it has done so no later event
        // reaches the callback.
        std::lock_guard<std::recursive_mutex> guard(state->callMutex);
        if (!state->alive || !state->read)
            return;
        const auto bytes = state->codec.decode(event);
        if (!bytes.empty())
            state->read(bytes.data(), (int) bytes.size());
    }

    MidiSetupChangedCallback setupChanged;
    int announcePort = -1;
    int wakeFds[2] = {-1, -1};
    std::thread reader;
    std::mutex portsMutex;
    std::map<int, std::shared_ptr<AlsaInputPortState>> inputPorts;
};

AlsaInputPort::~AlsaInputPort()
{
    // Iterates over a copy because disconnectSource erases from connected.
    for (auto source : std::set<MidiEndpointId>(connected))
        disconnectSource(source);
    {
        // Marking the state dead before it leaves the map stops callbacks for events the reader
        // thread has already looked up.
        std::lock_guard<std::recursive_mutex> guard(state->callMutex);
        state->alive = false;
    }
    client.removeInputPort(port);
    snd_seq_delete_simple_port(client.seq, port);
}

bool AlsaInputPort::connectSource(MidiEndpointId source)
{
    // Id 0 is no endpoint; a source is recorded only when the subscription succeeds.
    if (source == 0)
        return false;
    std::lock_guard<std::mutex> lock(client.outputMutex);
    if (snd_seq_connect_from(client.seq, port, AlsaMidiService::clientOf(source),
                             AlsaMidiService::portOf(source)) < 0)
        return false;
    connected.insert(source);
    return true;
}

void AlsaInputPort::disconnectSource(MidiEndpointId source)
{
    // Sources this port did not connect are ignored.
    if (connected.erase(source) == 0)
        return;
    std::lock_guard<std::mutex> lock(client.outputMutex);
    snd_seq_disconnect_from(client.seq, port, AlsaMidiService::clientOf(source),
                            AlsaMidiService::portOf(source));
}

AlsaOutputPort::AlsaOutputPort(AlsaClient& c, int p) : client(c), port(p)
{
    // The first callback sends one chunk as a direct SysEx event that only points at the bytes;
    // the second drains the client's output under the shared output lock.
    sender = std::make_unique<AlsaSysExSender>(
        [this](MidiEndpointId destination, const std::uint8_t* bytes, int count)
        {
            snd_seq_event_t event;
            AlsaMidiCodec::makeSysEx(event, bytes, count);
            return output(event, destination);
        },
        [this]
        {
            std::lock_guard<std::mutex> lock(client.outputMutex);
            return snd_seq_drain_output(client.seq) >= 0;
        });
}

AlsaOutputPort::~AlsaOutputPort()
{
    // The sender goes first, because its callbacks use this port and its client.
    sender.reset();
    snd_seq_delete_simple_port(client.seq, port);
}

bool AlsaOutputPort::output(snd_seq_event_t& event, MidiEndpointId destination)
{
    if (destination == 0)
        return false;
    snd_seq_ev_set_source(&event, (unsigned char) port);
    snd_seq_ev_set_dest(&event, (unsigned char) AlsaMidiService::clientOf(destination),
                        (unsigned char) AlsaMidiService::portOf(destination));
    // Direct delivery bypasses any queue, so the event goes out at once with no timestamp.
    snd_seq_ev_set_direct(&event);
    std::lock_guard<std::mutex> lock(client.outputMutex);
    return snd_seq_event_output_direct(client.seq, &event) >= 0;
}

bool AlsaOutputPort::send(MidiEndpointId destination, const std::uint8_t* bytes, int count)
{
    snd_seq_event_t event;
    {
        // The codec is used from any sending thread, so encoding is serialized; a message that is
        // not exactly one short message is refused before output.
        std::lock_guard<std::mutex> lock(codecMutex);
        if (!codec.encodeShort(bytes, count, event))
            return false;
    }
    return output(event, destination);
}

bool AlsaOutputPort::sendSysEx(MidiEndpointId destination, std::vector<std::uint8_t> bytes,
                               MidiSendCompletion completion)
{
    if (destination == 0 || bytes.empty())
        return false;
    // The speed is read at enqueue time, so a later speed change affects only later messages; true
    // means queued, and completion reports the outcome.
    sender->enqueue(destination, std::move(bytes), client.shared->speedOf(destination),
                    std::move(completion));
    return true;
}

// Discards library error messages while the sequencer is opened.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

snd_seq_t* openSequencer(const std::string& name)
{
    snd_seq_t* seq = nullptr;
    // A missing sequencer is an expected answer here, not something for the
    // library to print; the service choice says what happened in one line.
    snd_lib_error_set_handler(quietAlsaError);
    const int opened = snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, 0);
    snd_lib_error_set_handler(nullptr);
    if (opened < 0)
        return nullptr;
    snd_seq_set_client_name(seq, name.c_str());
    return seq;
}
} // namespace

std::unique_ptr<AlsaMidiService> AlsaMidiService::open()
{
    auto shared = std::make_shared<Shared>();
    shared->seq = openSequencer("VEXLO TESSARY Editor");
    if (shared->seq == nullptr)
        return nullptr;
    // The listing handle's own id is registered so it is left out of endpoint lists.
    shared->ownClients.insert(snd_seq_client_id(shared->seq));
    return std::unique_ptr<AlsaMidiService>(new AlsaMidiService(std::move(shared)));
}

AlsaMidiService::AlsaMidiService(std::shared_ptr<Shared> s) : shared(std::move(s)) {}

AlsaMidiService::~AlsaMidiService() = default;

std::unique_ptr<MidiClient> AlsaMidiService::createClient(const std::string& name,
                                                          MidiSetupChangedCallback setupChanged)
{
    // Each client gets its own sequencer handle, with its own client id and event input.
    auto* seq = openSequencer(name);
    if (seq == nullptr)
        return nullptr;
    return std::make_unique<AlsaClient>(shared, seq, std::move(setupChanged));
}

std::vector<MidiEndpointId> AlsaMidiService::listEndpoints(bool sources)
{
    std::vector<MidiEndpointId> result;
    std::lock_guard<std::mutex> lock(shared->mutex);
    snd_seq_client_info_t* clientInfo;
    snd_seq_port_info_t* portInfo;
    snd_seq_client_info_alloca(&clientInfo);
    snd_seq_port_info_alloca(&portInfo);
    // -1 starts the query before the first client; each call advances to the next one.
    snd_seq_client_info_set_client(clientInfo, -1);
    while (snd_seq_query_next_client(shared->seq, clientInfo) >= 0)
    {
        const int client = snd_seq_client_info_get_client(clientInfo);
        // The system client and this process's clients are skipped, so only foreign ports are
        // offered.
        if (client == SND_SEQ_CLIENT_SYSTEM || shared->ownClients.count(client) != 0)
            continue;
        snd_seq_port_info_set_client(portInfo, client);
        snd_seq_port_info_set_port(portInfo, -1);
        while (snd_seq_query_next_port(shared->seq, portInfo) >= 0)
        {
            if (isListedEndpoint(snd_seq_port_info_get_capability(portInfo), sources))
                result.push_back(makeEndpointId(client, snd_seq_port_info_get_port(portInfo)));
        }
    }
    return result;
}

bool AlsaMidiService::isListedEndpoint(unsigned int capabilities, bool source)
{
    // A source needs READ and SUBS_READ; a port with READ alone is not listed, and neither is any
    // port marked NO_EXPORT.
    const unsigned int wanted = source ? (SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ)
                                       : (SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE);
    return (capabilities & wanted) == wanted && (capabilities & SND_SEQ_PORT_CAP_NO_EXPORT) == 0;
}

bool AlsaMidiService::isForeignSetupChange(const snd_seq_event& event, const std::set<int>& ownClients)
{
    switch (event.type)
    {
    case SND_SEQ_EVENT_CLIENT_START:
    case SND_SEQ_EVENT_CLIENT_EXIT:
    case SND_SEQ_EVENT_CLIENT_CHANGE:
    case SND_SEQ_EVENT_PORT_START:
    case SND_SEQ_EVENT_PORT_EXIT:
    case SND_SEQ_EVENT_PORT_CHANGE:
        // Both client and port events carry their client in addr.client; changes by this process's
        // clients are not reported.
        return ownClients.count(event.data.addr.client) == 0;
    default:
        return false;
    }
}

int AlsaMidiService::getNumberOfSources()
{
    return (int) listEndpoints(true).size();
}

int AlsaMidiService::getNumberOfDestinations()
{
    return (int) listEndpoints(false).size();
}

MidiEndpointId AlsaMidiService::getSource(int index)
{
    const auto list = listEndpoints(true);
    // The list is built again for each call, so an index holds only while the setup stays
    // unchanged; an index out of range gives 0.
    return index >= 0 && index < (int) list.size() ? list[(std::size_t) index] : 0;
}

MidiEndpointId AlsaMidiService::getDestination(int index)
{
    const auto list = listEndpoints(false);
    return index >= 0 && index < (int) list.size() ? list[(std::size_t) index] : 0;
}

MidiEndpointNames AlsaMidiService::getEndpointNames(MidiEndpointId endpoint)
{
    MidiEndpointNames names;
    if (endpoint == 0)
        return names;
    std::lock_guard<std::mutex> lock(shared->mutex);
    snd_seq_client_info_t* clientInfo;
    snd_seq_port_info_t* portInfo;
    snd_seq_client_info_alloca(&clientInfo);
    snd_seq_port_info_alloca(&portInfo);
    // Each name is filled only when its lookup succeeds, and is otherwise left empty.
    if (snd_seq_get_any_client_info(shared->seq, clientOf(endpoint), clientInfo) >= 0)
        names.deviceName = snd_seq_client_info_get_name(clientInfo);
    if (snd_seq_get_any_port_info(shared->seq, clientOf(endpoint), portOf(endpoint), portInfo) >= 0)
        names.endpointName = snd_seq_port_info_get_name(portInfo);
    return names;
}

void AlsaMidiService::setMaxSysExSpeed(MidiEndpointId destination, int bitsPerSecond)
{
    // Zero or a negative speed is ignored, so the earlier speed or the default stays.
    if (bitsPerSecond <= 0)
        return;
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->sysExSpeeds[destination] = bitsPerSecond;
}
} // namespace tessary_editor::platform
