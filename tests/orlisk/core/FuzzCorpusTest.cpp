#include "orlisk/OrliskFixture.h"
#include "fuzz/OrliskFuzzTargets.h"

namespace orlisk_test
{
namespace
{
class FuzzCorpus : public OrliskFixture
{
protected:
    void SetUp() override
    {
        OrliskFixture::SetUp();
        dc::engine().completionCallback = {};
    }

    static juce::Array<juce::File> corpus(const char* name)
    {
        auto files = juce::File(TESSARY_ORLISK_TEST_DIR).getChildFile("corpus").getChildFile(name).findChildFiles(
            juce::File::findFiles, false);
        files.sort();
        return files;
    }
};
} // namespace

// The fuzzers' seeds and the inputs they found worth keeping, run through the
// same code as ordinary tests.
TEST_F(FuzzCorpus, ReplySeeds)
{
    const auto files = corpus("orlisk_replies");
    ASSERT_GE(files.size(), 14);
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        const auto bytes = readAll(file);
        tessary_editor::fuzz::runOrliskReplyInput(bytes.data(), bytes.size());
        EXPECT_FALSE(dc::engine().running);
    }
}

TEST_F(FuzzCorpus, FileSeeds)
{
    const auto files = corpus("orlisk_files");
    ASSERT_GE(files.size(), 5);
    int accepted = 0;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        const auto bytes = readAll(file);
        juce::MemoryInputStream stream(bytes.data(), bytes.size(), false);
        const bool whole = data::file::readAllFrom(stream) == data::file::ok;
        accepted += whole ? 1 : 0;
        const int read = tessary_editor::fuzz::runOrliskFileInput(bytes.data(), bytes.size());
        // A damaged digest stops no read of the fuzzer's second pass, which makes it right.
        auto damaged = bytes;
        if (damaged.size() > 72)
        {
            damaged[40] ^= 0x5A;
            const int readDamaged = tessary_editor::fuzz::runOrliskFileInput(damaged.data(), damaged.size());
            EXPECT_LE(readDamaged, read);
            EXPECT_GE(readDamaged, whole ? 1 : 0);
        }
    }
    EXPECT_GT(accepted, 0);
}
} // namespace orlisk_test
