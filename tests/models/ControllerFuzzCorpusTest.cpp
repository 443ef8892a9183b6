// The seeds of the controller models' transfer and settings-file fuzz
// targets (tests/models/corpus, made by its make_seeds.py) and the inputs
// the fuzzers kept, run through the targets' own code as ordinary tests.
#include "models/fuzz/ControllerFuzzTargets.h"
#include "support/SeedFolder.h"

#include <gtest/gtest.h>

namespace
{
std::map<juce::String, std::vector<std::uint8_t>> seedsOf(const char* target)
{
    return tessary_test::readSeedFolder(
        juce::File(TESSARY_MODELS_TEST_DIR).getChildFile("corpus").getChildFile(target));
}
} // namespace

// Each reply of a seed is taken, refused or ignored as its step expects:
// 'a' accepted, 'r' rejected, '.' ignored.
TEST(ControllerFuzzCorpus, TransferSeedsEndTheirSteps)
{
    const std::map<juce::String, std::string> expected = {
        {"ambrel_receive_scene", "aa"},
        {"ambrel_receive_scene_short_dump", "ar"},
        {"ambrel_write_scene", "aaaa"},
        {"ambrel_write_refused", "arr"},
        {"ambrel_other_device", "r"},
        {"bostin_receive_set", "aaaa"},
        {"bostin_receive_global", "aa"},
        {"bostin_write_set", "aaa"},
        {"fasko_receive_scene_mode_checked", "aaaaaa"},
        {"fasko_wrong_mode", "aa"},
        {"kavrin_receive_global", "aaaa"},
        {"kavrin_write_scene", "aaaaa."},
        {"lomadi_write_set", "aaaar"},
        {"pelvoy_receive_scene", "aaaaaa"},
        {"pelvoy_receive_global", "aaaa"},
        {"pelvoy_write_global", "aaaaa."}, // the global write has no final step
        {"ivrane_receive_set", "aaaaa"},
        {"galden_receive_scene_nak", "aaa."},
        {"cadrel_has_no_global", "-"},
    };
    const auto inputs = seedsOf("controller_transfers");
    ASSERT_GE(inputs.size(), expected.size());
    for (const auto& [name, bytes] : inputs)
    {
        SCOPED_TRACE(name.toStdString());
        const auto outcomes = tessary_editor::fuzz::runControllerTransferInput(bytes.data(), bytes.size());
        if (const auto it = expected.find(name); it != expected.end())
        {
            EXPECT_EQ(outcomes, it->second);
        }
        // Cut anywhere, the last reply is still read inside its bytes.
        for (size_t cut = 2; cut < bytes.size() && cut < 300; ++cut)
            tessary_editor::fuzz::runControllerTransferInput(bytes.data(), cut);
    }
}

// Every model's own files are read (and come back the same when written);
// broken ones are refused and leave the document as it was.
TEST(ControllerFuzzCorpus, SettingsFileSeedsReadOrAreRefused)
{
    const std::map<juce::String, int> broken = {
        {"pelvoy_set_short_of_scenes", 1}, // the scenes the file has are taken
        {"pelvoy_set_cut", 0},
        {"pelvoy_scene_wrong_size", 0},
        {"pelvoy_scene_of_other_model", 0},
        {"ambrel_header_only", 0},
        {"ambrel_bad_header_size", 0},
        {"ambrel_scene_file_refused", 0},
        {"cadrel_negative_count", 1},
    };
    const auto inputs = seedsOf("settings_files");
    ASSERT_GE(inputs.size(), 30u);
    for (const auto& [name, bytes] : inputs)
    {
        SCOPED_TRACE(name.toStdString());
        const int result = tessary_editor::fuzz::runSettingsFileInput(bytes.data(), bytes.size());
        if (const auto it = broken.find(name); it != broken.end())
        {
            EXPECT_EQ(result, it->second);
        }
        else if (!name.startsWith("fuzz-"))
        {
            EXPECT_EQ(result, 1) << "a model's own file";
        }
    }
}
