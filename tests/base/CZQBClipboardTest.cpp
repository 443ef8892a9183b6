/*
 * Tests CZQBClipboard, which copies memory blocks under a kind tag to a desktop clipboard and
 * pastes them back only when the tag matches exactly. The fixture installs an in-process clipboard
 * as the Clipboard instance before acquiring the shared service, and releases the service before
 * clearing the instance. Binary blocks are published as readable text, and text blocks are
 * published as their own text. Text that another program put on the clipboard is pasted in place
 * of the block.
 */
#include "base/CZQBClipboard.h"
#include "base/Clipboard.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

using tessary_editor::platform::Clipboard;
using tessary_editor::platform::InProcessClipboard;

namespace
{
class CZQBClipboardTest : public ::testing::Test
{
protected:
    CZQBClipboardTest()
    {
        Clipboard::setInstance(&desktop);
        clipboard = CZQBClipboard::acquire();
    }
    ~CZQBClipboardTest() override
    {
        CZQBClipboard::release();
        Clipboard::setInstance(nullptr);
    }

    static juce::MemoryBlock bytes(std::initializer_list<int> values)
    {
        juce::MemoryBlock block;
        for (int v : values)
        {
            // Each int is cut to one char, so values such as 0xff are stored as that single byte.
            const auto b = (char) v;
            block.append(&b, 1);
        }
        return block;
    }

    InProcessClipboard desktop;
    CZQBClipboard* clipboard = nullptr;
};
} // namespace

// Runs first in its process only under ctest; the tag starts empty in any case
// until something is copied.
TEST_F(CZQBClipboardTest, KindTagGatesPasting)
{
    const auto scene = bytes({0x00, 0x7f, 0x80, 0xff, 0x00, 0x41});
    clipboard->copyText("Pelvoy - SceneData", scene);
    EXPECT_TRUE(clipboard->canPaste("Pelvoy - SceneData"));
    // Tags are compared case-sensitively, and an empty tag matches nothing.
    EXPECT_FALSE(clipboard->canPaste("pelvoy - scenedata"));
    EXPECT_FALSE(clipboard->canPaste(""));

    juce::MemoryBlock target = bytes({1, 2, 3});
    EXPECT_FALSE(clipboard->pasteText("Kavrin - SceneData", target));
    // A refused paste must leave the target exactly as it was.
    EXPECT_EQ(target, bytes({1, 2, 3})) << "untouched on refusal";
}

TEST_F(CZQBClipboardTest, BinaryBlocksComeBackByteForByte)
{
    const auto scene = bytes({0x00, 0x7f, 0x80, 0xff, 0x00, 0xc3, 0x28, 0x41});
    clipboard->copyText("Pelvoy - SceneData", scene);
    EXPECT_EQ(desktop.getText(), "00 7f 80 ff 00 c3 28 41") << "published as readable text";

    juce::MemoryBlock pasted;
    ASSERT_TRUE(clipboard->pasteText("Pelvoy - SceneData", pasted));
    EXPECT_EQ(pasted, scene);

    // A longer target keeps its tail; it is never shrunk.
    juce::MemoryBlock longer = bytes({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    // Pasting 8 bytes into a 10-byte block overwrites bytes 0 to 7 and leaves bytes 8 and 9 at 9.
    ASSERT_TRUE(clipboard->pasteText("Pelvoy - SceneData", longer));
    EXPECT_EQ(longer.getSize(), 10u);
    EXPECT_EQ(juce::MemoryBlock(longer.getData(), 8), scene);
    EXPECT_EQ(longer[8], 9);
    EXPECT_EQ(longer[9], 9);

    // The block survives the service, like the desktop clipboard does.
    CZQBClipboard::release();
    // After release and a new acquire, the block and its tag are still there to paste.
    clipboard = CZQBClipboard::acquire();
    juce::MemoryBlock again;
    ASSERT_TRUE(clipboard->pasteText("Pelvoy - SceneData", again));
    EXPECT_EQ(again, scene);
}

TEST_F(CZQBClipboardTest, TextBlocksArePublishedAsTheirText)
{
    const juce::String xml = juce::String::fromUTF8("<ParameterBlockSet name=\"シーン\"/>");
    juce::MemoryBlock block(xml.toRawUTF8(), xml.getNumBytesAsUTF8());
    clipboard->copyText("Kavrin - SceneParameter", block);
    EXPECT_EQ(desktop.getText(), xml);

    juce::MemoryBlock pasted;
    ASSERT_TRUE(clipboard->pasteText("Kavrin - SceneParameter", pasted));
    EXPECT_EQ(pasted, block);
}

TEST_F(CZQBClipboardTest, ForeignTextReplacesTheBlock)
{
    clipboard->copyText("Pelvoy - SceneData", bytes({0, 1, 2}));
    desktop.copyText(juce::String::fromUTF8("another application's text é"));

    juce::MemoryBlock pasted;
    // The foreign text replaces the block, and it comes back as the pasted bytes.
    ASSERT_TRUE(clipboard->pasteText("Pelvoy - SceneData", pasted))
        << "the tag still matches this process's copy";
    EXPECT_EQ(pasted.toString(), juce::String::fromUTF8("another application's text é"));

    desktop.copyText({});
    juce::MemoryBlock untouched = bytes({5, 6});
    ASSERT_TRUE(clipboard->pasteText("Pelvoy - SceneData", untouched));
    // An empty desktop clipboard still passes the tag check, but it writes nothing into the
    // target.
    EXPECT_EQ(untouched, bytes({5, 6})) << "an empty clipboard copies nothing";
}

// The X11 clipboard itself: run in the X suite (tests/app/CMakeLists.txt).
TEST(UnderX, DesktopClipboardCarriesBlocksAndForeignText)
{
    const char* display = std::getenv("DISPLAY");
    // Skipped when no X display is set.
    if (display == nullptr || *display == 0)
        GTEST_SKIP() << "needs X";

    tessary_editor::platform::SystemClipboard system;
    Clipboard::setInstance(&system);
    auto* clipboard = CZQBClipboard::acquire();

    juce::MemoryBlock scene;
    for (int i = 0; i < 300; ++i)
    {
        // Builds 300 bytes with a zero at every seventh place, so the block is long and has zeros
        // inside it.
        const auto b = (char) (i % 7 == 0 ? 0 : (i * 37) & 0xff);
        scene.append(&b, 1);
    }
    clipboard->copyText("Kavrin - SceneData", scene);
    // The X clipboard must hold exactly the text that textForBlock makes for the block.
    EXPECT_EQ(juce::SystemClipboard::getTextFromClipboard(), CZQBClipboard::textForBlock(scene));

    juce::MemoryBlock pasted;
    ASSERT_TRUE(clipboard->pasteText("Kavrin - SceneData", pasted));
    EXPECT_EQ(pasted, scene);

    // Text copied by other code takes the block's place, as with the in-process clipboard.
    juce::SystemClipboard::copyTextToClipboard("typed elsewhere");
    juce::MemoryBlock foreign;
    ASSERT_TRUE(clipboard->pasteText("Kavrin - SceneData", foreign));
    EXPECT_EQ(foreign.toString(), "typed elsewhere");

    CZQBClipboard::release();
    Clipboard::setInstance(nullptr);
}
