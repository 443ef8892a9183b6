// A transfer with its modal dialog against the same transfer alone, run in
// turns so both see the same machine. The dialog should cost only its
// window: it closes as soon as the transfer thread has finished. The ratio
// of the means is the cost over all runs, the machine's load included; the
// median of the ratios of the pairs is what the dialog costs when the load
// spares both runs of a pair. Needs an X server (xvfb-run -a).

#include "support/HostBenchEditor.h"
#include "support/TransferBench.h"

#include "app/Host.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "gui/MasterGuiManager.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
namespace models = tessary_test::controller_models;
using MakeCommand = std::function<ConnectionCommandBase*(tessary_test::TransferBench&)>;

void transferWithAndWithoutDialog(benchmark::State& state, const MakeCommand& make)
{
    auto editor = std::make_unique<tessary_test::HostBenchEditor>();
    auto& host = editor->host;
    tessary_test::TransferBench bench(models::bostin, std::move(editor));
    host.setMasterGuiManager(std::make_unique<MasterGuiManager>());
    auto* gui = host.getMasterGuiManager();
    // The process's first window loads its typefaces and X resources: once, unmeasured.
    {
        std::unique_ptr<ConnectionCommandBase> warmUp(make(bench));
        if (!gui->runConnectionCommand(bench.environment(), bench.deviceId(), warmUp.get()))
        {
            state.SkipWithError("the transfer with its dialog failed");
            return;
        }
    }
    double alone = 0, withDialog = 0;
    std::vector<double> ratios;
    for (auto _ : state)
    {
        std::unique_ptr<ConnectionCommandBase> first(make(bench));
        const auto run = bench.run(first.get());
        if (run.result != 0)
        {
            state.SkipWithError("the transfer alone failed");
            return;
        }
        alone += run.seconds;

        std::unique_ptr<ConnectionCommandBase> second(make(bench));
        const auto start = juce::Time::getMillisecondCounterHiRes();
        const bool succeeded = gui->runConnectionCommand(bench.environment(), bench.deviceId(), second.get());
        const auto seconds = (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
        if (!succeeded)
        {
            state.SkipWithError("the transfer with its dialog failed");
            return;
        }
        withDialog += seconds;
        ratios.push_back(seconds / run.seconds);
        state.SetIterationTime(seconds);
    }
    const auto n = (double) state.iterations();
    state.counters["alone_ms"] = alone / n * 1000.0;
    state.counters["with_dialog_ms"] = withDialog / n * 1000.0;
    state.counters["ratio"] = withDialog / alone;
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
}

ConnectionManager& commands(tessary_test::TransferBench& bench)
{
    return *bench.environment()->getConnectionManager();
}
} // namespace

BENCHMARK_CAPTURE(transferWithAndWithoutDialog, receive_scene,
                  [](tessary_test::TransferBench& bench) {
                      return commands(bench).createReceiveSceneDataCommand(bench.client(),
                                                                           bench.environment(), 0);
                  })
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(transferWithAndWithoutDialog, write_scene,
                  [](tessary_test::TransferBench& bench)
                  {
                      return commands(bench).createWriteSceneDataCommand(
                          bench.client(), bench.dataCenter()->getCurrentSceneData(), 0);
                  })
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(transferWithAndWithoutDialog, receive_scene_set,
                  [](tessary_test::TransferBench& bench) {
                      return commands(bench).createReceiveSceneSetCommand(bench.client(),
                                                                          bench.environment());
                  })
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
