// How long a device scan lasts against the waits it is made of, and how late
// the message thread answers meanwhile. No timer runs beside the scan: one
// ticking on the message thread keeps the toolkit's timer thread awake, which
// hides a settling wait that ends early. The message thread is probed by a
// thread of its own instead, which posts a message every few milliseconds
// and notes how much later than posted each is delivered.

#include "support/TransferBench.h"

#include "base/MessageLoop.h"
#include "midi/DeviceScanMidiPortManager.h"
#include "midi/DeviceScanner.h"
#include "midi/MasterConnectionManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace
{
namespace models = tessary_test::controller_models;

double now()
{
    return juce::Time::getMillisecondCounterHiRes();
}

class DeliveryProbe : private juce::Thread
{
public:
    static constexpr int intervalMs = 4;

    DeliveryProbe() : juce::Thread("DeliveryProbe") { startThread(); }
    ~DeliveryProbe() override { stopThread(2000); }

    // The latest delivery so far; a message still on its way counts as late
    // as it is now.
    double worstLateMs() const
    {
        double worst = state->worst.load();
        const double waiting = state->oldestUndelivered.load();
        if (waiting > 0)
            worst = std::max(worst, now() - waiting);
        return worst;
    }

private:
    // Shared with the posted messages, which may be delivered after the probe is gone.
    struct State
    {
        std::atomic<double> worst{0};
        std::atomic<double> oldestUndelivered{0};
    };

    void run() override
    {
        while (!threadShouldExit())
        {
            const double postedAt = now();
            double expected = 0;
            state->oldestUndelivered.compare_exchange_strong(expected, postedAt);
            juce::MessageManager::callAsync(
                [state = state, postedAt]
                {
                    const double late = now() - postedAt;
                    double worst = state->worst.load();
                    while (late > worst && !state->worst.compare_exchange_weak(worst, late))
                    {
                    }
                    double oldest = postedAt;
                    state->oldestUndelivered.compare_exchange_strong(oldest, 0);
                });
            wait(intervalMs);
        }
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

void scan(benchmark::State& state, bool silentDevice)
{
    tessary_test::TransferBench bench(models::ambrel);
    auto& manager = bench.connectionManager();
    bench.device().silent = silentDevice;

    // The waits of one scan: before opening the ports, before the requests,
    // the reply window when nobody answers, and before closing the ports.
    const double waitsMs = DeviceScanMidiPortManager::settleMs + DeviceScanner::settleMs +
                           (silentDevice ? DeviceScanner::defaultReplyWindowMs : 0) +
                           DeviceScanMidiPortManager::settleMs;

    std::vector<double> ratios;
    double worstLate = 0, idleWorstLate = 0;
    for (auto _ : state)
    {
        double ms = 0;
        {
            DeliveryProbe probe;
            const auto start = now();
            manager.startDeviceScan();
            // Sleeps until each message, as the editor's own loop does.
            runMessageLoopUntil([&manager] { return !manager.isScanRunning() && !manager.isScanPending(); });
            ms = now() - start;
            worstLate = std::max(worstLate, probe.worstLateMs());
        }
        state.SetIterationTime(ms / 1000.0);
        ratios.push_back(ms / waitsMs);

        // As long again without a scan: how late the machine's load alone makes a message.
        state.PauseTiming();
        {
            DeliveryProbe idle;
            runMessageLoopUntil([] { return false; }, (int) ms);
            idleWorstLate = std::max(idleWorstLate, idle.worstLateMs());
        }
        state.ResumeTiming();
    }
    bench.device().silent = false;
    state.counters["waits_ms"] = waitsMs;
    // The median says what a scan costs; the highest what the machine's load made of one.
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_min"] = ratios.front();
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ratio_max"] = ratios.back();
    state.counters["worst_late_ms"] = worstLate;
    state.counters["idle_worst_late_ms"] = idleWorstLate;
}
} // namespace

BENCHMARK_CAPTURE(scan, device_answers, false)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scan, device_silent, true)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
