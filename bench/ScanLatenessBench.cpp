// How late the message thread answers while a device scan runs: a timer
// ticks every few milliseconds and each tick notes how much later than due
// it came. A scan that waits on the message thread shows as a late tick.

#include "support/TransferBench.h"

#include "midi/MasterConnectionManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{
namespace models = tessary_test::controller_models;

class LatenessProbe : public juce::Timer
{
public:
    static constexpr int intervalMs = 4;

    LatenessProbe()
    {
        last = juce::Time::getMillisecondCounterHiRes();
        startTimer(intervalMs);
    }
    ~LatenessProbe() override { stopTimer(); }

    void timerCallback() override
    {
        const auto now = juce::Time::getMillisecondCounterHiRes();
        worst = std::max(worst, now - last - intervalMs);
        last = now;
    }

    double worst = 0;

private:
    double last;
};

void scanWhileTheMessageThreadTicks(benchmark::State& state)
{
    tessary_test::TransferBench bench(models::ambrel);
    auto& manager = bench.connectionManager();
    auto* messages = juce::MessageManager::getInstance();
    double worst = 0, total = 0, idleWorst = 0;
    for (auto _ : state)
    {
        double seconds = 0;
        {
            LatenessProbe probe;
            const auto start = juce::Time::getMillisecondCounterHiRes();
            manager.startDeviceScan();
            while (manager.isScanRunning() || manager.isScanPending())
                messages->runDispatchLoopUntil(1);
            seconds = (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
            total += probe.worst;
            worst = std::max(worst, probe.worst);
        }
        state.SetIterationTime(seconds);

        // The same time without a scan: what the machine's load alone makes late.
        state.PauseTiming();
        {
            LatenessProbe idle;
            messages->runDispatchLoopUntil((int) (seconds * 1000.0));
            idleWorst = std::max(idleWorst, idle.worst);
        }
        state.ResumeTiming();
    }
    state.counters["worst_late_ms"] = worst;
    state.counters["mean_worst_late_ms"] = total / (double) state.iterations();
    state.counters["idle_worst_late_ms"] = idleWorst;
}
} // namespace

BENCHMARK(scanWhileTheMessageThreadTicks)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
