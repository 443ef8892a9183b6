/*
 * Measures two receive-side costs of the MIDI layer: feeding one long SysEx stream to a CZQBMidi's
 * read procedure in fixed-size packets, and unpacking 7-bit packed data back to raw bytes. Each
 * benchmark builds its input once outside the timed loop and checks the result after it, marking
 * the run failed when messages or bytes don't match. Both report bytes processed and ask for an
 * O(N) complexity fit over the registered sizes.
 */
#include "midi/CZQBMidi.h"
#include "midi/SevenBitCodec.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Counts every completed SysEx message delivered to it and sums their lengths, so the benchmark
// can check afterwards that each pass produced exactly one whole message.
struct CountingListener : CZQBMidiListener
{
    std::int64_t messages = 0;
    std::int64_t bytes = 0;
    void onSysExMessage(CZQBMidi*, CZQBMidiMessage& message) override
    {
        ++messages;
        bytes += message.length;
    }
};

// Puts 0xF0 first and 0xF7 last, with data bytes between kept below 0x80 by the 0x7F mask so none
// reads as a status byte; for example i = 5 gives 155 & 0x7F = 27. The size must be at least 2 for
// the first and last bytes to be distinct.
std::vector<std::uint8_t> makeSysEx(std::size_t size)
{
    std::vector<std::uint8_t> stream(size);
    stream.front() = 0xF0;
    for (std::size_t i = 1; i + 1 < size; ++i)
        stream[i] = (std::uint8_t)((i * 31) & 0x7F);
    stream.back() = 0xF7;
    return stream;
}

// One long SysEx message handed to the client's read procedure in packets
// of `packet` bytes, as the service delivers them.
void reassembly(benchmark::State& state, std::size_t packet)
{
    const auto size = (std::size_t) state.range(0);
    const auto stream = makeSysEx(size);
    CZQBMidi midi(nullptr);
    CountingListener listener;
    midi.addListener(&listener);
    for (auto _ : state)
    {
        // The min keeps the last call inside the stream when size isn't a multiple of packet;
        // every registered size is a multiple of both 16 and 256, so here each packet is full.
        for (std::size_t offset = 0; offset < size; offset += packet)
            midi.readProc(stream.data() + offset, (int) std::min(packet, size - offset));
    }
    // Each timed pass feeds exactly one message, so after n iterations the listener must have seen
    // n messages of size bytes each; any other count means reassembly dropped or split data.
    if (listener.messages != (std::int64_t) state.iterations() ||
        listener.bytes != listener.messages * (std::int64_t) size)
        state.SkipWithError("messages lost");
    state.SetBytesProcessed((std::int64_t) state.iterations() * (std::int64_t) size);
    state.SetComplexityN((std::int64_t) size);
}

void unpacking(benchmark::State& state)
{
    const int size = (int) state.range(0);
    std::vector<std::uint8_t> raw((std::size_t) size);
    for (int i = 0; i < size; ++i)
        raw[(std::size_t) i] = (std::uint8_t)(i * 131);
    // Packing is done once outside timing; only unpacking is timed, and the round trip is compared
    // with raw afterwards.
    std::vector<std::uint8_t> packed((std::size_t) getPacked7BitLength(size));
    pack7BitData(packed.data(), raw.data(), size);
    std::vector<std::uint8_t> out((std::size_t) size);
    for (auto _ : state)
    {
        unpack7BitData(out.data(), packed.data(), size);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    if (out != raw)
        state.SkipWithError("unpacked bytes differ");
    // Throughput counts the packed bytes read, not the unpacked bytes written.
    state.SetBytesProcessed((std::int64_t) state.iterations() * (std::int64_t) packed.size());
    state.SetComplexityN(size);
}
} // namespace

// With the multiplier 8, the sizes run are 4096, 32768, 262144 and 524288 bytes.
BENCHMARK_CAPTURE(reassembly, packets_of_16, 16)
    ->Range(4 << 10, 512 << 10)
    ->RangeMultiplier(8)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(reassembly, packets_of_256, 256)
    ->Range(4 << 10, 512 << 10)
    ->RangeMultiplier(8)
    ->Complexity(benchmark::oN);
// Sizes run are 4096, 32768, 262144 and 1048576 bytes.
BENCHMARK(unpacking)->Range(4 << 10, 1 << 20)->RangeMultiplier(8)->Complexity(benchmark::oN);
