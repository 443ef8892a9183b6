/*
 * Renders the main window, each page, a progress window and each menu in English and Japanese to
 * PNG files beside the test program. Along the way it checks that command descriptions, tab names
 * and message keys have translations. The fixture installs the application's look and feel, a
 * command manager and the message engine. Each language installs its translation resource before
 * the component is built, so texts are translated at construction. A menu is captured by finding
 * the desktop window that appears after it is shown.
 */
#include "base/CZQBResource.h"
#include "base/MessageEngine.h"
#include "editor/CommonLookAndFeel.h"
#include "orlisk/OrliskFixture.h"
#include "orlisk/core/Commands.h"
#include "orlisk/gui/OrliskDeviceCommunicationProgress.h"
#include "orlisk/gui/Orlisk_MainComponent.h"
#include "orlisk/gui/Orlisk_MenuBarModel.h"

#include <algorithm>

namespace orlisk_test
{
namespace
{
// The translation file of a language as the host installs it.
void installTranslations(const juce::String& name)
{
    // The first call, given no buffer, supplies the size; the second copies that many bytes into
    // the block.
    const int size = getNamedResource(name, "txt");
    ASSERT_GT(size, 0);
    juce::MemoryBlock bytes((size_t) size);
    getNamedResource(name, "txt", bytes.getData());
    // The false argument keeps keys case-sensitive; the new mappings object is handed over to
    // JUCE, which deletes it later.
    juce::LocalisedStrings::setCurrentMappings(new juce::LocalisedStrings(bytes.toString(), false));
}

// Writes a picture next to the test program for a look by eye.
void writePicture(const juce::Image& image, const juce::String& name)
{
    const auto file = juce::File::getSpecialLocation(juce::File::currentExecutableFile)
                          .getParentDirectory()
                          .getChildFile("orlisk-snapshots")
                          .getChildFile(name + ".png");
    file.getParentDirectory().createDirectory();
    // A FileOutputStream on an existing file appends to it, so the old picture is deleted first.
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(image, out);
}

class MenuPictures : public OrliskFixture
{
protected:
    void SetUp() override
    {
        OrliskFixture::SetUp();
        // A command manager lets the menu items resolve to command names.
        services.withCommands = true;
        // Paired with the release in TearDown.
        MessageEngine::acquire();
        // As in the application, whose texts draw in its own typefaces.
        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    }

    void TearDown() override
    {
        // Menus still drawn with the look and feel and translations are closed and pumped away
        // before those are cleared.
        juce::PopupMenu::dismissAllActiveMenus();
        tessary_test::pumpMessages(20);
        juce::LocalisedStrings::setCurrentMappings(nullptr);
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
        MessageEngine::release();
        OrliskFixture::TearDown();
    }

    // Opens a menu, waits for its window and returns a picture of it.
    juce::Image pictureOfMenu(Orlisk_MenuBarModel& model, int index)
    {
        auto& desktop = juce::Desktop::getInstance();
        // Records the desktop windows that exist beforehand; the menu's window is the one not in
        // this list.
        std::vector<juce::Component*> before;
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            before.push_back(desktop.getComponent(i));
        auto opened = [&]() -> juce::Component*
        {
            for (int i = 0; i < desktop.getNumComponents(); ++i)
                if (std::find(before.begin(), before.end(), desktop.getComponent(i)) == before.end())
                    return desktop.getComponent(i);
            return nullptr;
        };
        auto menu = model.getMenuForIndex(index, {});
        menu.showMenuAsync(
            juce::PopupMenu::Options().withTargetScreenArea({100, 100, 1, 1}));
        // The window is made at once; a picture of it is taken before the
        // menu's own timer may close it on a desktop without focus.
        juce::Image image;
        if (auto* window = opened())
            image = window->createComponentSnapshot(window->getLocalBounds());
        juce::PopupMenu::dismissAllActiveMenus();
        // Waits for the menu window to go, so the next call's list of earlier windows does not
        // hold it.
        tessary_test::pumpUntil([&] { return opened() == nullptr; });
        return image;
    }

    // Owned by the fixture; TearDown unsets it as the default before the fixture destroys it.
    CommonLookAndFeel lookAndFeel;
};
} // namespace

TEST_F(MenuPictures, EveryTextIsTranslatedInBothLanguagesAndTheMenusOpen)
{
    for (const char* language : {"en", "ja"})
    {
        SCOPED_TRACE(language);
        // The locale variable holds only for one language's pass.
        tessary_test::ScopedEnvironment environment;
        environment.set("TESSARY_LOCALE_LANGUAGE", language);
        installTranslations(juce::String("Translations_") + language);
        // Built after the translations are installed, so its texts use them.
        Orlisk_MainComponent main;
        for (const auto& d : command::descriptions())
            EXPECT_NE(juce::String(d.key), juce::translate(d.key)) << d.key;
        for (const char* tab : {"PROJECT", "SCALE", "CONTROL", "GLOBAL"})
            EXPECT_TRUE(juce::translate(tab).isNotEmpty());
        for (const char* key : {"window_title_error", "midi_timeout", "midi_unknown_error", "file_error_open",
                                "file_error_file_contents", "file_error_write", "file_discard_check_message",
                                "orlisk_file_open_project_file_dialog_title",
                                "orlisk_file_save_control_mapping_file_dialog_title", "warning_on_device_write"})
            EXPECT_NE(juce::String(key), juce::translate(key)) << key;

        writePicture(main.createComponentSnapshot(main.getLocalBounds()), juce::String("main-") + language);
        // Every page with something selected on it.
        host = ApplicationHost::getInstance();
        host->selectedProject.set(0);
        // Selects two pads, so the control page draws a selection.
        host->controlEditor.selection = {20, 21};
        for (int page = 0; page < 4; ++page)
        {
            main.showPage(page);
            main.getPage(page)->refresh();
            tessary_test::pumpMessages(5);
            writePicture(main.createComponentSnapshot(main.getLocalBounds()),
                         "page-" + juce::String(page) + "-" + language);
        }
        // Item 1 is a knob, so this picture shows the knob variant of the control page.
        host->controlEditor.selection = {1};
        main.refreshControlPage();
        main.showPage(MainView::controlPage);
        writePicture(main.createComponentSnapshot(main.getLocalBounds()), juce::String("page-2-knob-") + language);
        host->controlEditor.selection.clear();
        main.showPage(MainView::projectPage);
        {
            // A transfer's window: its title and bar, no other text.
            OrliskDeviceCommunicationProgress progress(juce::translate("orlisk_menu_communication_receive_globals"),
                                                       [] { return 0.5; });
            // The poll returns 0.5, so the bar heads for half full; the window appears
            // asynchronously, which is why the test waits for it.
            progress.launchThread();
            auto* window = progress.getAlertWindow();
            ASSERT_TRUE(tessary_test::pumpUntil([&] { return window->isShowing(); }));
            // The bar moves towards its value over a few frames.
            tessary_test::pumpMessages(800);
            writePicture(window->createComponentSnapshot(window->getLocalBounds()),
                         juce::String("progress-") + language);
        }
        Orlisk_MenuBarModel model;
        for (int index = 0; index < 4; ++index)
        {
            const auto image = pictureOfMenu(model, index);
            // An invalid image means no new desktop window was found for the menu.
            ASSERT_TRUE(image.isValid()) << index;
            EXPECT_GT(image.getHeight(), 20);
            writePicture(image, "menu-" + juce::String(index) + "-" + language);
        }
    }
}
} // namespace orlisk_test
