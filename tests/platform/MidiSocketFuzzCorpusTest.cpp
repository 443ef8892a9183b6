// The seeds the MIDI socket fuzzer starts from, run through the same code.

#include "platform/fuzz/MidiSocketFuzzTargets.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <map>

TEST(FuzzCorpus, MidiSocketFrameSeeds)
{
    auto files = juce::File(TESSARY_PLATFORM_TEST_DIR)
                     .getChildFile("corpus/midi_socket_frames")
                     .findChildFiles(juce::File::findFiles, false);
    files.sort();
    ASSERT_GE(files.size(), 4);
    // The lines of each seed that are refused, each with its error frame.
    const std::map<juce::String, int> refusals = {
        {"deep_brackets", 3}, {"numbers_and_escapes", 1}, {"refusals", 8}, {"session", 0}};
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        const int refused = tessary_editor::fuzz::runMidiSocketFramesInput(
            static_cast<const uint8_t*>(bytes.getData()), bytes.getSize());
        const auto known = refusals.find(file.getFileName());
        EXPECT_EQ(refused, known != refusals.end() ? known->second : refused);
    }
}
