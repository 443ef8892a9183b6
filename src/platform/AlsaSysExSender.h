#pragma once

#include "platform/MidiService.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessary_editor::platform
{
// Sends SysEx messages one after the other, cut into events of at most
// maxChunkSize bytes and paced at the destination's speed, so that neither a
// kernel queue nor a device's input buffer overruns. A message counts as sent
// only when its last chunk has had the time to leave the wire.
class AlsaSysExSender
{
public:
    static constexpr int maxChunkSize = 256;
    static constexpr int defaultBitsPerSecond = 31250;

    struct Chunk
    {
        int offset = 0;
        int length = 0;
        std::int64_t startMicros = 0; // from the start of the message
    };

    // Writes one chunk as one sequencer event to `destination`; false on a send error.
    using ChunkWriter = std::function<bool(MidiEndpointId destination, const std::uint8_t* bytes, int count)>;
    // Pushes whatever the writer buffered to the kernel; false on error.
    using Drain = std::function<bool()>;

    AlsaSysExSender(ChunkWriter writer, Drain drain);
    // Stops at once; messages not yet completed report nothing.
    ~AlsaSysExSender();

    void enqueue(MidiEndpointId destination, std::vector<std::uint8_t> bytes, int bitsPerSecond,
                 MidiSendCompletion completion);

    // The chunks of a message of `size` bytes and when each may start.
    static std::vector<Chunk> plan(int size, int bitsPerSecond, int chunkSize = maxChunkSize);
    // How long `size` bytes take on the wire (ten bits a byte).
    static std::int64_t wireMicros(int size, int bitsPerSecond);

private:
    struct Job
    {
        MidiEndpointId destination = 0;
        std::vector<std::uint8_t> bytes;
        int bitsPerSecond = defaultBitsPerSecond;
        MidiSendCompletion completion;
    };

    void run();
    bool sleepUntil(std::chrono::steady_clock::time_point when); // false when stopping

    ChunkWriter writer;
    Drain drain;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread thread;
};
} // namespace tessary_editor::platform
