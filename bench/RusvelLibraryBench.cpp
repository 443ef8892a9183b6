/*
 * Times writing and parsing a Rusvel library file. The document behind it has every library
 * program copied from the current program and the unit slots filled with test units loaded from
 * TESSARY_RUSVEL_UNIT_DIR. It is built once outside the timed loop. Writing reports the last
 * output size. Reading parses into a fresh document each pass and fails the run on any nonzero
 * result.
 */
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/UnitCheck.h"
#include "units/UnitElfLoader.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
namespace rv = tessary_editor::rusvel;

// A full document: 101 programs and every one of the 48 unit slots holding a
// unit built for the tests.
std::unique_ptr<rv::data::Document> fullDocument()
{
    tessary_editor::setUnitLoaderConsoleOutput(false);
    auto document = std::make_unique<rv::data::Document>();
    document->resetToDefaults();
    for (int i = 0; i < rv::libraryProgramCount; ++i)
        document->libraryProgram(i) = document->currentProgram();
    // Module numbers paired with test unit file names. Each image is checked for its module and,
    // when accepted, copied into every slot that module has.
    const std::pair<int, const char*> units[] = {{4, "osc"}, {1, "modfx"}, {2, "delfx"}, {3, "revfx"}};
    for (const auto& [module, name] : units)
    {
        juce::MemoryBlock image;
        juce::File(TESSARY_RUSVEL_UNIT_DIR).getChildFile(juce::String(name) + ".so").loadFileAsData(image);
        tessary_editor::rusvel_data::Rusvel_UserUnitData unit;
        int detail = 0;
        // A unit that fails the check ends the filling early. The document comes back with the
        // remaining modules' slots as they were, so the benchmarks still run on it.
        if (rv::unit::checkUnitImage(image, module, module, unit, detail) != 0)
            return document;
        for (int s = 0; s < rv::findModule(module)->slotCount; ++s)
            *document->unitSlots.working.slot(module, s) = rv::data::UserUnitSlotRecord(s, unit.image, unit.header, false);
    }
    return document;
}

void libraryWrite(benchmark::State& state)
{
    const auto document = fullDocument();
    size_t size = 0;
    for (auto _ : state)
    {
        const auto bytes = rv::data::file::buildLibrary(*document, true);
        size = bytes.getSize();
        benchmark::DoNotOptimize(bytes.getData());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(libraryWrite)->Unit(benchmark::kMillisecond);

// Reading checks every unit against the firmware, so it costs 48 unit loads.
void libraryRead(benchmark::State& state)
{
    const auto bytes = rv::data::file::buildLibrary(*fullDocument(), true);
    for (auto _ : state)
    {
        auto document = std::make_unique<rv::data::Document>();
        const int result = rv::data::file::parseLibrary(bytes.getData(), bytes.getSize(), *document);
        if (result != 0)
            state.SkipWithError("library refused");
        benchmark::DoNotOptimize(document.get());
    }
}
BENCHMARK(libraryRead)->Unit(benchmark::kMillisecond);
} // namespace
