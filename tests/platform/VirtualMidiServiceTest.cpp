/*
 * Exercises the in-process virtual MIDI service through its public calls: endpoints made with
 * addSource and addDestination, clients with input and output ports, and flush, which each test
 * calls before it checks what the callbacks received. Delayed sends are checked twice, once before
 * their delay has passed and once after. PacketLog collects each packet's bytes under a mutex
 * because a callback may run on a thread other than the test's. The last test checks how
 * MidiService::create picks a backend from the TESSARY_MIDI environment variable and from whether
 * the ALSA sequencer device can be opened.
 */
#include "platform/VirtualMidiService.h"
#include "platform/MidiService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

using tessary_editor::platform::MidiService;
using tessary_editor::platform::VirtualMidiService;
using Bytes = std::vector<std::uint8_t>;

namespace
{
// Keeps each delivered packet as its own byte vector, so tests can check where packets were cut as
// well as what they hold.
struct PacketLog
{
    std::mutex mutex;
    std::vector<Bytes> packets;

    void add(const std::uint8_t* bytes, int count)
    {
        std::lock_guard<std::mutex> lock(mutex);
        packets.emplace_back(bytes, bytes + count);
    }
    // Returns a copy taken under the lock, so the caller can inspect it while more packets may
    // still arrive.
    std::vector<Bytes> get()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return packets;
    }
};
} // namespace

TEST(VirtualMidiService, ListsEndpointsInRegistrationOrderWithTheirNames)
{
    VirtualMidiService service;
    auto a = service.addSource("Dev A", "OUT");
    auto b = service.addDestination("Dev A", "IN", nullptr);
    // An empty endpoint name is accepted and read back as empty.
    auto c = service.addSource("Dev B", "");
    EXPECT_EQ(service.getNumberOfSources(), 2);
    EXPECT_EQ(service.getNumberOfDestinations(), 1);
    EXPECT_EQ(service.getSource(0), a->getId());
    EXPECT_EQ(service.getSource(1), c->getId());
    // Indices outside 0 to count minus 1, here 2 and -1, give id 0 rather than failing.
    EXPECT_EQ(service.getSource(2), 0u);
    EXPECT_EQ(service.getSource(-1), 0u);
    EXPECT_EQ(service.getDestination(0), b->getId());
    EXPECT_EQ(service.getEndpointNames(c->getId()).deviceName, "Dev B");
    EXPECT_EQ(service.getEndpointNames(c->getId()).endpointName, "");
    // Dropping the returned handle unregisters the endpoint, and the remaining source moves up to
    // index 0.
    a.reset();
    EXPECT_EQ(service.getNumberOfSources(), 1);
    EXPECT_EQ(service.getEndpointNames(service.getSource(0)).deviceName, "Dev B");
}

TEST(VirtualMidiService, SplitsIntoPacketsOfAnySizeAndKeepsOrderWithDelays)
{
    VirtualMidiService service;
    auto source = service.addSource("Dev", "OUT");
    auto client = service.createClient("test", nullptr);
    PacketLog log;
    // The port's callback only starts to see the source's packets once connectSource succeeds.
    auto port = client->createInputPort("in", [&](auto* bytes, int n) { log.add(bytes, n); });
    ASSERT_TRUE(port->connectSource(source->getId()));

    const Bytes message = {0xF0, 0x01, 0x02, 0x03, 0x04, 0xF7};
    for (int size = 1; size <= 7; ++size)
    {
        // The second argument caps the packet size, so the 6-byte message is cut into chunks of at
        // most size bytes.
        source->send(message, size);
        service.flush();
        const auto packets = log.get();
        // Ceiling division: for size 4 the 6 bytes make (6 + 3) / 4 = 2 packets; for size 6 or 7
        // they make one.
        const std::size_t expected = (message.size() + (std::size_t) size - 1) / (std::size_t) size;
        ASSERT_EQ(packets.size(), expected) << size;
        Bytes joined;
        for (auto& p : packets)
        {
            EXPECT_LE(p.size(), (std::size_t) size);
            joined.insert(joined.end(), p.begin(), p.end());
        }
        EXPECT_EQ(joined, message);
        // Emptied between sizes so each round counts only its own packets.
        log.packets.clear();
    }

    // A later packet sent without delay overtakes a delayed one.
    source->send(Bytes{0x90, 0x01, 0x01}, 0, 80);
    source->send(Bytes{0x90, 0x02, 0x02});
    service.flush();
    // After the first flush only the undelayed packet has arrived; the one sent with an 80 ms
    // delay is still held.
    EXPECT_EQ(log.get(), (std::vector<Bytes>{{0x90, 0x02, 0x02}}));
    // Sleeping 120 ms, longer than the 80 ms delay, lets the next flush release the held packet.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    service.flush();
    EXPECT_EQ(log.get().size(), 2u);
}

TEST(VirtualMidiService, DisconnectedPortsAndRemovedSourcesGetNothingMore)
{
    VirtualMidiService service;
    auto source = service.addSource("Dev", "OUT");
    auto client = service.createClient("test", nullptr);
    PacketLog log;
    auto port = client->createInputPort("in", [&](auto* bytes, int n) { log.add(bytes, n); });
    ASSERT_TRUE(port->connectSource(source->getId()));
    // An id that names no registered source is refused.
    EXPECT_FALSE(port->connectSource(12345));

    source->send(Bytes{0xF8});
    service.flush();
    // After the disconnect the second 0xF8 is still sent but not delivered, so the count stays at
    // 1.
    port->disconnectSource(source->getId());
    source->send(Bytes{0xF8});
    service.flush();
    EXPECT_EQ(log.get().size(), 1u);

    // Packets still queued when their source vanishes are dropped.
    ASSERT_TRUE(port->connectSource(source->getId()));
    // The packet is held for 50 ms, and the source is destroyed before that; the 80 ms sleep makes
    // sure the delay has passed before the flush.
    source->send(Bytes{0xFA}, 0, 50);
    source.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    service.flush();
    EXPECT_EQ(log.get().size(), 1u);
}

TEST(VirtualMidiService, SendsReachDestinationsAndSysExCompletesAfterDelivery)
{
    VirtualMidiService service;
    PacketLog received;
    auto destination =
        service.addDestination("Dev", "IN", [&](auto* bytes, int n) { received.add(bytes, n); });
    auto client = service.createClient("test", nullptr);
    auto port = client->createOutputPort("out");

    // Accepted because the id names a live destination; the destination's callback sees the bytes
    // by the time flush returns.
    EXPECT_TRUE(port->send(destination->getId(), Bytes{0x90, 0x3C, 0x7F}.data(), 3));
    std::atomic<int> completions{0};
    std::atomic<bool> sentFlag{false};
    // The completion callback runs only after the SysEx reached the destination, so the log
    // already holds both the note and the SysEx when it checks.
    EXPECT_TRUE(port->sendSysEx(destination->getId(), Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7},
                                [&](bool sent)
                                {
                                    EXPECT_EQ(received.get().size(), 2u); // delivered before it is reported
                                    sentFlag = sent;
                                    ++completions;
                                }));
    service.flush();
    EXPECT_EQ(completions.load(), 1);
    EXPECT_TRUE(sentFlag);
    EXPECT_EQ(received.get()[1], (Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));

    // Nothing goes to an endpoint that is not a destination.
    auto source = service.addSource("Dev", "OUT");
    // A source id is not a destination, so both kinds of send refuse it.
    EXPECT_FALSE(port->send(source->getId(), Bytes{0xF8}.data(), 1));
    EXPECT_FALSE(port->sendSysEx(source->getId(), Bytes{0xF0, 0xF7}, nullptr));
    const auto id = destination->getId();
    destination.reset();
    // The id of a destination that has been dropped is refused as well.
    EXPECT_FALSE(port->send(id, Bytes{0xF8}.data(), 1));
}

TEST(VirtualMidiService, AnnouncesEndpointsComingAndGoing)
{
    VirtualMidiService service;
    std::atomic<int> changes{0};
    // The client's callback counts endpoint changes: two additions give 2 after the flush, and one
    // removal gives 3.
    auto client = service.createClient("test", [&] { ++changes; });
    auto source = service.addSource("Dev", "OUT");
    auto destination = service.addDestination("Dev", "IN", nullptr);
    service.flush();
    EXPECT_EQ(changes.load(), 2);
    source.reset();
    service.flush();
    EXPECT_EQ(changes.load(), 3);
    // Once the client is gone its callback is not called again, so removing the destination leaves
    // the count at 3.
    client.reset();
    destination.reset();
    service.flush();
    EXPECT_EQ(changes.load(), 3);
}

// Closing a port from inside its own callback must neither deadlock nor
// pull the running callback from under itself.
TEST(VirtualMidiService, AnOwnerMayGoAwayFromItsOwnCallback)
{
    VirtualMidiService service;
    std::unique_ptr<VirtualMidiService::Endpoint> destination;
    std::atomic<int> calls{0};
    destination = service.addDestination("Dev", "IN",
                                         [&](auto*, int)
                                         {
                                             ++calls;
                                             // Destroying the endpoint from inside its own
                                             // callback means the second queued 0xF8 is never
                                             // delivered, so calls stays 1.
                                             destination.reset();
                                         });
    auto client = service.createClient("test", nullptr);
    auto port = client->createOutputPort("out");
    const auto id = destination->getId();
    port->send(id, Bytes{0xF8}.data(), 1);
    port->send(id, Bytes{0xF8}.data(), 1);
    service.flush();
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(service.getNumberOfDestinations(), 0);
}

// Packets still queued when the service goes hold on to its core; they must
// not keep it, and everything queued with them, alive after the service.
TEST(VirtualMidiService, WhatIsStillQueuedGoesWithTheService)
{
    // The weak pointer expires only if every copy of the shared int is gone, including the one
    // captured by the posted task.
    auto queued = std::make_shared<int>(0);
    std::weak_ptr<int> stillQueued = queued;
    {
        VirtualMidiService service;
        auto source = service.addSource("Dev", "OUT");
        // Delays of 600000 ms keep both the packet and the task queued when the service is
        // destroyed.
        source->send(Bytes{0xF8}, 0, 600000);
        service.post([queued] {}, 600000);
        // From here only the posted lambda's copy keeps the int alive.
        queued.reset();
    }
    EXPECT_TRUE(stillQueued.expired());
}

TEST(MidiServiceChoice, TheEnvironmentForcesOneAndFallsBackToVirtual)
{
    // Whether the sequencer device can be read and written decides which result the forced and
    // default choices must give.
    const bool haveSequencer = access("/dev/snd/seq", R_OK | W_OK) == 0;

    setenv("TESSARY_MIDI", "virtual", 1);
    testing::internal::CaptureStderr();
    auto forcedVirtual = MidiService::create();
    auto line = testing::internal::GetCapturedStderr();
    ASSERT_NE(forcedVirtual, nullptr);
    EXPECT_EQ(forcedVirtual->getDescription(), "virtual");
    // The chosen service is announced as one line on stderr.
    EXPECT_EQ(line, "MIDI service: virtual\n");

    setenv("TESSARY_MIDI", "alsa", 1);
    testing::internal::CaptureStderr();
    auto forcedAlsa = MidiService::create();
    testing::internal::GetCapturedStderr();
    if (haveSequencer)
        EXPECT_EQ(forcedAlsa->getDescription(), "ALSA sequencer");
    else
        EXPECT_EQ(forcedAlsa, nullptr); // start-up then fails with its alert

    unsetenv("TESSARY_MIDI");
    testing::internal::CaptureStderr();
    auto chosen = MidiService::create();
    line = testing::internal::GetCapturedStderr();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->getDescription(), haveSequencer ? "ALSA sequencer" : "virtual");
    // Whichever backend is chosen, exactly one line is printed.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
}
