/*
 * Runs an in-process MIDI service on one worker thread. A Core holds the endpoint list, weak lists
 * of client and input-port states, and a task queue ordered by time that runLoop drains. A send
 * posts delivery tasks to that queue. Each delivery collects its targets under the core mutex,
 * then calls each target under the target's own recursive mutex after checking alive. This way a
 * closed port, client or destination gets no further calls. Endpoints, clients and ports share the
 * Core through shared_ptr.
 */
#include "platform/VirtualMidiService.h"

#include "platform/VirtualMidiSocketServer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <queue>
#include <set>
#include <thread>

namespace tessary_editor::platform
{
namespace
{
using Clock = std::chrono::steady_clock;

// Each callback target has its own lock, held while its callback runs, so
// that closing it waits for a running delivery and none starts afterwards.
// It is recursive because a callback may close its own port.
struct CallTarget
{
    std::recursive_mutex callMutex;
    // Cleared under callMutex when the target closes; every delivery checks it under the same
    // lock.
    bool alive = true;
};

struct InputPortState : CallTarget
{
    MidiReadCallback read;
    // The source ids this port listens to; guarded by callMutex, not by the core mutex.
    std::set<MidiEndpointId> sources;
};

struct ClientState : CallTarget
{
    MidiSetupChangedCallback setupChanged;
};

struct DestinationState : CallTarget
{
    VirtualMidiService::DestinationCallback receive;
};

struct EndpointRecord
{
    MidiEndpointId id = 0;
    bool source = false;
    MidiEndpointNames names;
    // Null for a source; for a destination it is shared with queued deliveries, which may outlive
    // the record.
    std::shared_ptr<DestinationState> destination;
};

struct Task
{
    Clock::time_point due;
    // Breaks ties on due time, so tasks posted for the same moment run in the order they were
    // posted.
    std::uint64_t sequence = 0;
    std::function<void()> run;
};

struct LaterFirst
{
    bool operator()(const Task& a, const Task& b) const
    {
        // The comparison is inverted because priority_queue puts the greatest first, so the
        // earliest due task, and on ties the lowest sequence, is on top.
        if (a.due != b.due)
            return a.due > b.due;
        return a.sequence > b.sequence;
    }
};
} // namespace

struct VirtualMidiService::Core : std::enable_shared_from_this<Core>
{
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<EndpointRecord> endpoints;
    std::vector<std::weak_ptr<InputPortState>> inputPorts;
    std::vector<std::weak_ptr<ClientState>> clients;
    std::priority_queue<Task, std::vector<Task>, LaterFirst> tasks;
    std::uint64_t nextSequence = 0;
    // Ids start at 1 because getSource and getDestination return 0 for none.
    MidiEndpointId nextEndpointId = 1;
    bool stopping = false;
    std::thread thread;

    void start()
    {
        // The thread uses the raw Core pointer; the service destructor calls stop, which joins the
        // thread before the Core can go.
        thread = std::thread([this] { runLoop(); });
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // A task that is already running finishes first; join waits for it, and runLoop checks
        // stopping before taking the next task.
        if (thread.joinable())
            thread.join();
        // What is still queued will never run, and its tasks hold the core:
        // kept, they would keep it alive for good. Dropped outside the lock,
        // as what they hold may take it when it goes.
        decltype(tasks) pending;
        {
            std::lock_guard<std::mutex> lock(mutex);
            pending.swap(tasks);
        }
    }

    void runLoop()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;)
        {
            if (stopping)
                return;
            if (tasks.empty())
            {
                // Every post notifies, so an empty queue sleeps until a task arrives or stop is
                // called.
                wake.wait(lock);
                continue;
            }
            const auto due = tasks.top().due;
            if (Clock::now() < due)
            {
                // A post may bring a task due sooner, so after each wakeup the loop looks at the
                // top again.
                wake.wait_until(lock, due);
                continue;
            }
            // Copied rather than moved, because priority_queue only gives const access to top.
            auto task = tasks.top();
            tasks.pop();
            // Tasks run without the core mutex, so they may take it, post further tasks, or add
            // and remove endpoints.
            lock.unlock();
            task.run();
            lock.lock();
        }
    }

    void postLocked(std::function<void()> run, int delayMs)
    {
        // Negative delays count as 0; the caller holds mutex and must notify wake after releasing
        // it.
        tasks.push(Task{Clock::now() + std::chrono::milliseconds(std::max(0, delayMs)), nextSequence++,
                        std::move(run)});
    }

    void post(std::function<void()> run, int delayMs)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            postLocked(std::move(run), delayMs);
        }
        wake.notify_all();
    }

    const EndpointRecord* findLocked(MidiEndpointId id) const
    {
        for (auto& e : endpoints)
            if (e.id == id)
                return &e;
        return nullptr;
    }

    void announceSetupChangeLocked()
    {
        // Client states are gathered now, under the lock; a client created after this point does
        // not get this announcement.
        std::vector<std::shared_ptr<ClientState>> targets;
        for (auto& weak : clients)
            if (auto c = weak.lock())
                targets.push_back(c);
        postLocked(
            [targets]
            {
                for (auto& c : targets)
                {
                    // Each client is called under its own call lock, so a client destroyed in the
                    // meantime is skipped through alive.
                    std::lock_guard<std::recursive_mutex> guard(c->callMutex);
                    if (c->alive && c->setupChanged)
                        c->setupChanged();
                }
            },
            0);
    }

    MidiEndpointId addEndpoint(bool source, MidiEndpointNames names,
                               std::shared_ptr<DestinationState> destination)
    {
        MidiEndpointId id;
        {
            std::lock_guard<std::mutex> lock(mutex);
            id = nextEndpointId++;
            endpoints.push_back(EndpointRecord{id, source, std::move(names), std::move(destination)});
            // Both adding and removing an endpoint queue the announcement as a task, so
            // setupChanged runs on the service thread.
            announceSetupChangeLocked();
        }
        wake.notify_all();
        return id;
    }

    void removeEndpoint(MidiEndpointId id)
    {
        std::shared_ptr<DestinationState> destination;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // An unknown id returns before anything is announced.
            auto it = std::find_if(endpoints.begin(), endpoints.end(), [id](auto& e) { return e.id == id; });
            if (it == endpoints.end())
                return;
            destination = it->destination;
            endpoints.erase(it);
            announceSetupChangeLocked();
        }
        wake.notify_all();
        // alive is cleared only after erasing. A delivery already past findLocked then waits on
        // callMutex and finds alive false. The recursive lock lets this run from inside the
        // destination's own callback.
        if (destination)
        {
            std::lock_guard<std::recursive_mutex> guard(destination->callMutex);
            // The callback itself stays: it may be the one running (an owner that vanishes from it).
            destination->alive = false;
        }
    }

    // Runs on the service thread: hands one packet of a source to every
    // input port connected to it, if the source still exists.
    void deliverFromSource(MidiEndpointId source, const std::vector<std::uint8_t>& packet)
    {
        std::vector<std::shared_ptr<InputPortState>> ports;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // A source removed after its packets were queued delivers nothing.
            if (findLocked(source) == nullptr)
                return;
            for (auto& weak : inputPorts)
                if (auto p = weak.lock())
                    ports.push_back(p);
        }
        for (auto& p : ports)
        {
            std::lock_guard<std::recursive_mutex> guard(p->callMutex);
            // The connection is checked per port under its call lock, so disconnectSource takes
            // effect from the next packet.
            if (p->alive && p->read && p->sources.count(source) != 0)
                p->read(packet.data(), (int) packet.size());
        }
    }

    // Runs on the service thread: hands one packet to a destination's owner.
    bool deliverToDestination(MidiEndpointId destination, const std::vector<std::uint8_t>& packet)
    {
        std::shared_ptr<DestinationState> target;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto* e = findLocked(destination);
            // Returns false for a source id or a removed destination; sendSysEx passes that result
            // to its completion.
            if (e == nullptr || e->source)
                return false;
            target = e->destination;
        }
        if (!target)
            return false;
        std::lock_guard<std::recursive_mutex> guard(target->callMutex);
        if (!target->alive)
            return false;
        if (target->receive)
            target->receive(packet.data(), (int) packet.size());
        return true;
    }

    // The sender checks this before posting, and delivery checks it again, since the destination
    // may be removed in between.
    bool isDestination(MidiEndpointId id)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto* e = findLocked(id);
        return e != nullptr && !e->source;
    }
};

namespace
{
using Core = VirtualMidiService::Core;

class VirtualInputPort : public MidiInputPort
{
public:
    VirtualInputPort(std::shared_ptr<Core> c, MidiReadCallback read) : core(std::move(c))
    {
        state = std::make_shared<InputPortState>();
        state->read = std::move(read);
        std::lock_guard<std::mutex> lock(core->mutex);
        // Registered under the core mutex because deliveries copy inputPorts under that mutex.
        core->inputPorts.push_back(state);
    }

    ~VirtualInputPort() override
    {
        {
            std::lock_guard<std::recursive_mutex> guard(state->callMutex);
            state->alive = false;
            // Cleared under the call lock, so a delivery that already holds this port's state
            // finds it dead.
            state->sources.clear();
        }
        std::lock_guard<std::mutex> lock(core->mutex);
        auto& ports = core->inputPorts;
        ports.erase(std::remove_if(ports.begin(), ports.end(),
                                   [this](auto& w) { return w.expired() || w.lock() == state; }),
                    ports.end());
    }

    bool connectSource(MidiEndpointId source) override
    {
        {
            std::lock_guard<std::mutex> lock(core->mutex);
            auto* e = core->findLocked(source);
            // Only an existing source can be connected; a destination id or an unknown id returns
            // false.
            if (e == nullptr || !e->source)
                return false;
        }
        std::lock_guard<std::recursive_mutex> guard(state->callMutex);
        state->sources.insert(source);
        return true;
    }

    void disconnectSource(MidiEndpointId source) override
    {
        std::lock_guard<std::recursive_mutex> guard(state->callMutex);
        state->sources.erase(source);
    }

private:
    std::shared_ptr<Core> core;
    std::shared_ptr<InputPortState> state;
};

class VirtualOutputPort : public MidiOutputPort
{
public:
    explicit VirtualOutputPort(std::shared_ptr<Core> c) : core(std::move(c)) {}

    ~VirtualOutputPort() override
    {
        // owner is only used by sendSysEx completions; clearing alive stops any completion that
        // has not run yet.
        std::lock_guard<std::recursive_mutex> guard(owner->callMutex);
        owner->alive = false;
    }

    bool send(MidiEndpointId destination, const std::uint8_t* bytes, int count) override
    {
        if (bytes == nullptr || count <= 0 || !core->isDestination(destination))
            return false;
        // The bytes are copied now, so the caller may reuse its buffer at once.
        std::vector<std::uint8_t> packet(bytes, bytes + count);
        // The task holds its own Core reference, so it stays valid even when the port is destroyed
        // first.
        auto c = core;
        core->post([c, destination, packet] { c->deliverToDestination(destination, packet); }, 0);
        return true;
    }

    bool sendSysEx(MidiEndpointId destination, std::vector<std::uint8_t> bytes,
                   MidiSendCompletion completion) override
    {
        if (bytes.empty() || !core->isDestination(destination))
            return false;
        auto c = core;
        auto o = owner;
        core->post(
            [c, o, destination, packet = std::move(bytes), done = std::move(completion)]
            {
                const bool sent = c->deliverToDestination(destination, packet);
                // The port may be gone by now; its completion then has no one to tell.
                std::lock_guard<std::recursive_mutex> guard(o->callMutex);
                if (o->alive && done)
                    done(sent);
            },
            0);
        return true;
    }

private:
    std::shared_ptr<Core> core;
    // A shared CallTarget lets queued completion tasks check alive after the port itself is gone.
    std::shared_ptr<CallTarget> owner = std::make_shared<CallTarget>();
};

class VirtualClient : public MidiClient
{
public:
    VirtualClient(std::shared_ptr<Core> c, MidiSetupChangedCallback setupChanged) : core(std::move(c))
    {
        state = std::make_shared<ClientState>();
        state->setupChanged = std::move(setupChanged);
        std::lock_guard<std::mutex> lock(core->mutex);
        core->clients.push_back(state);
    }

    ~VirtualClient() override
    {
        {
            std::lock_guard<std::recursive_mutex> guard(state->callMutex);
            state->alive = false;
        }
        std::lock_guard<std::mutex> lock(core->mutex);
        auto& list = core->clients;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](auto& w) { return w.expired() || w.lock() == state; }),
                   list.end());
    }

    std::unique_ptr<MidiInputPort> createInputPort(const std::string&, MidiReadCallback read) override
    {
        return std::make_unique<VirtualInputPort>(core, std::move(read));
    }

    std::unique_ptr<MidiOutputPort> createOutputPort(const std::string&) override
    {
        return std::make_unique<VirtualOutputPort>(core);
    }

private:
    std::shared_ptr<Core> core;
    std::shared_ptr<ClientState> state;
};
} // namespace

VirtualMidiService::Endpoint::Endpoint(std::shared_ptr<Core> c, MidiEndpointId i, bool s)
    : core(std::move(c)), id(i), source(s)
{
}

VirtualMidiService::Endpoint::~Endpoint()
{
    // An id that is already gone makes removeEndpoint return early.
    core->removeEndpoint(id);
}

bool VirtualMidiService::Endpoint::send(const std::uint8_t* bytes, int count, int packetSize, int delayMs)
{
    if (!source || bytes == nullptr || count <= 0)
        return false;
    // Example: 10 bytes with packetSize 4 post packets of 4, 4 and 2 bytes, all with the same
    // delay.
    if (packetSize <= 0)
        packetSize = count;
    auto c = core;
    const auto from = id;
    {
        // All packets are queued under one lock with consecutive sequence numbers, so packets due
        // at the same moment keep their order.
        std::lock_guard<std::mutex> lock(core->mutex);
        for (int offset = 0; offset < count; offset += packetSize)
        {
            const int n = std::min(packetSize, count - offset);
            std::vector<std::uint8_t> packet(bytes + offset, bytes + offset + n);
            core->postLocked([c, from, packet] { c->deliverFromSource(from, packet); }, delayMs);
        }
    }
    core->wake.notify_all();
    return true;
}

VirtualMidiService::VirtualMidiService() : core(std::make_shared<Core>())
{
    core->start();
}

VirtualMidiService::~VirtualMidiService()
{
    // The socket server goes first because it uses this service; stop then joins the thread and
    // drops the queued tasks.
    socketServer.reset();
    core->stop();
}

std::unique_ptr<VirtualMidiService::Endpoint> VirtualMidiService::addSource(const std::string& deviceName,
                                                                            const std::string& endpointName)
{
    const auto id = core->addEndpoint(true, MidiEndpointNames{deviceName, endpointName}, nullptr);
    return std::unique_ptr<Endpoint>(new Endpoint(core, id, true));
}

std::unique_ptr<VirtualMidiService::Endpoint>
VirtualMidiService::addDestination(const std::string& deviceName, const std::string& endpointName,
                                   DestinationCallback receive)
{
    auto state = std::make_shared<DestinationState>();
    state->receive = std::move(receive);
    const auto id = core->addEndpoint(false, MidiEndpointNames{deviceName, endpointName}, state);
    return std::unique_ptr<Endpoint>(new Endpoint(core, id, false));
}

void VirtualMidiService::post(std::function<void()> task, int delayMs)
{
    core->post(std::move(task), delayMs);
}

void VirtualMidiService::flush()
{
    // On the service thread itself it returns at once, since waiting there would never end.
    if (std::this_thread::get_id() == core->thread.get_id())
        return;
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    // The task captures locals by reference, which stays valid because this call waits until the
    // task has run. It returns once every task posted earlier and due no later than this one has
    // run.
    core->post(
        [&]
        {
            std::lock_guard<std::mutex> lock(m);
            done = true;
            cv.notify_all();
        },
        0);
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return done; });
}

bool VirtualMidiService::listenOnSocket(const std::string& path, std::string& error)
{
    auto server = std::make_unique<VirtualMidiSocketServer>(*this);
    if (!server->listen(path, error))
        return false;
    // The server is kept only when listen succeeds; a later success replaces and destroys the
    // earlier server.
    socketServer = std::move(server);
    return true;
}

std::unique_ptr<MidiClient> VirtualMidiService::createClient(const std::string&,
                                                             MidiSetupChangedCallback setupChanged)
{
    return std::make_unique<VirtualClient>(core, std::move(setupChanged));
}

int VirtualMidiService::getNumberOfSources()
{
    std::lock_guard<std::mutex> lock(core->mutex);
    return (int) std::count_if(core->endpoints.begin(), core->endpoints.end(),
                               [](auto& e) { return e.source; });
}

int VirtualMidiService::getNumberOfDestinations()
{
    std::lock_guard<std::mutex> lock(core->mutex);
    return (int) std::count_if(core->endpoints.begin(), core->endpoints.end(),
                               [](auto& e) { return !e.source; });
}

MidiEndpointId VirtualMidiService::getSource(int index)
{
    std::lock_guard<std::mutex> lock(core->mutex);
    // index counts only sources, in list order; example: endpoints destination 1, source 2, source
    // 3 give getSource(1) = 3.
    for (auto& e : core->endpoints)
        if (e.source && index-- == 0)
            return e.id;
    return 0;
}

MidiEndpointId VirtualMidiService::getDestination(int index)
{
    std::lock_guard<std::mutex> lock(core->mutex);
    for (auto& e : core->endpoints)
        if (!e.source && index-- == 0)
            return e.id;
    return 0;
}

MidiEndpointNames VirtualMidiService::getEndpointNames(MidiEndpointId endpoint)
{
    std::lock_guard<std::mutex> lock(core->mutex);
    if (auto* e = core->findLocked(endpoint))
        return e->names;
    // An unknown id gives empty names.
    return {};
}
} // namespace tessary_editor::platform
