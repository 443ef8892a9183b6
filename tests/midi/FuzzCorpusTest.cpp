// The seeds of the MIDI layer's fuzz targets (tests/midi/corpus, made by its
// make_seeds.py) and the inputs the fuzzers kept, run through the targets'
// own code as ordinary tests.
#include "midi/ControllerMessageInformation.h"
#include "midi/fuzz/MidiFuzzTargets.h"
#include "support/SeedFolder.h"
#include "support/VirtualMidi.h"

#include <gtest/gtest.h>

namespace
{
using Info = ControllerMessageInformation;

// Reads every seed of one fuzz target from the corpus folder under the MIDI test directory, keyed
// by file name, so each input can be traced by name.
std::map<juce::String, std::vector<std::uint8_t>> corpus(const char* target)
{
    return tessary_test::readSeedFolder(juce::File(TESSARY_MIDI_TEST_DIR).getChildFile("corpus").getChildFile(target));
}
} // namespace

// The first byte of each input picks the communicator; listed seeds must classify as named, while
// other inputs, such as those the fuzzers kept, need only run without tripping a trap.
TEST(MidiFuzzCorpus, ControllerReplySeedsClassifyAsMade)
{
    const std::map<juce::String, int> expected = {
        {"g1_identity", Info::identityReply},
        {"g1_identity_other", Info::identityReply},
        {"g1_ack", Info::ack},
        {"g1_nak", Info::nak},
        {"g1_write_complete", Info::writeCompleted},
        {"g1_write_error", Info::writeError},
        {"g1_mode", Info::modeData},
        {"g1_other_report", Info::otherReport},
        {"g1_scene_dump", Info::sceneDataDump},
        {"g1_global_dump_short_form", Info::globalDataDump},
        {"g1_dump_one_byte_over", Info::sceneDataDump},
        {"g1_one_byte_model", Info::ack},
        {"g2_identity", Info::identityReply},
        {"g2_ack", Info::ack},
        {"g2_other_report", Info::otherReport},
        {"g2_mode", Info::modeData},
        {"g2_value", Info::secondGenerationValue},
        {"g2_scene_dump", Info::sceneDataDump},
        {"g2_global_dump", Info::globalDataDump},
        {"g2_length_too_long", Info::notForThisModel},
        {"pelvoy_ack", Info::ack},
        {"pelvoy_scene_dump", Info::sceneDataDump},
        {"pelvoy_global_dump", Info::globalDataDump},
        {"pelvoy_without_member", Info::notForThisModel},
    };
    const auto inputs = corpus("controller_replies");
    // There must be at least as many inputs as named seeds, so an empty or missing folder fails
    // instead of passing with nothing checked.
    ASSERT_GE(inputs.size(), expected.size());
    for (const auto& [name, bytes] : inputs)
    {
        SCOPED_TRACE(name.toStdString());
        const int kind = tessary_editor::fuzz::runControllerReplyInput(bytes.data(), bytes.size());
        // After the kind check, every prefix of the input up to 400 bytes is classified again; cut
        // 0 leaves no selector byte and returns at once.
        if (const auto it = expected.find(name); it != expected.end())
        {
            EXPECT_EQ(kind, it->second);
        }
        // Cut anywhere, a reply is still read inside its bytes.
        for (size_t cut = 0; cut < bytes.size() && cut < 400; ++cut)
            tessary_editor::fuzz::runControllerReplyInput(bytes.data(), cut);
    }
}

// Counts are messages the checker accepted; every seed runs, and the total across all of them must
// exceed 20, so the stream path cannot quietly deliver nothing.
TEST(MidiFuzzCorpus, StreamSeedsDeliverTheirMessages)
{
    const std::map<juce::String, int> expected = {
        {"packet_short_messages", 4}, {"packet_sysex_whole", 1}, {"packet_sysex_split", 1},
        {"packet_sysex_clock_inside", 2}, {"packet_sysex_broken", 2}, {"events_sysex", 1},
        {"packet_starting_with_f0_continues", 1}, // one message, the second F0 kept in it
        {"short_refused", 0},
    };
    const auto inputs = corpus("midi_stream");
    // Ten inputs are required, more than the eight named here.
    ASSERT_GE(inputs.size(), 10u);
    int delivered = 0;
    for (const auto& [name, bytes] : inputs)
    {
        SCOPED_TRACE(name.toStdString());
        const int count = tessary_editor::fuzz::runMidiStreamInput(bytes.data(), bytes.size());
        if (const auto it = expected.find(name); it != expected.end())
        {
            EXPECT_EQ(count, it->second);
        }
        delivered += count;
    }
    EXPECT_GT(delivered, 20);
}

TEST(MidiFuzzCorpus, DeviceScanSeedsFindTheirDevices)
{
    // The bench works only on the virtual MIDI service, so it is installed before the bench is
    // built; without it run returns -1, which the assertion below reports.
    tessary_test::virtualMidiService();
    tessary_editor::fuzz::DeviceScanBench bench;
    const std::map<juce::String, int> expected = {
        {"one_device", 1},       {"three_devices", 3},         {"same_device_twice", 1},
        {"crossed_ports", 2},    {"unknown_family", 0},        {"position_out_of_range", 0},
        {"not_a_search_reply", 0}, {"short_reply", 0},
    };
    const auto inputs = corpus("device_scan");
    ASSERT_GE(inputs.size(), expected.size());
    for (const auto& [name, bytes] : inputs)
    {
        SCOPED_TRACE(name.toStdString());
        // One bench serves every input; each run restarts the scanner before replies are fed in.
        const int found = bench.run(bytes.data(), bytes.size());
        ASSERT_GE(found, 0) << "the bench needs the virtual MIDI service";
        if (const auto it = expected.find(name); it != expected.end())
        {
            EXPECT_EQ(found, it->second);
        }
    }
}
