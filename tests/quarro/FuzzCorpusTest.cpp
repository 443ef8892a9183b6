/*
 * Runs the fuzz entry points over the seeds committed under corpus/<target> in the test folder,
 * and over inputs built from generated units. The unit-block target must give a positive result
 * for every input. The unit-checker and library-reader targets must accept at least one input
 * each. Reply seeds are run by name through one QuarroReplyBench, and for each named seed the list
 * of step results must match exactly. ConsoleBackOn turns the unit loader's console output back on
 * when a test ends, including after a failed ASSERT.
 */
#include "quarro/QuarroTestUnits.h"
#include "quarro/core/QuarroLibraryFormat.h"
#include "quarro/core/QuarroMidiCommunication.h"
#include "quarro/core/QuarroUnitReader.h"
#include "quarro/fuzz/QuarroFuzzTargets.h"
#include "support/SeedFolder.h"
#include "support/VirtualMidi.h"
#include "units/UnitElfLoader.h"

#include <gtest/gtest.h>

#include <map>

namespace tessary_test::quarro
{
namespace
{
namespace q = tessary_editor::quarro;
using Inputs = std::vector<std::vector<uint8_t>>;

struct ConsoleBackOn
{
    ~ConsoleBackOn() { tessary_editor::setUnitLoaderConsoleOutput(true); }
};

// The committed seeds of one target, and what the fuzzer kept, by name.
std::map<juce::String, std::vector<uint8_t>> namedSeeds(const char* target)
{
    // Same folder as seeds(), but keyed by file name, for tests that expect a result per seed.
    return readSeedFolder(juce::File(TESSARY_QUARRO_TEST_DIR).getChildFile("corpus").getChildFile(target));
}

// The committed seeds of one target, and what the fuzzer kept.
Inputs seeds(const char* target)
{
    Inputs inputs;
    // Only files directly in the folder are read, and sorting keeps the order of the inputs the
    // same on every run.
    auto files = juce::File(TESSARY_QUARRO_TEST_DIR).getChildFile("corpus").getChildFile(target)
                     .findChildFiles(juce::File::findFiles, false);
    files.sort();
    for (const auto& file : files)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData(bytes);
        const auto* b = static_cast<const uint8_t*>(bytes.getData());
        inputs.emplace_back(b, b + bytes.getSize());
    }
    return inputs;
}

// The blocks a device sends for a unit, as the block target reads its input:
// each message without its first six bytes, ended by F7.
std::vector<uint8_t> blocksOf(const std::vector<uint8_t>& unit)
{
    // splitUnitStream fills countField, which is repeated in every block's header.
    int countField = 0;
    const auto blocks = q::midi_communication::splitUnitStream(juce::MemoryBlock(unit.data(), unit.size()),
                                                               countField);
    std::vector<uint8_t> input;
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        // Five bytes per block: three fixed bytes, the block index and the count field, each
        // truncated to a byte.
        input.insert(input.end(), {0x4A, 0x07, 0x03, uint8_t(i), uint8_t(countField)});
        const auto packed = q::midi_communication::pack(blocks[i].data(), blocks[i].size());
        input.insert(input.end(), packed.begin(), packed.end());
        input.push_back(0xF7);
    }
    return input;
}

std::vector<uint8_t> libraryOf(const std::vector<uint8_t>& unit)
{
    std::array<q::data::Quarro_ProgramData, q::programCount> programs;
    std::array<q::data::Quarro_UserGenericFXData, q::userRecordCount> records;
    // The unit goes into record 2 of otherwise default programs and records, with zeroed globals.
    records[2].unitData = juce::MemoryBlock(unit.data(), unit.size());
    q::GlobalValueBlock globals{};
    const auto bytes = q::data::file::buildLibrary(programs, records.data(), globals, true);
    const auto* b = static_cast<const uint8_t*>(bytes.getData());
    return std::vector<uint8_t>(b, b + bytes.getSize());
}
} // namespace

TEST(QuarroFuzzCorpus, UnitBlockSeeds)
{
    auto inputs = seeds("unit_blocks");
    ASSERT_GE(inputs.size(), 3u);
    for (size_t size : {100u, 3565u, 3566u, 7139u})
        inputs.push_back(blocksOf(makeUnit(UnitSpec().sized(size))));
    for (const auto& input : inputs)
        EXPECT_GT(tessary_editor::fuzz::runQuarroUnitBlocksInput(input.data(), input.size()), 0);
}

TEST(QuarroFuzzCorpus, UnitCheckerSeeds)
{
    ConsoleBackOn consoleBackOn;
    auto inputs = seeds("unit_checker");
    ASSERT_GE(inputs.size(), 3u);
    // Some of these specs build units the checker may refuse; the test only needs one input to
    // read with result 0.
    for (const auto& spec : {UnitSpec(), UnitSpec().withCountWord(9), UnitSpec().named("TWENTY CHARACTERS!!!"),
                             UnitSpec().without("unit_init"), UnitSpec().withTarget(0x0604)})
        inputs.push_back(makeUnit(spec));
    int read = 0;
    for (const auto& input : inputs)
        read += tessary_editor::fuzz::runQuarroUnitCheckerInput(input.data(), input.size()) == 0 ? 1 : 0;
    EXPECT_GT(read, 0);
}

TEST(QuarroFuzzCorpus, LibraryReaderSeeds)
{
    ConsoleBackOn consoleBackOn;
    auto inputs = seeds("library_reader");
    ASSERT_GE(inputs.size(), 2u);
    inputs.push_back(libraryOf(makeUnit()));
    // Three bytes are not a unit, so this library carries unit data that fails.
    inputs.push_back(libraryOf({1, 2, 3}));
    int accepted = 0;
    for (const auto& input : inputs)
        accepted += tessary_editor::fuzz::runQuarroLibraryReaderInput(input.data(), input.size()) == 0 ? 1 : 0;
    EXPECT_GT(accepted, 0);
}
// Every step a seed starts ends with the result its replies call for.
TEST(QuarroFuzzCorpus, ReplySeedsEndTheirSteps)
{
    ConsoleBackOn consoleBackOn;
    // Silenced for this test only; the guard above turns it back on.
    tessary_editor::setUnitLoaderConsoleOutput(false);
    virtualMidiService();
    const std::map<juce::String, std::vector<int>> expected = {
        {"slot_status", {0}},
        {"slot_status_too_long", {6}},
        {"slot_status_foreign_channel", {1}},
        {"unit_data_empty", {0}},
        {"unit_data_not_the_module", {25}},
        {"globals", {0}},
        {"globals_wrong_length", {1}},
        {"all_programs", {0}},
        {"all_programs_out_of_order", {22}},
        {"selected_programs", {0}},
        {"current_program", {0}},
        {"current_program_broken_image", {22}},
        {"receive_all_status", {0, 0, 0, 0, 0, 0}},
        {"identity", {0}},
        {"identity_of_another_device", {1}},
        {"write_globals", {0}},
        {"write_globals_refused", {2}},
        {"write_current_program", {0}},
        {"write_selected_programs", {0}},
    };
    const auto inputs = namedSeeds("replies");
    // The folder must hold at least as many seeds as the map names.
    ASSERT_GE(inputs.size(), expected.size());
    tessary_editor::fuzz::QuarroReplyBench bench;
    for (const auto& [name, bytes] : inputs)
    {
        SCOPED_TRACE(name.toStdString());
        const auto results = bench.run(bytes.data(), bytes.size());
        // Seeds missing from the map still run, but only those named in it have their results
        // checked.
        if (const auto it = expected.find(name); it != expected.end())
        {
            EXPECT_EQ(results, it->second);
        }
    }
}
} // namespace tessary_test::quarro
