// Main of the benchmarks that drive the editor's own code against simulated
// devices: the benchmark runner inside a JUCE message loop, as the editor runs.

#include "support/WindowManagerAtoms.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const tessary_test::WindowManagerAtoms atoms;
    juce::ScopedJuceInitialiser_GUI juceInit;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    juce::DeletedAtShutdown::deleteAll();
    return 0;
}
