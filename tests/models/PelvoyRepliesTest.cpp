// How received messages are classified for the Pelvoy's transfers: the fuzz
// target's seeds, run as a table of the kinds they must give.

#include "models/fuzz/PelvoyFuzzTargets.h"

#include "midi/ControllerMessageInformation.h"
#include "midi/StandardTessary2GMidiCommunicator.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <map>

namespace pelvoy_replies_test
{

namespace
{
using Kind = ControllerMessageInformation;

// Lists only the files directly in the pelvoy_replies corpus folder, not in subfolders.
juce::Array<juce::File> corpus()
{
    auto files = juce::File(TESSARY_MODELS_TEST_DIR)
                     .getChildFile("corpus")
                     .getChildFile("pelvoy_replies")
                     .findChildFiles(juce::File::findFiles, false);
    // Sorting fixes the order the seeds run in, so a failure shows up under the same seed on every
    // run.
    files.sort();
    return files;
}

// Gives the whole file as bytes; a file with no bytes gives an empty vector.
std::vector<std::uint8_t> readAll(const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData(block);
    const auto* bytes = static_cast<const std::uint8_t*>(block.getData());
    return std::vector<std::uint8_t>(bytes, bytes + block.getSize());
}
} // namespace

// Every corpus file goes through the fuzz target; only the files named in the table are checked
// against it, and any other file only has to run without failing.
TEST(PelvoyReplies, EverySeedIsClassifiedAsItsShapeSays)
{
    // Seeds named here must give their kind, and a dump must hold exactly
    // the image it names (size) or not at all (0).
    struct Expected
    {
        // A kind of 0 means the bytes are not recognised as any reply.
        int kind;
        // The image size, 500 or 3667, that the reply carries; 0 means it carries neither.
        int holds;
    };
    const std::map<juce::String, Expected> expected = {
        {"identity", {Kind::identityReply, 0}},
        {"identity_other_family", {Kind::identityReply, 0}},
        {"identity_short", {0, 0}},
        {"ack", {Kind::ack, 0}},
        {"nak", {Kind::nak, 0}},
        {"write_complete", {Kind::writeCompleted, 0}},
        {"write_error", {Kind::writeError, 0}},
        {"mode_0", {Kind::modeData, 0}},
        {"mode_1", {Kind::modeData, 0}},
        {"mode_without_value", {0, 0}},
        {"nine_bytes", {0, 0}},
        {"ten_bytes", {0, 0}},
        {"length_too_large", {0, 0}},
        {"length_zero", {0, 0}},
        {"scene_dump", {Kind::sceneDataDump, 500}},
        {"scene_dump_long", {Kind::sceneDataDump, 0}},
        {"global_dump", {Kind::globalDataDump, 3667}},
        {"global_dump_short", {Kind::globalDataDump, 0}},
        {"scene_dump_cut", {0, 0}},
        {"other_model", {0, 0}},
    };
    const auto files = corpus();
    // Stops early when the folder has fewer files than the table, while still allowing extra
    // fuzzer inputs.
    ASSERT_GE(files.size(), (int) expected.size());
    int checked = 0;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        const auto bytes = readAll(file);
        const int kind = tessary_editor::fuzz::runPelvoyReplyInput(bytes.data(), bytes.size());
        const auto found = expected.find(file.getFileName());
        if (found == expected.end())
            continue; // an input the fuzzer kept: it must only run cleanly
        ++checked;
        EXPECT_EQ(kind, found->second.kind);
        // A new communicator for each file, so a member byte taken from an earlier identity reply
        // cannot change how this file is classified.
        StandardTessary2GMidiCommunicator communicator(nullptr, 0x169, 0, true);
        const auto info = communicator.classify(bytes.data(), (int) bytes.size());
        // For scene_dump, holds is 500, so 500 must give true and 3667 false; for an entry whose
        // holds is 0, both sizes must give false.
        for (const int size : {500, 3667})
            EXPECT_EQ(info->holdsPackedDataOf(size), found->second.holds == size) << size;
    }
    // Fails if a named seed is missing from the corpus, because that seed was never counted.
    EXPECT_EQ(checked, (int) expected.size());
}

TEST(PelvoyReplies, IdentityRepliesSetTheMemberByteOfLaterFrames)
{
    StandardTessary2GMidiCommunicator communicator(nullptr, 0x169, 0, true);
    const std::uint8_t identity[] = {0xF0, 0x7E, 0x05, 0x06, 0x02, 0x42, 0x36, 0x01,
                                     0x2A, 0x00, 1,    0,    0,    0,    0xF7};
    const auto info = communicator.classify(identity, (int) sizeof(identity));
    EXPECT_EQ(info->kind, Kind::identityReply);
    EXPECT_EQ(info->value, 5);
    EXPECT_EQ(info->ownModel, 0); // another family, yet its member code is taken
    EXPECT_EQ(communicator.getMemberId(), 0x2A);

    // In the expected frame, 0x2A from the identity reply follows 0x01 0x69, and the data 0x81
    // 0x02 goes out as 0x01 0x01 0x02: a leading byte carries the high bit of 0x81 and both bytes
    // follow as seven-bit values.
    const std::uint8_t data[] = {0x81, 0x02};
    const auto dump = communicator.createGlobalDataDump(data, 2, 3);
    const auto* m = static_cast<const std::uint8_t*>(dump.getData());
    const std::vector<std::uint8_t> bytes(m, m + dump.getSize());
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xF0, 0x42, 0x43, 0x00, 0x01, 0x69, 0x2A, 0x04, 0x00, 0x00,
                                                0x51, 0x01, 0x01, 0x02, 0xF7}));
}
} // namespace pelvoy_replies_test
