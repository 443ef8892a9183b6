// About page, debug window, web page and preferences dialog on a started host.

#include "EditorFixture.h"

#include "app/Application.h"
#include "app/DebugConnectedComponent.h"
#include "app/DebugCoreComponent.h"
#include "app/DebugFocusComponent.h"
#include "app/DebugLogComponent.h"
#include "app/DebugMainComponent.h"
#include "app/DebugSceneComponent.h"
#include "app/DebugWindow.h"
#include "base/DebugLogger.h"
#include "editor/OverlayComponentHolder.h"
#include "framework/SupportedModels.h"
#include "gui/AboutPageComponent.h"
#include "gui/LicensePageAccessController.h"
#include "gui/PreferencesEditComponent.h"
#include "gui/SoftwareLicensePageComponent.h"
#include "platform/SystemBrowser.h"

namespace gui_test
{
namespace
{
using tessary_editor::platform::SystemBrowser;

// Ctrl+Shift with the left button is the gesture combination; the refused variants below each
// change one key or the button.
juce::ModifierKeys gestureMods()
{
    return juce::ModifierKeys(juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier |
                              juce::ModifierKeys::leftButtonModifier);
}

// Builds a synthetic event at (x, y) in c's coordinates, with c as both event and originating
// component, the current time as event and press time, the given click count, default pressure and
// zero orientation, rotation and tilt.
juce::MouseEvent mouseAt(juce::Component& c, int x, int y, juce::ModifierKeys mods, int clicks)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> p((float) x, (float) y);
    return juce::MouseEvent(source, p, mods, juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                            &c, &c, now, p, now, clicks, false);
}

// The web view's helper process is forked from the test program; run as in
// the application, it starts this program again (handled by the test main),
// so the forked copy never runs the test program's own shut-down.
struct ScopedWebViewProcess
{
    // Saves the current factory in previous and, for this object's lifetime, installs one that
    // creates no application object.
    ScopedWebViewProcess() : previous(juce::JUCEApplicationBase::createInstance)
    {
        juce::JUCEApplicationBase::createInstance = [] { return (juce::JUCEApplicationBase*) nullptr; };
    }
    // Restores the saved factory so later tests start applications as before.
    ~ScopedWebViewProcess() { juce::JUCEApplicationBase::createInstance = previous; }
    juce::JUCEApplicationBase::CreateInstanceFunction previous;
};

class ClassicWindowsTest : public EditorFixture
{
protected:
    // Returns null if the main component is missing or the page it holds is not an
    // AboutPageComponent.
    AboutPageComponent* openAbout()
    {
        host->getMasterGuiManager()->showAboutPage();
        return main() != nullptr ? dynamic_cast<AboutPageComponent*>(main()->getAboutPage()) : nullptr;
    }

    // The debug window is tracked as the host's pending component; the cast yields null when there
    // is none or it is another kind.
    DebugWindow* debugWindow() const { return dynamic_cast<DebugWindow*>(host->getPendingComponent()); }

    // Looks up a tab by its exact name and casts its content to Page; it returns null when there
    // is no window, no DebugMainComponent content, no matching tab, or the tab holds another type.
    template <typename Page> Page* debugPage(const char* tab)
    {
        auto* window = debugWindow();
        auto* content =
            window != nullptr ? dynamic_cast<DebugMainComponent*>(window->getContentComponent()) : nullptr;
        if (content == nullptr)
            return nullptr;
        auto& tabs = content->getTabs();
        for (int i = 0; i < tabs.getNumTabs(); ++i)
            if (tabs.getTabNames()[i] == tab)
                return dynamic_cast<Page*>(tabs.getTabContentComponent(i));
        return nullptr;
    }
};
} // namespace

TEST_F(ClassicWindowsTest, AboutPageShowsTheVersionAndTheGestureOpensOneDebugWindow)
{
    ASSERT_TRUE(boot());
    main()->deleteOverlayHolder();
    main()->deleteDeviceSelectPage();

    // The application object gives the version text.
    auto application = std::make_unique<Application>();
    auto* about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->getVersionLabel().getText(), "Version 2.4.0");
    EXPECT_EQ(about->getBounds().getWidth(), 281);
    EXPECT_EQ(about->getVersionLabel().getBounds(), juce::Rectangle<int>(0, 258, 281, 24));
    // 414 is the page height (see the placeholder test), so the notice label sits 40 pixels above
    // the bottom edge.
    EXPECT_EQ(about->getNoticeLabel().getBounds(), juce::Rectangle<int>(0, 414 - 40, 281, 24));
    grabScreen("about.png");

    // Upper seven tenths, wrong keys or wrong button: nothing.
    about->mouseDoubleClick(mouseAt(*about, 100, 289, gestureMods(), 2));
    // Shift is missing here.
    about->mouseDoubleClick(mouseAt(
        *about, 100, 350,
        juce::ModifierKeys(juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::leftButtonModifier), 2));
    // Right button instead of the left one.
    about->mouseDoubleClick(
        mouseAt(*about, 100, 350,
                juce::ModifierKeys(juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier |
                                   juce::ModifierKeys::rightButtonModifier),
                2));
    EXPECT_EQ(host->getPendingComponent(), nullptr);

    // The gesture's press does not close the page; its double-click opens the window once.
    about->mouseDown(mouseAt(*about, 100, 350, gestureMods(), 1));
    about->mouseDoubleClick(mouseAt(*about, 100, 290, gestureMods(), 2));
    auto* first = debugWindow();
    ASSERT_NE(first, nullptr);
    // A repeated gesture returns the existing window rather than building another.
    about->mouseDoubleClick(mouseAt(*about, 100, 300, gestureMods(), 2));
    EXPECT_EQ(debugWindow(), first) << "no second window";
    tessary_test::pumpMessages(50);
    // After pumping messages, no close request for the About page has been posted by the gesture.
    EXPECT_EQ(log->count(Message4Param::closeAboutPage), 0);
    EXPECT_EQ(first->getName(), "Debug Window");
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isResizable());

    // A plain click closes the About page; the debug window stays.
    about->mouseDown(mouseAt(*about, 10, 10, juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 1));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return main()->getAboutPage() == nullptr; }, 2000));
    EXPECT_EQ(debugWindow(), first);

    // Closing posts message 20; the host deletes the window and a new gesture builds a fresh one.
    first->closeButtonPressed();
    // The window disappears only after the host has handled the posted message.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return host->getPendingComponent() == nullptr; }, 2000));
    about = openAbout();
    ASSERT_NE(about, nullptr);
    // y 400 is well inside the lower three tenths of the 414-pixel page.
    about->mouseDoubleClick(mouseAt(*about, 100, 400, gestureMods(), 2));
    EXPECT_NE(debugWindow(), nullptr);
    main()->deleteAboutHolder();
    main()->deleteAboutPage();
    host->deletePendingComponent();
    // The Application object is destroyed only after the page and window made while it existed are
    // gone.
    application.reset();
}

TEST(AboutPage, WithoutAnApplicationTheVersionStaysAtItsPlaceholder)
{
    AboutPageComponent page;
    // With no Application object, the placeholder version text remains.
    EXPECT_EQ(page.getVersionLabel().getText(), "Version 0.0.0");
    EXPECT_EQ(page.getWidth(), 281);
    EXPECT_EQ(page.getHeight(), 414);
    // The page does not consume ordinary key presses.
    EXPECT_FALSE(page.keyPressed(juce::KeyPress('a')));
}

TEST(DebugCoreTable, AddressesShowTheirLow32BitsWithoutLeadingZeros)
{
    // A null pointer prints as 0x0, not as a run of zeros.
    EXPECT_EQ(DebugCoreComponent::formatAddress(nullptr), "0x0");
    // No zero padding: 0xa0b stays three digits.
    EXPECT_EQ(DebugCoreComponent::formatAddress(reinterpret_cast<void*>(std::uintptr_t(0xa0b))), "0xa0b");
    if constexpr (sizeof(void*) == 8)
    {
        // On 64-bit builds the upper half is dropped: 0x1234567890abcdef keeps only 0x90abcdef.
        EXPECT_EQ(
            DebugCoreComponent::formatAddress(reinterpret_cast<void*>(std::uintptr_t(0x1234567890abcdefull))),
            "0x90abcdef");
    }
    // The row table is fixed: entry 21 sits at level 4 and entry 31 is named FileManager.
    EXPECT_EQ(DebugCoreComponent::coreObjectRows[21].level, 4);
    EXPECT_STREQ(DebugCoreComponent::coreObjectRows[31].name, "FileManager");
}

TEST_F(ClassicWindowsTest, DebugPagesShowTheCoreObjectsDevicesScenesFocusAndLog)
{
    addDevice(tessary_test::controller_models::ivrane, "Ivrane Sim");
    tessary_test::pumpMessages(100);
    // Waits until the scan is neither running nor pending, so the device list is settled before
    // boot.
    tessary_test::pumpUntil(
        [this]
        {
            auto* c = host->getMasterConnectionManager();
            return !c->isScanRunning() && !c->isScanPending();
        });
    ASSERT_TRUE(boot());
    ASSERT_NE(DebugWindow::openForHost(), nullptr);
    // While one window exists, a second openForHost call returns null.
    EXPECT_EQ(DebugWindow::openForHost(), nullptr) << "one debug window at a time";

    // No device chosen: host and managers, empty environment rows, an empty device id.
    EXPECT_EQ(DebugCoreComponent::getValueText(0), DebugCoreComponent::formatAddress(host));
    EXPECT_EQ(DebugCoreComponent::getValueText(2),
              DebugCoreComponent::formatAddress(host->getMasterGuiManager()));
    EXPECT_EQ(DebugCoreComponent::getValueText(4), DebugCoreComponent::formatAddress(main()));
    // Rows 9 and 19 show a null address before a device is chosen; row 9 later holds the
    // environment's address.
    EXPECT_EQ(DebugCoreComponent::getValueText(9), "0x0");
    EXPECT_EQ(DebugCoreComponent::getValueText(19), "0x0");
    // Rows with no object behind them show empty text, and rows 13, 14 and 16 show zero.
    for (int row : {1, 10, 11, 12, 15, 17, 18, 20, 21, 26, 27, 30})
        EXPECT_EQ(DebugCoreComponent::getValueText(row), "") << row;
    for (int row : {13, 14, 16})
        EXPECT_EQ(DebugCoreComponent::getValueText(row), "0") << row;

    auto* connected = debugPage<DebugConnectedComponent>("ConnectedDevices");
    auto* scenes = debugPage<DebugSceneComponent>("SceneParameters");
    auto* logs = debugPage<DebugLogComponent>("Logs");
    ASSERT_NE(connected, nullptr);
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(logs, nullptr);
    // The one simulated device gives one row; asking for row 1, past the end, gives empty text.
    EXPECT_EQ(connected->getNumRows(), 1);
    EXPECT_TRUE(DebugConnectedComponent::getCellText(0, 3).contains("Ivrane Sim"));
    EXPECT_EQ(DebugConnectedComponent::getCellText(0, 2),
              SupportedModels::getDisplayName(tessary_test::controller_models::ivrane.modelIndex));
    EXPECT_EQ(DebugConnectedComponent::getCellText(1, 2), "");
    // The scene combo stays empty until a document exists.
    EXPECT_EQ(scenes->getSceneCombo().getNumItems(), 0);

    ASSERT_TRUE(choose(tessary_test::controller_models::ivrane.modelIndex));
    ASSERT_NE(document(), nullptr);
    const int sceneCount = document()->getSceneSet()->getNumScenes();
    // The combo is filled asynchronously after the choice, so the test waits for its item count to
    // reach the scene count.
    ASSERT_TRUE(
        tessary_test::pumpUntil([&] { return scenes->getSceneCombo().getNumItems() == sceneCount; }, 1500));
    EXPECT_EQ(scenes->getSceneCombo().getSelectedId(), 1);
    // Items are numbered from 1: with N scenes, item N-1 reads "Scene N".
    EXPECT_EQ(scenes->getSceneCombo().getItemText(sceneCount - 1), "Scene " + juce::String(sceneCount));
    // The table shows one row for each element of the first scene.
    EXPECT_EQ(scenes->getNumRows(), document()->getSceneSet()->getItem(0)->getSize());
    EXPECT_EQ(DebugCoreComponent::getValueText(21), juce::String(sceneCount));
    EXPECT_EQ(DebugCoreComponent::getValueText(9),
              DebugCoreComponent::formatAddress(host->getDeviceEnvironment()));
    // Row 13 moves from "0" to "1" once a device is chosen.
    EXPECT_EQ(DebugCoreComponent::getValueText(13), "1");

    DebugLogger::getInstance()->logMessage("first");
    DebugLogger::getInstance()->logMessage("second");
    // Each logged message becomes one table row.
    EXPECT_EQ(logs->getNumRows(), 2);
    logs->getClearButton().triggerClick();
    // The clear takes effect after messages are pumped; it empties both the table and the logger,
    // and the window stays open.
    tessary_test::pumpMessages(30);
    EXPECT_EQ(logs->getNumRows(), 0);
    EXPECT_TRUE(DebugLogger::getInstance()->getLines().isEmpty());
    EXPECT_NE(debugWindow(), nullptr);

    auto* focus = debugPage<DebugFocusComponent>("KeyboardFocus");
    ASSERT_NE(focus, nullptr);
    juce::Component named;
    named.setName("FocusProbe");
    named.setWantsKeyboardFocus(true);
    // The description starts with the component's name in angle brackets and a CRLF line end.
    EXPECT_TRUE(DebugFocusComponent::describeFocus(named).startsWith("<FocusProbe>\r\n"));
}

TEST_F(ClassicWindowsTest, WebPageOpensOverTheEditorKeepsForeignAddressesOutAndCloses)
{
    // Installed before boot, so any web view helper started during the test sees the null factory.
    ScopedWebViewProcess webViewProcess;
    juce::StringArray launched;
    // The stub records each URL handed to the system browser and reports success instead of
    // opening anything.
    SystemBrowser::setLauncher(
        [&](const juce::URL& url)
        {
            launched.add(url.toString(true));
            return true;
        });
    ASSERT_TRUE(boot());
    ASSERT_NE(LicensePageAccessController::getInstance(), nullptr);

    // The Help menu's item opens it, also from the device-select page.
    auto helpItem = [this]
    {
        auto help = host->getMenuBarManager()->getMenuForIndex(3, {});
        for (juce::PopupMenu::MenuItemIterator it(help); it.next();)
            if (it.getItem().itemID == ActionManager::showWebPage)
                return it.getItem();
        return juce::PopupMenu::Item();
    };
    EXPECT_EQ(helpItem().text, getLocalisedText("Menu_ShowWebPage"));
    EXPECT_TRUE(helpItem().isEnabled);
    // invokeDirectly is asked not to run synchronously, so the page appears only after pumping.
    ASSERT_TRUE(host->getCommandManager()->invokeDirectly(ActionManager::showWebPage, false));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return main()->getWebPage() != nullptr; }, 2000));
    // The menu item is disabled while a page is open.
    EXPECT_FALSE(helpItem().isEnabled) << "one page at a time";
    auto* page = dynamic_cast<SoftwareLicensePageComponent*>(main()->getWebPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(main()->getDeviceSelectPage(), nullptr) << "device select closed first";
    EXPECT_EQ(page->getBounds(), main()->getLocalBounds());
    // The close button is 70 × 24, inset 85 pixels from the right edge and 39 from the bottom.
    EXPECT_EQ(page->getCloseButton().getBounds(),
              juce::Rectangle<int>(page->getWidth() - 85, page->getHeight() - 39, 70, 24));
    EXPECT_EQ(page->getBrowser().getAllowedDomains(),
              juce::StringArray(LicensePageAccessController::defaultHost));

    auto* commands = host->getCommandManager();
    // While the page is open, copy goes to the browser first and the copy and paste key mappings
    // are removed; both are restored after closing.
    EXPECT_EQ(commands->getFirstCommandTarget(ActionManager::editCopy), &page->getBrowser());
    EXPECT_TRUE(
        commands->getKeyMappings()->getKeyPressesAssignedToCommand(ActionManager::editCopy).isEmpty());
    EXPECT_TRUE(
        commands->getKeyMappings()->getKeyPressesAssignedToCommand(ActionManager::editPaste).isEmpty());

    auto& browser = page->getBrowser();
    // Only https on the allowed host and about:blank load in the page.
    EXPECT_TRUE(browser.pageAboutToLoad("https://www.vexlo-tessary.example/support"));
    EXPECT_TRUE(browser.pageAboutToLoad("about:blank"));
    // javascript: and file: addresses are refused and never reach the launcher.
    EXPECT_FALSE(browser.pageAboutToLoad("javascript:alert(1)"));
    EXPECT_FALSE(browser.pageAboutToLoad("file:///etc/passwd"));
    // These two are refused in the page but handed to the system browser, as the launched list
    // shows: the allowed host appears only in a query string in one, and the other uses http.
    EXPECT_FALSE(browser.pageAboutToLoad("https://elsewhere.example/?www.vexlo-tessary.example"));
    EXPECT_FALSE(browser.pageAboutToLoad("http://www.vexlo-tessary.example/"));
    EXPECT_EQ(launched, juce::StringArray("https://elsewhere.example/?www.vexlo-tessary.example",
                                          "http://www.vexlo-tessary.example/"));
    grabScreen("webpage.png");

    // A second request builds nothing.
    postBroadcastMessage(Message4Param::showWebPage);
    tessary_test::pumpMessages(50);
    EXPECT_EQ(main()->getWebPage(), page);

    page->getCloseButton().triggerClick();
    // Closing removes the page and brings the device-select page back, since opening had closed
    // it.
    ASSERT_TRUE(tessary_test::pumpUntil(
        [&] { return main()->getWebPage() == nullptr && deviceSelect() != nullptr; }, 2000));
    EXPECT_FALSE(
        commands->getKeyMappings()->getKeyPressesAssignedToCommand(ActionManager::editCopy).isEmpty());
    EXPECT_EQ(commands->getFirstCommandTarget(ActionManager::editCopy), host->getActionManager());
    // Clears the stub so later tests do not record into this test's list.
    SystemBrowser::setLauncher(nullptr);
}

TEST_F(ClassicWindowsTest, PreferencesRoundTripThroughTheDialog)
{
    auto& service = tessary_test::virtualMidiService();
    auto sourceA = service.addSource("Dev A", "In 1");
    auto sourceB = service.addSource("Dev B", "In 2");
    // The destination's callback discards every byte it is sent.
    auto destination = service.addDestination("Dev A", "Out 1", [](const std::uint8_t*, int) {});
    ASSERT_TRUE(boot());

    auto* preferences = PreferencesData::getInstance();
    // A stored input name that matches no live source; the dialog appends it as a "(Not
    // Connected)" item.
    preferences->midiInPortName = "Gone - Port";
    preferences->midiOutPortName = "";
    preferences->midiPortManualSetting = false;
    preferences->enableAutoReceive = false;
    preferences->warningBeforeWriting = true;

    // Holds what the combos showed when the dialog first appeared, before act changes anything.
    struct Seen
    {
        juce::StringArray inputItems, outputItems;
        juce::String inputSelected, outputSelected;
        bool combosEnabledBefore = true, combosEnabledAfter = false;
    } seen;

    // Answers the modal dialog from inside its loop.
    auto answer = [&seen](std::function<void(PreferencesEditComponent&)> act)
    {
        juce::Timer::callAfterDelay(
            300,
            [&seen, act]
            {
                auto* modal =
                    dynamic_cast<juce::DialogWindow*>(juce::Component::getCurrentlyModalComponent());
                auto* page = modal != nullptr
                                 ? dynamic_cast<PreferencesEditComponent*>(modal->getContentComponent())
                                 : nullptr;
                if (page == nullptr)
                {
                    ADD_FAILURE() << "no preferences dialog";
                    if (modal != nullptr)
                        modal->exitModalState(1);
                    return;
                }
                for (auto* child : page->getChildren())
                    if (auto* box = dynamic_cast<juce::ComboBox*>(child))
                    {
                        // Any combo not named MidiInDevice is counted as the output combo.
                        auto& items = box->getName() == "MidiInDevice" ? seen.inputItems : seen.outputItems;
                        for (int i = 0; i < box->getNumItems(); ++i)
                            items.add(box->getItemText(i));
                        (box->getName() == "MidiInDevice" ? seen.inputSelected : seen.outputSelected) =
                            box->getText();
                        // Ends true only if every combo was enabled.
                        seen.combosEnabledBefore = seen.combosEnabledBefore && box->isEnabled();
                    }
                act(*page);
            });
    };
    auto find = [](PreferencesEditComponent& page, const juce::String& name) -> juce::Component*
    {
        for (auto* child : page.getChildren())
            if (child->getName() == name)
                return child;
        return nullptr;
    };

    // Cancel after changes stores nothing.
    answer(
        [&](PreferencesEditComponent& page)
        {
            dynamic_cast<juce::Button*>(find(page, "MidiPortManualSetting"))->triggerClick();
            // callAsync runs the remaining steps after the current callback returns, and they
            // still run inside the modal loop.
            juce::MessageManager::callAsync(
                [&page, find]
                {
                    dynamic_cast<juce::Button*>(find(page, "AutoReceive"))
                        ->setToggleState(true, juce::sendNotification);
                    dynamic_cast<juce::Button*>(find(page, "CancelButton"))->triggerClick();
                });
        });
    // Returns only after the dialog has closed, so the checks below see the stored values.
    host->getActionManager()->showPreferences();
    EXPECT_EQ(seen.inputItems,
              juce::StringArray("Dev A - In 1", "Dev B - In 2", "Gone - Port (Not Connected)"));
    EXPECT_EQ(seen.inputSelected, "Gone - Port (Not Connected)");
    EXPECT_EQ(seen.outputItems, juce::StringArray("Dev A - Out 1"));
    // With no stored output name, nothing is selected.
    EXPECT_EQ(seen.outputSelected, "") << "no stored name, no selection";
    EXPECT_FALSE(seen.combosEnabledBefore) << "manual setting off";
    EXPECT_FALSE(preferences->midiPortManualSetting);
    EXPECT_FALSE(preferences->enableAutoReceive);
    EXPECT_EQ(preferences->midiInPortName, "Gone - Port");

    // OK stores every value; the stored port survives while it is not changed.
    seen = {};
    answer(
        [&](PreferencesEditComponent& page)
        {
            auto* manual = dynamic_cast<juce::Button*>(find(page, "MidiPortManualSetting"));
            manual->triggerClick();
            juce::MessageManager::callAsync(
                [&page, find, &seen]
                {
                    // Turning the manual setting on from off enables both port combos.
                    seen.combosEnabledAfter =
                        find(page, "MidiInDevice")->isEnabled() && find(page, "MidiOutDevice")->isEnabled();
                    // Id 1 is the first and only output item, "Dev A - Out 1".
                    dynamic_cast<juce::ComboBox*>(find(page, "MidiOutDevice"))->setSelectedId(1);
                    dynamic_cast<juce::Button*>(find(page, "AutoReceive"))
                        ->setToggleState(true, juce::sendNotification);
                    dynamic_cast<juce::Button*>(find(page, "WarningBeforeWriting"))
                        ->setToggleState(false, juce::sendNotification);
                    dynamic_cast<juce::Button*>(find(page, "OkButton"))->triggerClick();
                });
        });
    host->getActionManager()->showPreferences();
    EXPECT_TRUE(seen.combosEnabledAfter);
    EXPECT_TRUE(preferences->midiPortManualSetting);
    EXPECT_TRUE(preferences->enableAutoReceive);
    EXPECT_FALSE(preferences->warningBeforeWriting);
    // The input combo was not touched, so the stored name survives even though its port is
    // missing.
    EXPECT_EQ(preferences->midiInPortName, "Gone - Port");
    EXPECT_EQ(preferences->midiOutPortName, "Dev A - Out 1");

    // Reopening shows what was stored; OK with the manual setting off still stores the names.
    seen = {};
    answer(
        [&](PreferencesEditComponent& page)
        {
            dynamic_cast<juce::Button*>(find(page, "MidiPortManualSetting"))->triggerClick();
            juce::MessageManager::callAsync(
                [&page, find]
                {
                    // Id 2 is the second input item, "Dev B - In 2", which is the name stored
                    // below.
                    dynamic_cast<juce::ComboBox*>(find(page, "MidiInDevice"))->setSelectedId(2);
                    dynamic_cast<juce::Button*>(find(page, "OkButton"))->triggerClick();
                });
        });
    host->getActionManager()->showPreferences();
    EXPECT_EQ(seen.outputSelected, "Dev A - Out 1");
    // The manual setting stored by the last round opens the dialog with the combos enabled.
    EXPECT_TRUE(seen.combosEnabledBefore);
    EXPECT_FALSE(preferences->midiPortManualSetting);
    EXPECT_EQ(preferences->midiInPortName, "Dev B - In 2");
    EXPECT_EQ(preferences->midiOutPortName, "Dev A - Out 1");
}

TEST_F(ClassicWindowsTest, PreferencesDialogScreenshot)
{
    // The screenshot is only taken when a directory for it is given.
    if (juce::SystemStats::getEnvironmentVariable("TESSARY_SCREENSHOT_DIR", {}).isEmpty())
        GTEST_SKIP() << "TESSARY_SCREENSHOT_DIR not set";
    auto source = tessary_test::virtualMidiService().addSource("Dev A", "In 1");
    ASSERT_TRUE(boot());
    // The grab runs inside the modal loop, and closing the modal dialog lets showPreferences
    // return.
    juce::Timer::callAfterDelay(200,
                                []
                                {
                                    grabScreen("preferences.png");
                                    if (auto* modal = juce::Component::getCurrentlyModalComponent())
                                        modal->exitModalState(1);
                                });
    host->getActionManager()->showPreferences();
}

// The debug window as a developer meets it: at (50, 50), 500 x 300, with a
// frame of its own, five tab buttons whose captions stand out from their
// tabs, and tables on white with the given row colours.
TEST_F(ClassicWindowsTest, DebugWindowOpensFramedWithReadableTabsAndWhiteTables)
{
    ASSERT_TRUE(boot());
    auto* window = DebugWindow::openForHost();
    ASSERT_NE(window, nullptr);
    tessary_test::pumpMessages(50);
    // Checked after pumping, once the window has taken its position and size.
    EXPECT_EQ(window->getBounds(), juce::Rectangle<int>(50, 50, 500, 300));
    EXPECT_FALSE(window->isUsingNativeTitleBar());
    EXPECT_GT(window->getTitleBarHeight(), 0);
    EXPECT_GT(window->getBorderThickness().getLeft(), 0);

    auto* content = dynamic_cast<DebugMainComponent*>(window->getContentComponent());
    ASSERT_NE(content, nullptr);
    auto& bar = content->getTabs().getTabbedButtonBar();
    ASSERT_EQ(bar.getNumTabs(), 5);
    for (int i = 0; i < bar.getNumTabs(); ++i)
    {
        auto* tab = bar.getTabButton(i);
        SCOPED_TRACE(tab->getButtonText());
        ASSERT_TRUE(tab->isVisible());
        const auto picture = tab->createComponentSnapshot(tab->getLocalBounds());
        // The caption's pixels: far from the colour that fills the tab.
        const auto fill = picture.getPixelAt(picture.getWidth() / 2, 2);
        // Counts pixels whose brightness differs from the fill by more than 0.45; more than 20
        // such pixels counts as a readable caption.
        int ink = 0;
        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                if (std::abs(picture.getPixelAt(x, y).getBrightness() - fill.getBrightness()) > 0.45f)
                    ++ink;
        EXPECT_GT(ink, 20);
        // The whole caption stands on its button, narrowed a little at most.
        EXPECT_LE(tab->getLookAndFeel().getTabButtonFont(*tab, (float) tab->getHeight()).getStringWidthFloat(
                      tab->getButtonText()) * 0.9f,
                  (float) tab->getTextArea().getWidth());
    }

    // A table without rows shows white, as the page does.
    auto* connected = debugPage<DebugConnectedComponent>("ConnectedDevices");
    ASSERT_NE(connected, nullptr);
    const auto empty = connected->createComponentSnapshot(connected->getLocalBounds());
    // The centre of the table with no rows must be opaque white.
    EXPECT_EQ(empty.getPixelAt(connected->getWidth() / 2, connected->getHeight() / 2).getARGB(), 0xffffffffu);

    auto* core = debugPage<DebugCoreComponent>("Core Classes");
    ASSERT_NE(core, nullptr);
    const auto page = core->createComponentSnapshot(core->getLocalBounds());
    // Rows: even white, odd 0x22bfebff over white.
    const int rowHeight = core->getTable().getRowHeight();
    // Samples the middle of row 0 and row 1 from y 21; with a row height of 22, that is y 32 and y
    // 54.
    const int firstRowY = 20 + 1;
    EXPECT_EQ(page.getPixelAt(200, firstRowY + rowHeight / 2 + 0 * rowHeight).getARGB(), 0xffffffffu);
    EXPECT_EQ(page.getPixelAt(200, firstRowY + rowHeight / 2 + 1 * rowHeight).getARGB(),
              juce::Colours::white.overlaidWith(juce::Colour(0x22bfebff)).getARGB());
    grabScreen("debug-window.png");
    // Deletes the debug window, which the host holds as its pending component.
    host->deletePendingComponent();
}
} // namespace gui_test
