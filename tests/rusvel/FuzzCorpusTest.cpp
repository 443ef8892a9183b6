/*
 * Replays the stored fuzz corpus as ordinary tests, feeding device replies, library files and
 * communicator scripts to the matching fuzz entry points. The helpers list one corpus folder in
 * sorted order and read a file into Bytes. Reply and library seeds are also run cut short, to show
 * that partial input is handled. Communicator seeds have their step statuses compared where the
 * test lists them.
 */
#include "rusvel/RusvelFixture.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/fuzz/RusvelFuzzTargets.h"
#include "units/UnitElfLoader.h"

#include <map>

namespace tessary_test::rusvel
{
namespace
{
// Lists only the files directly inside one corpus folder and sorts them, so seeds run, and
// failures are reported, in the same order every time.
juce::Array<juce::File> corpus(const juce::String& folder)
{
    auto files = juce::File(TESSARY_RUSVEL_TEST_DIR).getChildFile("corpus").getChildFile(folder)
                     .findChildFiles(juce::File::findFiles, false, "*");
    files.sort();
    return files;
}

Bytes bytesOf(const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData(block);
    const auto* p = static_cast<const uint8_t*>(block.getData());
    return Bytes(p, p + block.getSize());
}
} // namespace

// The fuzzers' seeds, and the inputs they found worth keeping, as ordinary tests.
TEST(RusvelFuzzCorpus, ReplySeeds)
{
    const auto files = corpus("replies");
    // The lower bound keeps a missing or emptied folder from passing with nothing run.
    ASSERT_GE(files.size(), 10);
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        const auto bytes = bytesOf(file);
        rv::fuzz::runReplyInput(bytes.data(), bytes.size());
        // Every prefix too: a reply cut anywhere is still read in bounds.
        for (size_t cut = 0; cut < bytes.size() && cut < 600; ++cut)
            rv::fuzz::runReplyInput(bytes.data(), cut);
    }
}

TEST(RusvelFuzzCorpus, LibrarySeeds)
{
    // Turns off the unit loader's console output for the unit images these files carry.
    tessary_editor::setUnitLoaderConsoleOutput(false);
    const auto files = corpus("library");
    ASSERT_GE(files.size(), 4);
    int accepted = 0;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        auto bytes = bytesOf(file);
        // A return of 0 means the library was accepted. The half-length run below must give 3.
        if (rv::fuzz::runLibraryInput(bytes.data(), bytes.size()) == 0)
            ++accepted;
        // Cut short, the digest no longer fits and nothing is read.
        EXPECT_EQ(rv::fuzz::runLibraryInput(bytes.data(), bytes.size() / 2), 3);
    }
    EXPECT_EQ(accepted, 1) << "only the empty document is a valid library";
}

// Every step a seed starts ends with the status its replies call for.
TEST_F(RusvelTest, CommunicatorSeedsEndTheirSteps)
{
    // Each listed file maps to the status of every step it starts, in order. An empty list means
    // the seed starts no step.
    const std::map<juce::String, std::vector<int>> expected = {
        {"slot_status_osc.syx", {0}},
        {"slot_status_delfx_foreign.syx", {1}},
        {"slot_status_too_short.syx", {6}},
        {"unit_data_empty_slots.syx", {0}},
        {"unit_data_overrun.syx", {58 + 1}},
        {"receive_units_status_only.syx", {0}},
        {"globals.syx", {0}},
        {"globals_wrong_function.syx", {2}},
        {"current_program.syx", {0}},
        {"current_program_cut.syx", {57}},
        {"identity.syx", {0}},
        {"identity_of_another_device.syx", {1}},
        {"receive_all_status.syx", {0, 0, 0, 0, 0, 0, 0}},
        {"receive_all_cancelled.syx", {}},
        {"send_all.syx", {0, 0, 0, 0, 0, 0}},
        {"send_program.syx", {0}},
        {"send_program_refused.syx", {2}},
        {"write_globals.syx", {0}},
        {"write_globals_too_short.syx", {1}},
        {"program_changed_notice.syx", {}},
    };
    const auto files = corpus("communicator");
    ASSERT_GE(files.size(), 20);
    rv::fuzz::CommunicatorBench bench;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        const auto bytes = bytesOf(file);
        const auto statuses = bench.run(bytes.data(), bytes.size());
        // Files not in the map still run, so they must at least finish; only the listed ones have
        // their statuses compared.
        if (const auto it = expected.find(file.getFileName()); it != expected.end())
        {
            EXPECT_EQ(statuses, it->second);
        }
    }
}
} // namespace tessary_test::rusvel
