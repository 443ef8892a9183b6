#include "rusvel/RusvelFixture.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/fuzz/RusvelFuzzTargets.h"
#include "units/UnitElfLoader.h"

namespace tessary_test::rusvel
{
namespace
{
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
    tessary_editor::setUnitLoaderConsoleOutput(false);
    const auto files = corpus("library");
    ASSERT_GE(files.size(), 4);
    int accepted = 0;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        auto bytes = bytesOf(file);
        if (rv::fuzz::runLibraryInput(bytes.data(), bytes.size()) == 0)
            ++accepted;
        // Cut short, the digest no longer fits and nothing is read.
        EXPECT_EQ(rv::fuzz::runLibraryInput(bytes.data(), bytes.size() / 2), 3);
    }
    EXPECT_EQ(accepted, 1) << "only the empty document is a valid library";
}
} // namespace tessary_test::rusvel
