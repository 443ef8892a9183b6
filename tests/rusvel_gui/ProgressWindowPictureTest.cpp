/*
 * Captures the progress window of a slot walk as a PNG of the whole screen, in Japanese when the
 * locale asks for it and in English otherwise, and is skipped unless TESSARY_SCREENSHOT_DIR names
 * a folder. The translations come from a named resource, and the window runs with a callback that
 * always returns 8 and 17. The screen is grabbed after 600 pumps.
 */
#include "base/CZQBResource.h"
#include "base/PlatformLanguage.h"
#include "rusvel/RusvelFixture.h"
#include "rusvel/gui/RusvelDeviceCommunicationProgress.h"

namespace tessary_test::rusvel
{
// The progress window as a user sees it, in the language the environment
// asks for, grabbed from the screen into TESSARY_SCREENSHOT_DIR.
TEST(RusvelProgressWindowPicture, SlotWalkWindow)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable("TESSARY_SCREENSHOT_DIR", {});
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARY_SCREENSHOT_DIR not set";
    const bool japanese = tessary_editor::platform::PlatformLanguage::getLocaleLanguageCode() == "ja";
    const juce::String name = japanese ? "Translations_ja" : "Translations_en";
    // The first call gives the resource size, which is clamped to 0 when negative; the second call
    // copies the bytes into the block.
    juce::MemoryBlock bytes(size_t(std::max(getNamedResource(name, "txt"), 0)));
    getNamedResource(name, "txt", bytes.getData());
    juce::LocalisedStrings::setCurrentMappings(new juce::LocalisedStrings(bytes.toString(), false));

    rv::RusvelProgressLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    rv::RusvelDeviceCommunicationProgress window(
        juce::translate("rusvel_menu_communication_receive_modfx_slot_status"), [] { return std::pair{8, 17}; });
    window.launchThread();
    pumpMessages(600);
    juce::ChildProcess grab;
    const auto file = juce::File(folder).getChildFile(japanese ? "rusvel_progress_ja.png" : "rusvel_progress_en.png");
    // ImageMagick's import grabs the root window, waiting up to 20 s; the test checks only that
    // the file exists.
    if (grab.start(juce::StringArray{"import", "-window", "root", file.getFullPathName()}))
        grab.waitForProcessToFinish(20000);
    EXPECT_TRUE(file.existsAsFile());
    window.stopThread(1000);
    // Both process-wide settings are reset, so later tests run with the default look and no
    // translations.
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    juce::LocalisedStrings::setCurrentMappings(nullptr);
}
} // namespace tessary_test::rusvel
