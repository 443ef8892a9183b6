// The Orlisk module's heavy paths: its document file (about 15.9 MB of
// projects through the zip container) written and read, the factory defaults
// loaded, and transfers against the simulated Orlisk on the virtual MIDI
// service, with every reply handled on the message thread as in the editor.

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/Files.h"
#include "orlisk/core/MidiLayer.h"
#include "orlisk/core/TransferEngine.h"
#include "support/MessagePump.h"
#include "support/SimulatedOrlisk.h"
#include "support/VirtualMidi.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{
using namespace tessary_editor::orlisk;
namespace dc = device_communicator;
namespace mc = midi_communication;
using tessary_test::SimulatedOrlisk;

// Half of the projects hold data, every pattern present: a full document.
void fillDocument()
{
    // Only projects 0, 2, …, 62 get generated record bytes, each seeded by its project number so
    // no two match; the odd-numbered projects are left as they are.
    auto& c = *data::Container::getInstance();
    for (int n = 0; n < 64; n += 2)
    {
        const auto bytes = SimulatedOrlisk::makeBytes((int) project::ProjectRecord::size, n);
        std::memcpy(c.projects[(std::size_t) n].bytes.data(), bytes.data(), bytes.size());
    }
}

juce::File benchFile()
{
    // Both document benchmarks use this one fixed file in the temporary directory and delete it
    // when they finish.
    return juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("orlisk-bench.orlk");
}

void writeDocument(benchmark::State& state)
{
    fillDocument();
    const auto file = benchFile();
    for (auto _ : state)
        if (data::file::writeAllFile(file) != data::file::ok)
            state.SkipWithError("write failed");
    // Reports the size of the last written file in decimal megabytes.
    state.counters["file_MB"] = (double) file.getSize() / 1e6;
    file.deleteFile();
}
BENCHMARK(writeDocument)->Unit(benchmark::kMillisecond);

void readDocument(benchmark::State& state)
{
    fillDocument();
    const auto file = benchFile();
    // Written once before timing, so every pass reads the same document.
    data::file::writeAllFile(file);
    for (auto _ : state)
        if (data::file::readAllFile(file) != data::file::ok)
            state.SkipWithError("read failed");
    file.deleteFile();
}
BENCHMARK(readDocument)->Unit(benchmark::kMillisecond);

void loadFactoryDefaults(benchmark::State& state)
{
    for (auto _ : state)
        data::file::loadFactoryDefaults();
}
BENCHMARK(loadFactoryDefaults)->Unit(benchmark::kMillisecond);

// One transfer from start to its completion, on the message thread.
class TransferRun
{
public:
    // The order matters: the services, holding the simulated device's port names and with the
    // write warning turned off, are installed before the host instance is created and the module
    // client attached. The completion callback then stores each transfer's code in result.
    TransferRun() : device(tessary_test::virtualMidiService())
    {
        services.devicePorts = {device.inputPortName(), device.outputPortName()};
        services.preferences.available = true;
        services.preferences.warningBeforeWriting = false;
        ApplicationServices::set(&services);
        ApplicationHost::getInstance();
        mc::attachModuleClient();
        dc::engine().completionCallback = [this](int code) { result = code; };
    }
    // Undoes the constructor in reverse order, clearing the callback first so no later completion
    // writes into this object after it is gone.
    ~TransferRun()
    {
        dc::engine().completionCallback = {};
        mc::detachModuleClient();
        delete ApplicationHost::getInstance();
        ApplicationServices::set(nullptr);
    }

    // A nonzero return from start means the transfer did not begin. Otherwise messages are pumped
    // until the callback sets result to 0 or more, or until pumpUntil gives up under its 60000
    // limit; only a code of 0 counts as success.
    bool run(unsigned int (*start)())
    {
        // Reset before each run so a code left by the previous transfer cannot end the wait at
        // once.
        result = -1;
        if (start() != 0)
            return false;
        return tessary_test::pumpUntil([this] { return result >= 0; }, 60000) && result == 0;
    }

    StandaloneServices services;
    SimulatedOrlisk device;
    int result = -1;
};

void receiveOneFullProject(benchmark::State& state)
{
    TransferRun transfer;
    std::vector<int> all(48);
    for (int i = 0; i < 48; ++i)
        all[(std::size_t) i] = i;
    // Device project 0 is built by makeProject from the list 0 to 47 and the list 0 to 15. It is
    // then selected in the host so that receiveCurrentProject fetches it.
    transfer.device.setProject(0, SimulatedOrlisk::makeProject(1, all, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    ApplicationHost::getInstance()->selectedProject.set(0);
    for (auto _ : state)
        if (!transfer.run(dc::receiveCurrentProject))
            state.SkipWithError("receive failed");
    state.counters["exchanges"] = 66;
}
BENCHMARK(receiveOneFullProject)->Unit(benchmark::kMillisecond);

void writeAllControlMappings(benchmark::State& state)
{
    TransferRun transfer;
    for (auto _ : state)
        if (!transfer.run(dc::writeAllControlMappings))
            state.SkipWithError("write failed");
}
BENCHMARK(writeAllControlMappings)->Unit(benchmark::kMillisecond);
} // namespace
