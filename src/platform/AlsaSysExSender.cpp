/*
 * Sends queued SysEx on one worker thread: enqueue appends a job under the mutex and wakes the
 * worker, and run takes jobs in order, cuts each with plan, and sleeps until each chunk's start
 * before calling writer and then drain. One condition variable wakes the worker both for new jobs
 * and for stopping, so a pacing sleep ends early on destruction.
 */
#include "platform/AlsaSysExSender.h"

#include <algorithm>

namespace tessary_editor::platform
{
AlsaSysExSender::AlsaSysExSender(ChunkWriter w, Drain d) : writer(std::move(w)), drain(std::move(d))
{
    thread = std::thread([this] { run(); });
}

AlsaSysExSender::~AlsaSysExSender()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void AlsaSysExSender::enqueue(MidiEndpointId destination, std::vector<std::uint8_t> bytes, int bitsPerSecond,
                              MidiSendCompletion completion)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        jobs.push_back(Job{destination, std::move(bytes), bitsPerSecond, std::move(completion)});
    }
    wake.notify_all();
}

std::int64_t AlsaSysExSender::wireMicros(int size, int bitsPerSecond)
{
    if (bitsPerSecond <= 0)
        bitsPerSecond = defaultBitsPerSecond;
    // Example: 600 bytes at 31250 bit/s take 600·10·1000000/31250 = 192000 µs. A speed of zero or
    // less falls back to 31250, and a negative size counts as zero.
    return (std::int64_t) std::max(0, size) * 10 * 1000000 / bitsPerSecond;
}

std::vector<AlsaSysExSender::Chunk> AlsaSysExSender::plan(int size, int bitsPerSecond, int chunkSize)
{
    std::vector<Chunk> chunks;
    if (chunkSize <= 0)
        chunkSize = maxChunkSize;
    for (int offset = 0; offset < size; offset += chunkSize)
        chunks.push_back(
            Chunk{offset, std::min(chunkSize, size - offset), wireMicros(offset, bitsPerSecond)});
    return chunks;
}

bool AlsaSysExSender::sleepUntil(std::chrono::steady_clock::time_point when)
{
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait_until(lock, when, [this] { return stopping; });
    return !stopping;
}

void AlsaSysExSender::run()
{
    for (;;)
    {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Jobs still queued when stopping begins are dropped, and their completions are never
            // called.
            if (stopping)
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }

        const auto start = std::chrono::steady_clock::now();
        const int size = (int) job.bytes.size();
        bool sent = true;
        for (const auto& chunk : plan(size, job.bitsPerSecond))
        {
            if (!sleepUntil(start + std::chrono::microseconds(chunk.startMicros)))
                return;
            // On a failed write or drain, the completion gets false at once, without the wire-time
            // wait.
            if (!writer(job.destination, job.bytes.data() + chunk.offset, chunk.length) || !drain())
            {
                sent = false;
                break;
            }
        }
        if (sent && !sleepUntil(start + std::chrono::microseconds(wireMicros(size, job.bitsPerSecond))))
            return;
        if (job.completion)
            job.completion(sent);
    }
}
} // namespace tessary_editor::platform
