/*
 * Tests the main window component, starting each time from a fixture that has already built an
 * Orlisk_MainComponent and read the host singleton. The tests drive the component through tab
 * clicks, file-drop calls, broadcast messages and command invocations. They pump the message loop
 * so asynchronous work lands before anything is checked. The outputs they observe are the shared
 * data container, the host, and the window services, which record the window title, the progress
 * titles and the dialog requests. Device transfers run against a simulated device reached over
 * virtual MIDI ports.
 */
#include "orlisk/gui/OrliskWindowFixture.h"
#include "orlisk/core/Commands.h"
#include "orlisk/gui/OrliskDeviceCommunicationProgress.h"
#include "orlisk/gui/Orlisk_MainComponent.h"
#include "orlisk/gui/Orlisk_MenuBarModel.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"

namespace orlisk_test
{
namespace
{
// Adds a z-order check for the four tabs on top of the window fixture.
class MainComponentTest : public OrliskWindowFixture
{
protected:
    // Whether the tab lies above the other tabs among the children.
    bool isTopmostTab(int index)
    {
        // A higher child index is painted later, so it sits above. The tab is topmost when none of
        // the other three tabs has a higher index. For example, tab 2 at index 7 with the others
        // at 4 to 6 returns true.
        const int at = main->getIndexOfChildComponent(main->getTab(index));
        for (int i = 0; i < 4; ++i)
            if (i != index && main->getIndexOfChildComponent(main->getTab(i)) > at)
                return false;
        return true;
    }
};
} // namespace

// Checks the default frame size, the first page shown, the tab placement, command routing and a
// clean default document.
TEST_F(MainComponentTest, BuildsItsFrameAndRegistersWithTheHost)
{
    EXPECT_EQ(1282, main->getWidth());
    EXPECT_EQ(702, main->getHeight());
    EXPECT_EQ(main.get(), host->mainComponent);
    EXPECT_EQ(0, main->getCurrentPage());
    EXPECT_TRUE(main->getPage(0)->isVisible());
    EXPECT_FALSE(main->getPage(1)->isVisible());
    EXPECT_EQ(juce::Rectangle<int>(137, 0, 150, 30), main->getTab(1)->getBounds());
    // An x of 1132 is the width 1282 minus the tab width 150, so the last tab sits flush with the
    // right edge while tab 1 follows the first one from the left.
    EXPECT_EQ(juce::Rectangle<int>(1132, 0, 150, 30), main->getTab(3)->getBounds());
    // Save must reach the main component's own target first, so the menu and keyboard commands act
    // on this window.
    EXPECT_EQ(&main->getCommandTarget(), windowServices.commands.getFirstCommandTarget(command::save));
    EXPECT_NE(nullptr, windowServices.commands.getCommandForID(command::about));
    // The factory defaults are loaded and the document is clean.
    EXPECT_EQ(0, std::memcmp("GLOB", container->deviceGlobalImage.data(), 4));
    EXPECT_FALSE(host->hasUnsavedChanges());
    // A clean document shows no trailing asterisk; later tests expect " *" once the data has
    // changed.
    EXPECT_EQ("VEXLO TESSARY Editor - Untitled", windowServices.windowTitle);
}

TEST_F(MainComponentTest, SelectedTabIsDrawnAboveItsNeighbours)
{
    // Page 1 is clicked twice in a row, so reselecting the current tab must keep the same state.
    for (int page : {1, 2, 1, 1, 0, 3})
    {
        main->getTab(page)->triggerClick();
        // Pumping lets any queued reordering or repaint from the click run before the checks.
        tessary_test::pumpMessages(5);
        EXPECT_EQ(page, main->getCurrentPage());
        EXPECT_TRUE(isTopmostTab(page)) << page;
        for (int i = 0; i < 4; ++i)
        {
            // Exactly one tab is marked selected and exactly one page is visible, and it is the
            // one just clicked.
            EXPECT_EQ(i == page, main->getTab(i)->selected);
            EXPECT_EQ(i == page, main->getPage(i)->isVisible());
        }
    }
}

TEST_F(MainComponentTest, OnlyOneExistingDocumentFileIsTakenByDrop)
{
    const auto document = folder.file("drop.orlk");
    // A marker byte is saved into the file and then cleared in memory, so a successful load shows
    // up as the marker coming back.
    container->userScales[1].bytes[0] = 'D';
    ASSERT_EQ(data::file::ok, data::file::writeAllFile(document));
    container->userScales[1].bytes[0] = 0;
    // The copy has the same contents and differs only in letter case; the test expects this name
    // to be refused.
    const auto capitals = folder.file("DROP.ORLK");
    ASSERT_TRUE(document.copyFileTo(capitals));

    EXPECT_TRUE(main->isInterestedInFileDrag({document.getFullPathName()}));
    EXPECT_FALSE(main->isInterestedInFileDrag({capitals.getFullPathName()}));
    // Two paths are refused even when both name the one valid file: a drop must hold a single
    // file.
    EXPECT_FALSE(main->isInterestedInFileDrag({document.getFullPathName(), document.getFullPathName()}));
    EXPECT_FALSE(main->isInterestedInFileDrag({folder.folder.getFullPathName()}));
    EXPECT_FALSE(main->isInterestedInFileDrag({folder.file("missing.orlk").getFullPathName()}));

    // The two-path drop must leave the document untouched, so the marker stays 0.
    main->filesDropped({document.getFullPathName(), document.getFullPathName()}, 0, 0);
    EXPECT_EQ(0, container->userScales[1].bytes[0]);
    main->filesDropped({document.getFullPathName()}, 0, 0);
    EXPECT_EQ('D', container->userScales[1].bytes[0]);
    // The loaded file's name replaces "Untitled" in the title.
    EXPECT_EQ("VEXLO TESSARY Editor - drop.orlk", windowServices.windowTitle);
}

TEST_F(MainComponentTest, OpenRequestAsksBeforeDroppingChangesAndAutoReceiveFollowsThePreference)
{
    const auto document = folder.file("request.orlk");
    ASSERT_EQ(data::file::ok, data::file::writeAllFile(document));
    // Editing global 4 makes the document dirty, so the open request must ask before discarding.
    global::changeGlobalValue(4, 3);
    windowServices.pendingDocumentPath = document.getFullPathName();
    // Answering Cancel must keep the edited value of 3 in place.
    dialogs.answerButton(2); // Cancel
    postBroadcastMessage(Message4Param::openNewerModuleFile);
    // The request counts as handled once the pending path is cleared, even though it was
    // cancelled.
    tessary_test::pumpUntil([&] { return windowServices.pendingDocumentPath.isEmpty(); });
    EXPECT_EQ(3, container->globalParameters[4].value);
    EXPECT_EQ("file_discard_check_message", dialogs.requests.back().message);

    // With auto-receive off, the broadcast must start no chain and open no progress window. The 30
    // pumped messages give either one time to appear.
    windowServices.preferences.enableAutoReceive = false;
    postBroadcastMessage(Message4Param::automaticReceive);
    tessary_test::pumpMessages(30);
    EXPECT_FALSE(dc::engine().allChain);
    EXPECT_TRUE(windowServices.progressTitles.isEmpty());
}

TEST_F(MainComponentTest, AutomaticReceiveRunsTheChainWithAProgressWindowEach)
{
    tessary_test::SimulatedOrlisk device(tessary_test::virtualMidiService());
    device.setProject(1, tessary_test::SimulatedOrlisk::makeProject(3, {4}, {}));
    // Points the services at the simulated device's ports so transfers reach it.
    windowServices.devicePorts = {device.inputPortName(), device.outputPortName()};
    // Moves to page 2 first, so the later check shows that a receive does not change the page.
    main->getTab(2)->triggerClick();
    postBroadcastMessage(Message4Param::automaticReceive);
    // Waits with a long timeout for four progress windows, one per transfer in the chain. It also
    // waits until the chain and the engine have stopped and the host's window is gone.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return windowServices.progressTitles.size() == 4 && !dc::engine().allChain &&
                                                     !dc::engine().running && host->progressWindow == nullptr; },
                                        60000));
    EXPECT_EQ(1, container->projects[1].exists());
    // The received global image must equal the device's bytes.
    EXPECT_EQ(device.getGlobal(),
              Bytes(container->deviceGlobalImage.begin(), container->deviceGlobalImage.end()));
    EXPECT_EQ(2, main->getCurrentPage());
    tessary_test::pumpMessages(20);
    // After the receive, the document is marked as changed, and no dialog was raised.
    EXPECT_EQ("VEXLO TESSARY Editor - Untitled *", windowServices.windowTitle);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(MainComponentTest, FailedTransferWarnsOnceClosesItsWindowAndThePorts)
{
    tessary_test::SimulatedOrlisk device(tessary_test::virtualMidiService());
    device.setFault({0x0E, -1, 0x24});
    windowServices.devicePorts = {device.inputPortName(), device.outputPortName()};
    // A return of 0 is expected while the transfer carries on under a progress window that is
    // already open.
    ASSERT_EQ(0u, dc::receiveGlobals());
    EXPECT_NE(nullptr, host->progressWindow);
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return !dialogs.requests.empty(); }));
    // The extra pumping after the first dialog makes sure no second warning follows.
    tessary_test::pumpMessages(20);
    ASSERT_EQ(1u, dialogs.requests.size());
    EXPECT_EQ("midi_unknown_error", dialogs.requests[0].message);
    EXPECT_EQ("window_title_error", dialogs.requests[0].title);
    EXPECT_EQ(nullptr, host->progressWindow);
    // A source index of -1 shows that the module client's input port was closed after the failure.
    EXPECT_EQ(-1, mc::moduleClient().getSourceIndex());
}

TEST_F(MainComponentTest, AboutPanelCoversTheWindowAndClosesOnAClick)
{
    main->getCommandTarget().invoke(juce::ApplicationCommandTarget::InvocationInfo(command::about), false);
    ASSERT_TRUE(main->isAboutShown());
    EXPECT_EQ(main->getLocalBounds(), main->getAboutComponent()->getBounds());
    // The about panel is the last child, so it is painted above everything else.
    EXPECT_EQ(main->getNumChildComponents() - 1, main->getIndexOfChildComponent(main->getAboutComponent()));
    // While the panel is shown, the new-document command is disabled.
    EXPECT_FALSE(ApplicationCommandTarget::isEnabled(command::newDocument));
    main->getAboutComponent()->onClick();
    EXPECT_FALSE(main->isAboutShown());
    // Closing the panel removes it from the children (index -1) and enables the commands again.
    EXPECT_EQ(-1, main->getIndexOfChildComponent(main->getAboutComponent()));
    EXPECT_TRUE(ApplicationCommandTarget::isEnabled(command::newDocument));
}

TEST_F(MainComponentTest, RebuiltMainComponentGetsAFreshHost)
{
    host->selectedScale.set(3);
    // Destroying the main component also tears down the host singleton, as the null from
    // getExisting shows.
    main.reset();
    EXPECT_EQ(nullptr, ApplicationHost::getExisting());
    main = std::make_unique<Orlisk_MainComponent>();
    // The new host starts from its defaults: scale 0, not the 3 set earlier.
    EXPECT_EQ(0, ApplicationHost::getInstance()->selectedScale.get());
    EXPECT_EQ(main.get(), ApplicationHost::getInstance()->mainComponent);
}

TEST_F(MainComponentTest, MenuBarLaysOutTheCommands)
{
    Orlisk_MenuBarModel model;
    EXPECT_EQ(juce::StringArray({"orlisk_menu_title_file", "orlisk_menu_title_edit",
                                 "orlisk_menu_title_communication", "orlisk_menu_title_help"}),
              model.getMenuBarNames());
    // Flattens a menu into item IDs, with 0 for each separator, so a layout compares as one
    // vector.
    auto ids = [&](int index)
    {
        std::vector<int> items;
        const auto menu = model.getMenuForIndex(index, {});
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
            items.push_back(it.getItem().isSeparator ? 0 : it.getItem().itemID);
        return items;
    };
    using namespace command;
    EXPECT_EQ((std::vector<int>{selectDevice, 0, newDocument, open, save, saveAs, 0, loadProjectFile,
                                saveCurrentProject, 0, loadScaleFile, saveCurrentScale, 0, loadControlMappingFile,
                                saveCurrentControlMapping, 0, quit}),
              ids(0));
    // The edit and communication menus are checked only by length; the edit menu must end with
    // preferences.
    EXPECT_EQ(18u, ids(1).size());
    EXPECT_EQ(preferences, ids(1).back());
    EXPECT_EQ(20u, ids(2).size());
    EXPECT_EQ((std::vector<int>{about}), ids(3));
    // An index past the four titles yields an empty menu.
    EXPECT_TRUE(ids(4).empty());
}
} // namespace orlisk_test
