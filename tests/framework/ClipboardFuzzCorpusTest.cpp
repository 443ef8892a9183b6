// The seeds the clipboard fuzzer starts from, run through the same code.

#include "framework/fuzz/ClipboardFuzzTargets.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

TEST(FuzzCorpus, ClipboardPasteSeeds)
{
    auto files = juce::File(TESSARY_FRAMEWORK_TEST_DIR)
                     .getChildFile("corpus/clipboard_paste")
                     .findChildFiles(juce::File::findFiles, false);
    files.sort();
    ASSERT_GE(files.size(), 5);
    juce::StringArray read;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        if (tessary_editor::fuzz::runClipboardPasteInput(static_cast<const uint8_t*>(bytes.getData()),
                                                         bytes.getSize()) > 0)
            read.add(file.getFileName());
    }
    // The block sets among them are read; the nested one, the self-naming entity, the
    // instruction the parser never finishes and the plain text are not.
    EXPECT_EQ(read, (juce::StringArray{"foreign_flat.xml", "markup_kinds.xml", "own_copy.xml"}));
}
