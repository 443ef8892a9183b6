/*
 * Feeds every stored fuzz input, in sorted file order, through the same runner functions the fuzz
 * targets call, so the corpus runs as ordinary tests.
 */
#include "units/UnitElfLoader.h"
#include "units/UnitTestFiles.h"
#include "units/fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

namespace tessary_editor::test
{
namespace
{

juce::Array<juce::File> corpus(const juce::File& folder, const juce::String& pattern = "*")
{
    auto files = folder.findChildFiles(juce::File::findFiles, false, pattern);
    // Sorting gives the same order on every file system.
    files.sort();
    return files;
}

} // namespace

// The seeds the fuzzers start from, and the inputs they found worth keeping,
// run through the same code as ordinary tests.
TEST(FuzzCorpus, UnitLoaderSeeds)
{
    auto files = corpus(unitsTestFile("corpus/unit_loader"));
    // The unit fixtures' shared objects join the seeds, so at least one input is expected to load,
    // as checked at the end.
    files.addArray(corpus(juce::File(TESSARY_UNIT_FIXTURE_DIR), "*.so"));
    ASSERT_GT(files.size(), 10);
    int loaded = 0;
    // Turns the loader's console output back on when the test leaves, even after a failed ASSERT.
    struct ConsoleBackOn
    {
        ~ConsoleBackOn() { setUnitLoaderConsoleOutput(true); }
    } consoleBackOn;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        const auto bytes = readBytes(file);
        if (fuzz::runUnitLoaderInput(bytes.data(), bytes.size()) == 0)
            ++loaded;
    }
    EXPECT_GT(loaded, 0);
}

TEST(FuzzCorpus, ZipReaderSeeds)
{
    const auto files = corpus(unitsTestFile("corpus/zip_reader"));
    ASSERT_GE(files.size(), 5);
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        const auto bytes = readBytes(file);
        // Only finishing matters here; the return value is not checked.
        fuzz::runZipReaderInput(bytes.data(), bytes.size());
    }
}

} // namespace tessary_editor::test
