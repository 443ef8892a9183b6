/*
 * Tests the classic main window and its MainComponent on a booted editor: the splash and
 * device-select page, the layout for models with one, eight and sixteen scenes, the edit-type
 * selector, tabs, the edit area, file drops, the global page and the window title.
 * DeviceSelectComponent's static helpers are tested without a fixture. ModuleWindowTest installs
 * dummy content and menu creators for module indices 0 to 2 to test module windows and their close
 * checks. PlaceholderWayBackTest walks back from placeholder module pages, and TabCaptionTest
 * checks, in English and Japanese, that tab captions stay on the visible part of their tab
 * picture.
 */
#include "EditorFixture.h"

#include "app/DocumentOpener.h"
#include "base/CZQBResource.h"
#include "editor/GlobalButton.h"
#include "editor/OverlayComponentHolder.h"
#include "editor/SceneSelectComponent.h"
#include "editor/TargetListComponent.h"
#include "editor/TargetSelectComponent.h"
#include "editor/WheelSupportedComboBox.h"
#include "gui/BrowserComponent.h"
#include "gui/MainComponentFactory.h"
#include "gui/MenuBarModelFactory.h"
#include "gui/ModulePlaceholderComponent.h"

namespace gui_test
{
namespace
{
using tessary_test::controller_models::ambrel;
using tessary_test::controller_models::bostin;
using tessary_test::controller_models::ivrane;
using tessary_test::controller_models::kavrin;

// Saves a picture when TESSARY_SCREENSHOT_DIR names a folder.
void keep(const juce::Image& image, const juce::String& name)
{
    // Nothing is written without the variable or for an invalid image; an existing file is deleted
    // first because a FileOutputStream on an existing file writes after its old contents.
    const auto folder = juce::SystemStats::getEnvironmentVariable("TESSARY_SCREENSHOT_DIR", {});
    if (folder.isEmpty() || !image.isValid())
        return;
    juce::File target = juce::File(folder).getChildFile(name + ".png");
    target.deleteFile();
    juce::FileOutputStream stream(target);
    juce::PNGImageFormat().writeImageToStream(image, stream);
}

juce::MenuBarModel* menuOf(MainWindow& w)
{
    // Returns null when the window has no menu bar component or it is not a MenuBarComponent.
    auto* bar = dynamic_cast<juce::MenuBarComponent*>(w.getMenuBarComponent());
    return bar != nullptr ? bar->getModel() : nullptr;
}

// Distinct colours in a picture: a blank or one-colour render has one or two.
int countColours(const juce::Image& image)
{
    // Samples every third pixel in both directions, which is enough to tell a real render from a
    // blank one at about a ninth of the reads.
    std::set<juce::uint32> colours;
    for (int y = 0; y < image.getHeight(); y += 3)
        for (int x = 0; x < image.getWidth(); x += 3)
            colours.insert(image.getPixelAt(x, y).getARGB());
    return (int) colours.size();
}

class MainComponentTest : public BootedEditorFixture
{
};
} // namespace

TEST_F(MainComponentTest, SplashUntilTheFirstEditorThen754By576)
{
    EXPECT_TRUE(main()->isSplashShown());
    EXPECT_EQ(main()->getWidth(), MainComponent::initialWidth);
    EXPECT_EQ(main()->getHeight(), MainComponent::initialHeight);
    EXPECT_EQ(window()->getContentComponent(), main());
    EXPECT_EQ(window()->getName(), getLocalisedText("Common_ApplicationName"));
    EXPECT_FALSE(window()->isResizable());
    EXPECT_EQ(main()->getOverlayHolder()->getBounds(), main()->getLocalBounds());
    // The 421 x 486 page is centred in the 754 x 576 initial area: x = 377 - 210 = 167 and y = 288
    // - 243 = 45, using integer halves.
    EXPECT_EQ(deviceSelect()->getBounds(),
              juce::Rectangle<int>(754 / 2 - 421 / 2, 576 / 2 - 486 / 2, 421, 486));
}

TEST_F(MainComponentTest, LayoutOfAOneSceneModelWithoutGlobalData)
{
    ASSERT_TRUE(choose(ambrel.modelIndex));
    auto* m = main();
    EXPECT_FALSE(m->isSplashShown());
    // A one-scene model gets no scene row and gives it no height.
    EXPECT_EQ(m->getSceneRow(), nullptr);
    EXPECT_EQ(m->getSceneRowHeight(), 0);
    // Picture 680 x 185: panel 682 x 220, content 746 wide, lower area at 20.
    EXPECT_EQ(m->getPanel()->getBounds(), juce::Rectangle<int>(34, 0, 682, 220));
    EXPECT_EQ(m->getContentWidth(), 746);
    EXPECT_EQ(m->getLeftMargin(), 20);
    EXPECT_EQ(m->getWidth(), 746);
    // Height is the panel's 220 plus a lower area of 372 when there is no scene row.
    EXPECT_EQ(m->getHeight(), 220 + 372);
    // The selector is aligned to the right, at 746 - 20 - 191 = 535, and sits at y 229, just below
    // the 220-high panel.
    EXPECT_EQ(m->getSelector()->getBounds(), juce::Rectangle<int>(746 - 20 - 191, 229, 180, 22));
    // The control list and the browser share this lower-left slot.
    EXPECT_EQ(m->getControlList()->getBounds(), juce::Rectangle<int>(24, 278, 174, 271));
    EXPECT_EQ(m->getCurrentTab(), 1);
    EXPECT_TRUE(m->getControlList()->isShowing());
    EXPECT_FALSE(m->getBrowser()->isShowing());
    // The window follows the content.
    EXPECT_EQ(window()->getContentComponent()->getBounds().getWidth(), 746);

    // Cells of the double sit on the picture, moved by (1, 20).
    auto* cell = m->getPanel()->getChildComponent(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getBounds(), juce::Rectangle<int>(21, 50, 31, 29));
}

TEST_F(MainComponentTest, EightScenesWidenANarrowPanelAndAddTheGlobalButton)
{
    ASSERT_TRUE(choose(kavrin.modelIndex));
    auto* m = main();
    ASSERT_NE(m->getSceneRow(), nullptr);
    EXPECT_EQ(m->getSceneRowHeight(), 36);
    EXPECT_EQ(m->getSceneRow()->getNumSceneButtons(), 8);
    ASSERT_NE(m->getSceneRow()->getGlobalButton(), nullptr);
    // Picture 600 wide: panel 602, widened to 8 x 88 + 88.
    EXPECT_EQ(m->getPanel()->getWidth(), 792);
    EXPECT_EQ(m->getContentWidth(), 832);
    EXPECT_EQ(m->getLeftMargin(), 63);
    EXPECT_EQ(m->getPanelX(), 22);
    EXPECT_EQ(m->getPanel()->getY(), 36);
    EXPECT_EQ(m->getHeight(), 235 + 347 + 36 + 25);
    // Scene button 7 sits at 7 x 88 + 8 = 624, 80 x 24 inside its 88-pixel slot; the global button
    // takes the last slot, at 832 - 88 = 744.
    EXPECT_EQ(m->getSceneRow()->getSceneButton(7)->getBounds(), juce::Rectangle<int>(7 * 88 + 8, 6, 80, 24));
    EXPECT_EQ(m->getSceneRow()->getGlobalButton()->getBounds(), juce::Rectangle<int>(832 - 88, 6, 80, 24));

    // The picture stands in the middle of the wider panel and the cells move
    // with it: the first cell is at (20, 30) of the picture.
    auto* cell = m->getPanel()->getChildComponent(0);
    ASSERT_NE(cell, nullptr);
    // Worked out: (792 - 600) / 2 + 20 = 116 across and 20 + 30 = 50 down.
    EXPECT_EQ(cell->getBounds(), juce::Rectangle<int>((792 - 600) / 2 + 20, 20 + 30, 31, 29));
}

TEST_F(MainComponentTest, SixteenScenesTakeTwoLinesAndAOneSceneModelAfterwardsNone)
{
    ASSERT_TRUE(choose(ivrane.modelIndex));
    // Sixteen scenes take two rows of eight; button 8 begins the second row at y 36, and the row
    // height grows from 36 to 66.
    EXPECT_EQ(main()->getSceneRowHeight(), 66);
    EXPECT_EQ(main()->getSceneRow()->getSceneButton(8)->getBounds(), juce::Rectangle<int>(8, 36, 80, 24));

    host->getMasterGuiManager()->showDeviceSelect();
    ASSERT_TRUE(choose(ambrel.modelIndex));
    // Going back to device select and choosing a one-scene model removes the row and its height
    // again.
    EXPECT_EQ(main()->getSceneRow(), nullptr);
    EXPECT_EQ(main()->getHeight(), main()->getPanel()->getHeight() + 372);
}

TEST_F(MainComponentTest, SelectorOffersTheNamedDisplayTypesAndSetsTheEnvironment)
{
    ASSERT_TRUE(choose(ambrel.modelIndex));
    auto* selector = main()->getSelector();
    EXPECT_EQ(selector->getName(), "EditTypeSelector");
    ASSERT_EQ(selector->getNumItems(), 2); // the unnamed third type gets no item
    EXPECT_EQ(selector->getSelectedItemIndex(), 1);
    EXPECT_EQ(host->getDeviceEnvironment()->getDisplayType(), 1);
    // Clearing the log means that the dataChanged counted below comes from the selector change.
    log->ids.clear();
    // The synchronous notification updates the environment before the next line reads it; the
    // dataChanged message still needs the pump.
    selector->setSelectedItemIndex(0, juce::sendNotificationSync);
    EXPECT_EQ(host->getDeviceEnvironment()->getDisplayType(), 0);
    tessary_test::pumpMessages(20);
    EXPECT_GE(log->count(Message4Param::dataChanged), 1);
}

TEST_F(MainComponentTest, TabsSwapTheBrowserAndTheControlList)
{
    ASSERT_TRUE(choose(ambrel.modelIndex));
    auto* m = main();
    m->selectTab(0);
    EXPECT_TRUE(m->getBrowser()->isShowing());
    EXPECT_FALSE(m->getControlList()->isShowing());
    EXPECT_EQ(m->getBrowser()->getBounds(), juce::Rectangle<int>(24, 278, 174, 271));
    m->selectTab(0); // current: nothing changes
    EXPECT_TRUE(m->getBrowser()->isShowing());
    m->selectTab(1);
    EXPECT_TRUE(m->getControlList()->isShowing());
    // The hidden list is taken off its parent, not just made invisible.
    EXPECT_EQ(m->getBrowser()->getParentComponent(), nullptr);
}

TEST_F(MainComponentTest, SelectingControlsShowsTheirPageInTheEditArea)
{
    ASSERT_TRUE(choose(ambrel.modelIndex));
    auto* controller = host->getDeviceEnvironment()->getGuiController();
    controller->getSelection().insert(2);
    controller->getSelection().insert(3);
    // Selecting two controls shows the parameter edit area with edit type 2, placed right of the
    // lower-left list, at (213, 280).
    controller->selectionChanged(nullptr);
    ASSERT_NE(main()->getEditArea(), nullptr);
    EXPECT_EQ(main()->getEditArea()->getName(), "ParameterEditArea");
    EXPECT_EQ(main()->getShownEditType(), 2);
    EXPECT_EQ(main()->getEditArea()->getBounds(), juce::Rectangle<int>(20 + 193, 220 + 60, 495, 265));

    controller->getSelection().clear();
    controller->selectionChanged(nullptr);
    // An empty selection removes the edit area and resets the shown type to 0.
    EXPECT_EQ(main()->getEditArea(), nullptr);
    EXPECT_EQ(main()->getShownEditType(), 0);
}

TEST_F(MainComponentTest, DropsPostTheMessageOfTheFileKind)
{
    ASSERT_TRUE(choose(bostin.modelIndex));
    // Writes a one-character file into the scoped folder so that classifyFile sees a real file;
    // the extension relative to the current model decides the kind.
    auto make = [&](const char* name)
    {
        auto f = home.folder.getChildFile(name);
        f.replaceWithText("x");
        return f.getFullPathName();
    };
    const auto otherSet = make("a.ambrel_data");  // another model's scene set
    const auto ownScene = make("b.bostin_data");  // the current model's scene data
    const auto otherScene = make("c.fasko_data"); // another model's scene data
    const auto ownGlobal = make("d.bostin_glob"); // the current model's global data

    EXPECT_EQ(MainComponent::classifyFile(otherSet), MainComponent::DropKind::sceneSet);
    EXPECT_EQ(MainComponent::classifyFile(ownScene), MainComponent::DropKind::sceneData);
    EXPECT_EQ(MainComponent::classifyFile(otherScene), MainComponent::DropKind::none);
    EXPECT_EQ(MainComponent::classifyFile(ownGlobal), MainComponent::DropKind::globalData);
    // A folder is never classified as a drop kind.
    EXPECT_EQ(MainComponent::classifyFile(home.folder.getFullPathName()), MainComponent::DropKind::none);

    EXPECT_TRUE(main()->isInterestedInFileDrag({otherSet}));
    EXPECT_FALSE(main()->isInterestedInFileDrag({otherScene}));

    // The ids the drops post, in order. The payload (the path) belongs to
    // the host's document opener, which handles these messages.
    struct Drops : public juce::MessageListener
    {
        Drops() { MessageEngine::getInstance()->addListener(this); }
        ~Drops() override { MessageEngine::getInstance()->removeListener(this); }
        void handleMessage(const juce::Message& message) override
        {
            // Only ids 21 to 23, the ids the three drop kinds post in this test, are recorded.
            auto* m = Message4Param::from(message);
            if (m != nullptr && m->id >= 21 && m->id <= 23)
                seen.push_back(m->id);
        }
        std::vector<int> seen;
    } drops;

    // A global-data file lets the look go on; a scene set ends it, so the
    // scene-data file after it is not taken.
    main()->filesDropped({ownGlobal, otherSet, ownScene}, 0, 0);
    tessary_test::pumpMessages(50);
    EXPECT_EQ(drops.seen, (std::vector<int>{23, 21}));

    drops.seen.clear();
    main()->filesDropped({otherScene, ownScene}, 0, 0);
    tessary_test::pumpMessages(50);
    EXPECT_EQ(drops.seen, (std::vector<int>{22}));

    // Nothing is taken while a page is shown over the editor.
    drops.seen.clear();
    // Showing device select puts an overlay holder over the editor, and the editor takes no drops
    // while it exists.
    host->getMasterGuiManager()->showDeviceSelect();
    ASSERT_NE(main()->getOverlayHolder(), nullptr);
    EXPECT_FALSE(main()->isInterestedInFileDrag({otherSet}));
    main()->filesDropped({otherSet}, 0, 0);
    tessary_test::pumpMessages(50);
    EXPECT_TRUE(drops.seen.empty());
}

TEST_F(MainComponentTest, GlobalPageOpensOnTheDimmedLayerAndClosesWithMessage17)
{
    ASSERT_TRUE(choose(bostin.modelIndex));
    // triggerClick delivers the click through the message queue, hence the pump before checking.
    main()->getSceneRow()->getGlobalButton()->triggerClick();
    tessary_test::pumpMessages(30);
    ASSERT_NE(main()->getGlobalPage(), nullptr);
    ASSERT_NE(main()->getOverlayHolder(), nullptr);
    EXPECT_EQ(main()->getGlobalPage()->getParentComponent(), main()->getOverlayHolder());
    // The broadcast closes the page, and the overlay holder goes away with it.
    postBroadcastMessage(Message4Param::closeGlobalOverlay);
    tessary_test::pumpMessages(50);
    EXPECT_EQ(main()->getGlobalPage(), nullptr);
    EXPECT_EQ(main()->getOverlayHolder(), nullptr);
}

TEST_F(MainComponentTest, ScreensOfTheDeviceSelectDialogAndAnOpenedEditor)
{
    auto* page = deviceSelect();
    const auto dialog = page->createComponentSnapshot(page->getLocalBounds());
    EXPECT_EQ(dialog.getWidth(), DeviceSelectComponent::pageWidth);
    EXPECT_EQ(dialog.getHeight(), DeviceSelectComponent::pageHeight);
    EXPECT_GT(countColours(dialog), 20);
    // The page is black around the list; the first row is selected (light
    // grey), the second white.
    EXPECT_EQ(dialog.getPixelAt(5, 5).getARGB(), 0xff000000u);
    EXPECT_EQ(dialog.getPixelAt(24 + 150, 60 + 80).getARGB(), 0xffd3d3d3u);
    EXPECT_EQ(dialog.getPixelAt(24 + 150, 60 + 85 + 80).getARGB(), 0xffffffffu);
    keep(dialog, "device-select");
    keep(main()->createComponentSnapshot(main()->getLocalBounds()), "boot-window");
    grabScreen("device-select-screen.png");

    ASSERT_TRUE(choose(bostin.modelIndex));
    auto* controller = host->getDeviceEnvironment()->getGuiController();
    controller->getSelection().insert(2);
    controller->selectionChanged(nullptr);
    tessary_test::pumpMessages(50);

    auto* m = main();
    const auto editor = m->createComponentSnapshot(m->getLocalBounds());
    // Bostin double: picture 680 x 185, four scenes and global data.
    EXPECT_EQ(editor.getWidth(), 746);
    EXPECT_EQ(editor.getHeight(), 220 + 347 + 36 + 25);
    EXPECT_GT(countColours(editor), 50);
    keep(editor, "editor");
    grabScreen("editor-screen.png");
}

TEST(DeviceSelectRows, VersionTextsFollowTheModel)
{
    struct Case
    {
        int model, major, minor;
        const char* text;
    };
    // formatVersion depends on the model: model 1 gives 1.3.x from 1 and 3, model 14 gives 1.05
    // with a zero-padded minor, model 2 gives 3.12, and models 15 and 17 show only the minor.
    for (auto c : {Case{1, 1, 3, "1.3.x"}, Case{0, 2, 10, "2.10.x"}, Case{14, 1, 5, "1.05"},
                   Case{2, 3, 12, "3.12"}, Case{15, 4, 7, "7"}, Case{17, 0, 21, "21"}})
    {
        DeviceId id;
        id.modelIndex = c.model;
        id.majorVersion = c.major;
        id.minorVersion = c.minor;
        EXPECT_EQ(DeviceSelectComponent::formatVersion(id), c.text) << c.model;
    }
}

TEST(DeviceSelectRows, TheCurrentDeviceIsListedOnceOnlyWhenAllFourFieldsMatch)
{
    DeviceId a;
    a.modelIndex = 16;
    a.online = true;
    a.inputName = "in";
    a.outputName = "out";
    auto b = a;
    // Two ids are the same device when model index, online flag, input name and output name all
    // match.
    EXPECT_TRUE(DeviceSelectComponent::isSameDevice(a, b));
    b.online = false;
    EXPECT_FALSE(DeviceSelectComponent::isSameDevice(a, b));
    b = a;
    b.outputName = "other";
    EXPECT_FALSE(DeviceSelectComponent::isSameDevice(a, b));
    b = a;
    b.majorVersion = 9; // versions do not take part
    EXPECT_TRUE(DeviceSelectComponent::isSameDevice(a, b));
}

TEST_F(MainComponentTest, ScannedDeviceEqualToTheCurrentOneIsListedOnce)
{
    // Automatic ports, so that the scan can find the simulated device added next.
    PreferencesData::getInstance()->midiPortManualSetting = false;
    addDevice(bostin, "Bostin Sim");
    postBroadcastMessage(Message4Param::midiSetupChanged);
    // A rescan that began before the device joined reports a list without it,
    // and a running one has emptied the list: choose once every scan asked
    // for has ended.
    ASSERT_TRUE(tessary_test::pumpUntil(
        [this]
        {
            auto* c = host->getMasterConnectionManager();
            return log->count(Message4Param::deviceListRescanned) > 0 && !c->isScanRunning() &&
                   !c->isScanPending();
        }));
    ASSERT_TRUE(choose(bostin.modelIndex));
    // The environment took the scanned device, so its id is online, which makes it the same device
    // as the scan entry.
    ASSERT_TRUE(host->getDeviceEnvironment()->getDeviceId().online);

    host->getMasterGuiManager()->showDeviceSelect();
    ASSERT_NE(deviceSelect(), nullptr);
    const auto& rows = deviceSelect()->getRows();
    ASSERT_EQ(rows.size(), 1u); // current device first; the equal scan entry is not repeated
    EXPECT_TRUE(deviceSelect()->getCancelButton().isEnabled());
}

TEST_F(MainComponentTest, TitleFollowsTheDocument)
{
    ASSERT_TRUE(choose(ambrel.modelIndex));
    auto* data = document();
    data->setFilePath(home.folder.getChildFile("set.x").getFullPathName());
    postBroadcastMessage(Message4Param::dataChanged);
    tessary_test::pumpMessages(20);
    const auto base = getLocalisedText("Common_ApplicationName");
    // The title is the application name, " - " and the file name of the document.
    EXPECT_EQ(window()->getName(), base + " - set.x");

    data->setSceneModified(true);
    postBroadcastMessage(Message4Param::dataChanged);
    tessary_test::pumpMessages(20);
    EXPECT_EQ(window()->getName(), base + " - set.x " + getLocalisedText("Common_WindowTitleModified"));

    data->setSceneModified(false);
    data->setGlobalModified(true); // not part of the title
    // With an empty path, the title shows the untitled name; the global modified flag adds no
    // marker.
    data->setFilePath({});
    postBroadcastMessage(Message4Param::dataChanged);
    tessary_test::pumpMessages(20);
    EXPECT_EQ(window()->getName(), base + " - " + getLocalisedText("Common_UntitledFileName"));
}

// The window with a newer module's content: sizes, buttons and the close rule.
class ModuleWindowTest : public MainComponentTest
{
protected:
    // For module indices 0 to 2, installs creators of a plain 1100 x 800 component and of a
    // one-menu model, so module windows can be built without real modules.
    void SetUp() override
    {
        MainComponentTest::SetUp();
        using namespace tessary_editor::gui_core;
        for (int index = 0; index < 3; ++index)
        {
            MainComponentFactory::getInstance()->setCreator(index,
                                                            []
                                                            {
                                                                auto* c = new juce::Component("module");
                                                                c->setSize(1100, 800);
                                                                return c;
                                                            });
            MenuBarModelFactory::getInstance()->setCreator(index, [] { return new MenuModelDouble(); });
        }
    }
    // Restores empty creators and close checks before the base TearDown; the close checks set in
    // CloseRulesOfTheModules capture that test's locals by reference.
    void TearDown() override
    {
        using namespace tessary_editor::gui_core;
        for (int index = 0; index < 3; ++index)
        {
            MainComponentFactory::getInstance()->setCreator(index, {});
            MenuBarModelFactory::getInstance()->setCreator(index, {});
            MainWindow::setModuleCloseChecks(index, {});
        }
        MainComponentTest::TearDown();
    }

    struct MenuModelDouble : public juce::MenuBarModel
    {
        juce::StringArray getMenuBarNames() override { return {"Module"}; }
        juce::PopupMenu getMenuForIndex(int, const juce::String&) override { return {}; }
        void menuItemSelected(int, int) override {}
    };
};

TEST_F(ModuleWindowTest, AModuleGetsItsMenuBarResizableWindowAndMinimumSize)
{
    window()->setEditorType(1);
    EXPECT_TRUE(window()->isModuleShown());
    EXPECT_EQ(window()->getModuleIndex(), 1);
    EXPECT_EQ(window()->getClassicContent(), nullptr);
    EXPECT_NE(dynamic_cast<MenuModelDouble*>(menuOf(*window())), nullptr);
    EXPECT_TRUE(window()->isResizable());
    auto* limits = window()->getConstrainer();
    ASSERT_NE(limits, nullptr);
    // The minimum size is 1068 x 790, while the module content itself asks for 1100 x 800.
    EXPECT_EQ(limits->getMinimumWidth(), 1068);
    EXPECT_EQ(limits->getMinimumHeight(), 790);
    EXPECT_EQ(window()->getContentComponent()->getWidth(), 1100);

    // Back to the classic window: the module's menu model stays until the next module.
    auto* menuModel = window()->getModuleMenuModel();
    window()->createClassicMainComponent();
    window()->installClassicMenuBar();
    EXPECT_FALSE(window()->isModuleShown());
    EXPECT_EQ(window()->getModuleMenuModel(), menuModel);
    EXPECT_EQ(menuOf(*window()), host->getMenuBarManager());
}

TEST_F(ModuleWindowTest, AnIndexWithoutAModuleLeavesTheWindowEmptyWithTheClassicMenu)
{
    // Index 5 has no creator, so the window gets no content and keeps the classic menu.
    window()->setEditorType(5);
    EXPECT_EQ(window()->getContentComponent(), nullptr);
    EXPECT_EQ(menuOf(*window()), host->getMenuBarManager());
    EXPECT_FALSE(window()->isModuleShown());
}

TEST_F(ModuleWindowTest, CloseRulesOfTheModules)
{
    int answer = 1;
    // The first check returns a number; in this test 1 refuses the close and 2 allows it.
    MainWindow::setModuleCloseChecks(0, {[&] { return answer; }, {}, {}});
    window()->setEditorType(0);
    EXPECT_FALSE(window()->mayClose());
    answer = 2;
    EXPECT_TRUE(window()->mayClose());

    bool modified = false;
    int saves = 0;
    bool saved = true;
    // For module 2, a modified flag and a save function; in the dialog, button 0 saves and then
    // closes if the save succeeded, 1 closes without saving, and 2 cancels.
    MainWindow::setModuleCloseChecks(2, {{},
                                         [&] { return modified; },
                                         [&]
                                         {
                                             ++saves;
                                             return saved;
                                         }});
    window()->setEditorType(2);
    // An empty undo history removes the other reason to ask.
    host->getUndoManager()->clearUndoHistory();
    EXPECT_TRUE(window()->mayClose()); // nothing to undo, flags clear: no question
    EXPECT_TRUE(dialogs.requests.empty());

    modified = true;
    dialogs.answerButton(2);
    EXPECT_FALSE(window()->mayClose());
    dialogs.answerButton(1);
    EXPECT_TRUE(window()->mayClose());
    EXPECT_EQ(saves, 0);
    dialogs.answerButton(0);
    EXPECT_TRUE(window()->mayClose());
    EXPECT_EQ(saves, 1);
    // One question for each of the three closes attempted while modified.
    EXPECT_EQ(dialogs.requests.size(), 3u);
    // A save that fails (or whose chooser is cancelled) keeps the editor open.
    saved = false;
    dialogs.answerButton(0);
    EXPECT_FALSE(window()->mayClose());
    EXPECT_EQ(saves, 2);

    // While another modal step runs: no question, save and close.
    saved = true;
    // While busy, the editor saves without asking and closes.
    host->getMasterGuiManager()->setBusy(true);
    EXPECT_TRUE(window()->mayClose());
    EXPECT_EQ(saves, 3);
    host->getMasterGuiManager()->setBusy(false);
}

TEST_F(MainComponentTest, ClassicCloseAsksAboutUnsavedData)
{
    EXPECT_TRUE(window()->mayClose()); // no environment yet
    ASSERT_TRUE(choose(ambrel.modelIndex));
    document()->setSceneModified(true);
    // Button 2 cancels the close.
    dialogs.answerButton(2);
    EXPECT_FALSE(window()->mayClose());
    host->getMasterGuiManager()->setBusy(true);
    EXPECT_FALSE(window()->mayClose()); // not asked while a dialog runs
    host->getMasterGuiManager()->setBusy(false);
    dialogs.answerButton(1);
    EXPECT_TRUE(window()->mayClose());
}
} // namespace gui_test

namespace gui_test
{
// A module whose editor is not built shows its placeholder page: Select
// Device (the menu item, which invokes the command, and Ctrl+D) brings the
// classic window and its device-select page back.
class PlaceholderWayBackTest : public tessary_test::EditorHostFixture
{
protected:
    void SetUp() override
    {
        EditorHostFixture::SetUp();
        ASSERT_TRUE(bootWithManualPorts());
    }

    // True only while a module is shown and its content is the placeholder page.
    bool showsPlaceholder() const
    {
        return window()->isModuleShown() &&
               dynamic_cast<ModulePlaceholderComponent*>(window()->getContentComponent()) != nullptr;
    }
};

TEST_F(PlaceholderWayBackTest, SelectDeviceLeadsBackFromEveryModulePage)
{
    // Module 1 goes back through a Ctrl+D key press on the window's peer, and modules 0 and 2 by
    // invoking the command.
    for (const int module : {0, 1, 2})
    {
        SCOPED_TRACE(module);
        ASSERT_TRUE(choose(module));
        ASSERT_TRUE(tessary_test::pumpUntil([this] { return window()->isModuleShown(); }));
        EXPECT_FALSE(host->getMasterGuiManager()->isClassicEditorShown());
        if (!showsPlaceholder())
        {
            // A module built since: its own commands lead back.
            host->getMasterGuiManager()->returnToDeviceSelect();
            continue;
        }

        if (module == 1)
        {
            // Ctrl+D, through the window's key mappings.
            window()->getPeer()->handleKeyPress(juce::KeyPress('d', juce::ModifierKeys::commandModifier, 0));
        }
        else
        {
            // Passing false makes invokeDirectly run the command synchronously rather than post
            // it.
            ASSERT_TRUE(host->getCommandManager()->invokeDirectly(ActionManager::deviceSelect, false));
        }
        ASSERT_TRUE(tessary_test::pumpUntil([this] { return deviceSelect() != nullptr; }));
        EXPECT_FALSE(window()->isModuleShown());
        EXPECT_TRUE(host->getMasterGuiManager()->isClassicEditorShown());
        EXPECT_EQ(window()->getContentComponent(), main());
        EXPECT_EQ(menuOf(*window()), host->getMenuBarManager());
        // The module's row cannot be left with Cancel: a model must be chosen.
        EXPECT_FALSE(deviceSelect()->getCancelButton().isEnabled());
    }

    // And from there to a controller model's editor.
    ASSERT_TRUE(choose(ambrel.modelIndex));
    // Waits until the splash gives way to the chosen model's editor.
    ASSERT_TRUE(tessary_test::pumpUntil([this] { return main() != nullptr && !main()->isSplashShown(); }));
    EXPECT_EQ(host->getDeviceEnvironment()->getModelIndex(), ambrel.modelIndex);
}
} // namespace gui_test

namespace gui_test
{
namespace
{
// The x range of a tab picture's opaque pixels in one of its rows.
juce::Range<int> opaqueSpan(const juce::Image& image, int row)
{
    // Returns the half-open range from the first to one past the last pixel whose alpha exceeds
    // 0x80 in that row, or an empty range when there is none.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.getWidth(); ++x)
        if (image.getPixelAt(x, row).getAlpha() > 0x80)
        {
            if (first < 0)
                first = x;
            last = x;
        }
    return first < 0 ? juce::Range<int>() : juce::Range<int>(first, last + 1);
}

class TabCaptionTest : public EditorFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // The parameter selects Japanese before the base SetUp boots the editor.
        japanese = GetParam();
        EditorFixture::SetUp();
        ASSERT_TRUE(bootWithManualPorts());
        ASSERT_TRUE(choose(ambrel.modelIndex));
    }
};
} // namespace

// Each caption stands on the part of its tab that shows, whichever tab is in
// front, and fits there (narrowed no more than the label allows).
TEST_P(TabCaptionTest, CaptionsStayOnTheVisiblePartOfTheirTab)
{
    auto* m = main();
    std::map<juce::String, juce::Label*> labels;
    std::vector<juce::DrawableImage*> images;
    for (auto* child : m->getChildren())
    {
        if (auto* label = dynamic_cast<juce::Label*>(child))
            labels[label->getName()] = label;
        if (auto* image = dynamic_cast<juce::DrawableImage*>(child))
            images.push_back(image);
    }
    ASSERT_EQ(labels.size(), 2u);
    ASSERT_EQ(images.size(), 2u);
    // The rows of the tab_on picture stand for the shape of both tab images, each shifted by its
    // own position.
    const auto tabPicture = getResourceImage("tab_on");
    ASSERT_TRUE(tabPicture.isValid());

    for (const int front : {0, 1})
    {
        m->selectTab(front);
        // The BROWSE tab's picture stands at x 59, the CONTROL tab's at 139.
        auto imageAt = [&](int x) { return images[0]->getX() == x ? images[0] : images[1]; };
        for (const auto& [name, label] : labels)
        {
            SCOPED_TRACE(name + (front == 0 ? " with BROWSE in front" : " with CONTROL in front"));
            const bool isBrowse = name == "browse";
            auto* own = imageAt(isBrowse ? 59 : 139);
            auto* other = imageAt(isBrowse ? 139 : 59);
            const bool inFront = (front == 0) == isBrowse;
            // The text area is the label's bounds minus its border.
            const auto area = label->getBorderSize().subtractedFrom(label->getBounds());

            const auto font = label->getLookAndFeel().getLabelFont(*label);
            // Uses the label's minimum horizontal scale, or JUCE's default factor when it is
            // unset; the text at that narrowest scale must fit the area.
            const float scale = label->getMinimumHorizontalScale() > 0.0f ? label->getMinimumHorizontalScale()
                                                                          : juce::Font::getDefaultMinimumHorizontalScaleFactor();
            EXPECT_LE(font.getStringWidthFloat(label->getText()) * scale, (float) area.getWidth());

            // The picture row at the text's vertical middle, moved by the image's x, gives the own
            // tab's opaque span, and the text area must lie inside it.
            const int middle = area.getCentreY() - own->getY();
            const auto ownSpan = opaqueSpan(tabPicture, middle) + own->getX();
            EXPECT_GE(area.getX(), ownSpan.getStart());
            EXPECT_LE(area.getRight(), ownSpan.getEnd());
            if (inFront)
                continue;
            // For the tab behind, every row of the text must stay clear of the front tab's opaque
            // pixels: BROWSE is on the left, so its text must end before the cover starts, and
            // CONTROL's text must begin after the cover ends.
            for (int y = area.getY(); y < area.getBottom(); ++y)
            {
                const auto cover = opaqueSpan(tabPicture, y - other->getY()) + other->getX();
                if (cover.isEmpty())
                    continue;
                if (isBrowse)
                    EXPECT_LE(area.getRight(), cover.getStart()) << "row " << y;
                else
                    EXPECT_GE(area.getX(), cover.getEnd()) << "row " << y;
            }
        }
    }
}

// Names the two instances English and Japanese instead of by their bool values.
INSTANTIATE_TEST_SUITE_P(Languages, TabCaptionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& language)
                         { return language.param ? "Japanese" : "English"; });
} // namespace gui_test
