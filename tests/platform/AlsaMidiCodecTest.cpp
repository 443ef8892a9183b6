/*
 * Tests the ALSA layer in three parts. AlsaMidiCodec turns one short message into a
 * snd_seq_event_t and back, and turns SysEx events into their bytes. AlsaSysExSender plans a long
 * SysEx as chunks of at most 256 bytes, each timed by the baud rate. It sends them in order
 * through a write function and a drain function, then reports the outcome to a per-message
 * callback. AlsaMidiService's static helpers decide which ports are listed and which announcements
 * count as setup changes, and they pack a client and port into an endpoint id. The sender tests
 * guard what the callbacks record with mutexes and atomics, and poll with waitUntil until
 * completion arrives.
 */
#include "platform/AlsaMidiCodec.h"
#include "platform/AlsaMidiService.h"
#include "platform/AlsaSysExSender.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using tessary_editor::platform::AlsaMidiCodec;
using tessary_editor::platform::AlsaSysExSender;
using Bytes = std::vector<std::uint8_t>;

// Every short message the client sends goes out as one event and comes back
// as the same bytes, status byte included (no running status on the way in).
TEST(AlsaMidiCodec, ShortMessagesRoundTrip)
{
    // The list holds messages of one, two and three bytes, and each must become exactly one event
    // whose decode gives the same bytes back.
    const std::vector<Bytes> messages = {
        {0x90, 0x3C, 0x7F},
        {0x80, 0x3C, 0x00},
        {0x90, 0x3C, 0x00},
        {0xB5, 0x07, 0x64},
        {0xC0, 0x05},
        {0xD3, 0x40},
        {0xE0, 0x00, 0x40},
        {0xA1, 0x3C, 0x22},
        {0xF8},
        {0xFE},
        {0xFA},
        {0xF2, 0x10, 0x02},
        {0xF3, 0x04},
    };
    // One codec serves every message, so any state it kept between calls would show up as a wrong
    // decode of a later message.
    AlsaMidiCodec codec;
    for (const auto& m : messages)
    {
        // The event is left uninitialised, so encodeShort must itself fill every field that decode
        // later reads.
        snd_seq_event_t event;
        // ASSERT stops at the first refused message, and the streamed first byte names which one
        // failed.
        ASSERT_TRUE(codec.encodeShort(m.data(), (int) m.size(), event)) << (int) m[0];
        EXPECT_EQ(codec.decode(event), m) << (int) m[0];
    }
    // Two note-ons on one channel still decode with their own status byte each.
    snd_seq_event_t first, second;
    // The temporary Bytes lives until the end of the full expression, so its data() pointer stays
    // valid for the whole call.
    ASSERT_TRUE(codec.encodeShort(Bytes{0x91, 0x40, 0x10}.data(), 3, first));
    ASSERT_TRUE(codec.encodeShort(Bytes{0x91, 0x41, 0x11}.data(), 3, second));
    EXPECT_EQ(codec.decode(first), (Bytes{0x91, 0x40, 0x10}));
    EXPECT_EQ(codec.decode(second), (Bytes{0x91, 0x41, 0x11}));
}

// Each entry fails to be exactly one complete short message in one of these ways: the lead byte is
// not a status byte, the count is one short or one long, it is SysEx, or a byte with the top bit
// set sits where a data byte belongs.
TEST(AlsaMidiCodec, RefusesWhatIsNotOneShortMessage)
{
    AlsaMidiCodec codec;
    snd_seq_event_t event;
    const std::vector<Bytes> refused = {
        {0x3C, 0x7F}, {0x90, 0x3C}, {0x90, 0x3C, 0x7F, 0x00}, {0xF0, 0x01, 0xF7}, {0xDF, 0xF9, 0x40},
        {0xB0, 0xF8, 0x07, 0x40}};
    for (const auto& m : refused)
        EXPECT_FALSE(codec.encodeShort(m.data(), (int) m.size(), event)) << (int) m[0];
}

// Hardware delivers SysEx as events of up to 256 bytes; each becomes a packet of exactly its bytes.
TEST(AlsaMidiCodec, SysExEventsCarryTheirBytes)
{
    // Masking with 0x7F keeps every byte after the first a valid data byte; for example, index 200
    // gives 200 & 0x7F = 72.
    Bytes chunk(256);
    for (std::size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = (std::uint8_t)(i & 0x7F);
    chunk[0] = 0xF0;
    snd_seq_event_t event;
    // makeSysEx is static and marks the event as variable-length, which the next two checks
    // confirm.
    AlsaMidiCodec::makeSysEx(event, chunk.data(), (int) chunk.size());
    EXPECT_EQ(event.type, SND_SEQ_EVENT_SYSEX);
    EXPECT_TRUE(snd_seq_ev_is_variable(&event));
    AlsaMidiCodec codec;
    EXPECT_EQ(codec.decode(event), chunk);

    // A zeroed event of a non-MIDI type decodes to no bytes, so decode yields empty for events it
    // does not translate.
    snd_seq_event_t announce{};
    announce.type = SND_SEQ_EVENT_PORT_START;
    EXPECT_TRUE(codec.decode(announce).empty());
}

// For 1000 bytes, 3 × 256 = 768 bytes fill three chunks and leave 232. Starts fall at whole
// multiples of 81920 µs, and wireMicros gives 1000 / 3125 s = 320000 µs.
TEST(AlsaSysExSender, PlanCutsIntoChunksPacedAtTheWireSpeed)
{
    // 31250 baud is 3125 bytes a second: 256 bytes take 81.92 ms.
    const auto chunks = AlsaSysExSender::plan(1000, 31250);
    ASSERT_EQ(chunks.size(), 4u);
    const int lengths[] = {256, 256, 256, 232};
    const std::int64_t starts[] = {0, 81920, 163840, 245760};
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(chunks[i].offset, (int) i * 256);
        EXPECT_EQ(chunks[i].length, lengths[i]);
        EXPECT_EQ(chunks[i].startMicros, starts[i]);
    }
    EXPECT_EQ(AlsaSysExSender::wireMicros(1000, 31250), 320000);
    // Six bytes and exactly 256 bytes each fit in one chunk. At 257 bytes, one byte spills into a
    // second chunk, and zero bytes gives no chunks at all.
    EXPECT_EQ(AlsaSysExSender::plan(6, 31250).size(), 1u);
    EXPECT_EQ(AlsaSysExSender::plan(256, 31250).size(), 1u);
    EXPECT_EQ(AlsaSysExSender::plan(257, 31250).back().length, 1);
    EXPECT_TRUE(AlsaSysExSender::plan(0, 31250).empty());
}

namespace
{
// Collects what the write function receives, each with its arrival time, under the mutex, because
// the test thread reads it afterwards.
struct Sink
{
    std::mutex mutex;
    std::vector<std::pair<Bytes, std::chrono::steady_clock::time_point>> chunks;
    std::atomic<int> failAt{-1};
    // Counts calls to the drain function.
    std::atomic<int> drains{0};
};

} // namespace

TEST(AlsaSysExSender, SendsChunksInOrderPacedAndCompletesAfterTheLast)
{
    Sink sink;
    // The first function writes one chunk to a destination and reports success; the second is the
    // drain hook, which also reports success.
    AlsaSysExSender sender(
        [&](tessary_editor::platform::MidiEndpointId destination, const std::uint8_t* bytes, int count)
        {
            EXPECT_EQ(destination, 7u);
            std::lock_guard<std::mutex> lock(sink.mutex);
            sink.chunks.emplace_back(Bytes(bytes, bytes + count), std::chrono::steady_clock::now());
            return true;
        },
        [&]
        {
            ++sink.drains;
            return true;
        });

    // 600 bytes split as 256 + 256 + 88, which is why three chunks are expected below.
    Bytes message(600);
    message.front() = 0xF0;
    for (std::size_t i = 1; i + 1 < message.size(); ++i)
        message[i] = (std::uint8_t)(i % 128);
    message.back() = 0xF7;

    std::atomic<int> completions{0};
    std::atomic<bool> result{false};
    std::chrono::steady_clock::time_point completedAt;
    const auto start = std::chrono::steady_clock::now();
    // 600 bytes at 60000 baud take 100 ms on the wire.
    sender.enqueue(7, message, 60000,
                   [&](bool sent)
                   {
                       completedAt = std::chrono::steady_clock::now();
                       result = sent;
                       ++completions;
                   });
    // At 60000 baud the sender moves 6000 bytes a second, so the completion callback should fire
    // after about 100 ms.
    ASSERT_TRUE(tessary_test::waitUntil([&] { return completions.load() == 1; }));
    EXPECT_TRUE(result);

    std::lock_guard<std::mutex> lock(sink.mutex);
    ASSERT_EQ(sink.chunks.size(), 3u);
    Bytes joined;
    for (auto& [bytes, when] : sink.chunks)
    {
        EXPECT_LE(bytes.size(), 256u);
        joined.insert(joined.end(), bytes.begin(), bytes.end());
    }
    // Joining the chunks in arrival order must rebuild the message, so no byte is lost, repeated
    // or reordered.
    EXPECT_EQ(joined, message);
    using std::chrono::milliseconds;
    // Each chunk waits until the ones before it have left (256 bytes: about
    // 42.7 ms). Counted from before the enqueue: the gap between two arrivals
    // can look shorter when the first one was late to be stamped.
    EXPECT_GE(sink.chunks[1].second - start, milliseconds(42));
    // Two full chunks take 2 × 42.67 ≈ 85.3 ms, and the whole message takes 100 ms; the bounds are
    // rounded down to allow for timer granularity.
    EXPECT_GE(sink.chunks[2].second - start, milliseconds(85));
    EXPECT_GE(completedAt - start, milliseconds(99));
    // Three chunks were written, and the drain hook must have run at least that many times.
    EXPECT_GE(sink.drains.load(), 3);
}

// exchange(false) makes only the very first write fail; every later write succeeds.
TEST(AlsaSysExSender, ASendErrorIsReportedAndTheNextMessageStillGoes)
{
    std::atomic<int> written{0};
    std::atomic<bool> failNext{true};
    AlsaSysExSender sender(
        [&](tessary_editor::platform::MidiEndpointId, const std::uint8_t*, int)
        {
            ++written;
            return !failNext.exchange(false);
        },
        [] { return true; });

    std::mutex mutex;
    std::vector<bool> results;
    auto record = [&](bool sent)
    {
        std::lock_guard<std::mutex> lock(mutex);
        results.push_back(sent);
    };
    // 10,000,000 baud is 1,000,000 bytes a second, so 600 bytes take 600 µs and pacing barely
    // delays the test.
    sender.enqueue(1, Bytes(600, 0x01), 10000000, record);
    sender.enqueue(1, Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}, 10000000, record);
    ASSERT_TRUE(tessary_test::waitUntil(
        [&]
        {
            std::lock_guard<std::mutex> lock(mutex);
            return results.size() == 2;
        }));
    // Results arrive in enqueue order: the first message failed and the second, a single 6-byte
    // chunk, went through.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(written.load(), 2); // the failed message stopped at its first chunk
}

// The boolean chooses the direction asked about. Read capabilities pass only with true, a port
// that is also writable passes with false, and a port must be subscribable and not marked
// NO_EXPORT to be listed.
TEST(AlsaMidiService, ListsSubscribablePortsAndIgnoresItsOwnAnnouncements)
{
    using tessary_editor::platform::AlsaMidiService;
    const unsigned int readable = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    const unsigned int writable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    EXPECT_TRUE(AlsaMidiService::isListedEndpoint(readable, true));
    EXPECT_FALSE(AlsaMidiService::isListedEndpoint(readable, false));
    EXPECT_TRUE(AlsaMidiService::isListedEndpoint(readable | writable, false));
    EXPECT_FALSE(AlsaMidiService::isListedEndpoint(SND_SEQ_PORT_CAP_READ, true)); // not subscribable
    EXPECT_FALSE(AlsaMidiService::isListedEndpoint(writable | SND_SEQ_PORT_CAP_NO_EXPORT, false));

    // Clients 128 and 130 stand for the service's own clients, whose port and client announcements
    // must not count as setup changes.
    const std::set<int> own = {128, 130};
    snd_seq_event_t event{};
    for (auto type : {SND_SEQ_EVENT_PORT_START, SND_SEQ_EVENT_PORT_EXIT, SND_SEQ_EVENT_CLIENT_EXIT,
                      SND_SEQ_EVENT_PORT_CHANGE})
    {
        event.type = (snd_seq_event_type_t) type;
        event.data.addr.client = 24; // a USB interface
        EXPECT_TRUE(AlsaMidiService::isForeignSetupChange(event, own)) << type;
        event.data.addr.client = 130; // one of our scan clients
        EXPECT_FALSE(AlsaMidiService::isForeignSetupChange(event, own)) << type;
    }
    // A subscription notice is not a setup change, even when it comes from a foreign client.
    event.type = SND_SEQ_EVENT_PORT_SUBSCRIBED;
    event.data.addr.client = 24;
    EXPECT_FALSE(AlsaMidiService::isForeignSetupChange(event, own));

    // Endpoint ids carry the address and come back from it.
    const auto id = AlsaMidiService::makeEndpointId(130, 5);
    // The id for client 130, port 5 is nonzero, and clientOf and portOf recover 130 and 5 from it.
    EXPECT_NE(id, 0u);
    EXPECT_EQ(AlsaMidiService::clientOf(id), 130);
    EXPECT_EQ(AlsaMidiService::portOf(id), 5);
}
