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

// Each file seed is read by the reader its first byte names: the valid ones
// and those whose damaged digest the fuzzer makes right are taken, every
// broken one is refused.
TEST_F(FuzzCorpus, FileSeeds)
{
    const auto files = corpus("orlisk_files");
    ASSERT_GE(files.size(), 17);
    for (const auto& file : files)
    {
        const auto name = file.getFileName();
        SCOPED_TRACE(name.toStdString());
        const auto bytes = readAll(file);
        const int read = tessary_editor::fuzz::runOrliskFileInput(bytes.data(), bytes.size());
        if (name.startsWith("seed-"))
        {
            EXPECT_EQ(read, name.endsWith("-valid") || name.endsWith("-digest-made-right") ? 1 : 0);
        }
    }
}
} // namespace orlisk_test
