/*
 * Tests how the master GUI manager opens and closes its overlay pages: the device-select page, the
 * global-data page, a web page and the about page. It also tests how the manager guards those
 * pages with the unsaved-data question and its busy flag. Each test boots the editor, shows one
 * controller model, then drives the manager directly or through broadcast messages and pumps the
 * message loop until the page state settles. Dialog answers are queued on the fixture's dialogs
 * before the call that asks. edit(), edited() and reset() let a test tell whether Select Device
 * kept or discarded a document edit.
 */
#include "EditorFixture.h"

#include "editor/OverlayComponentHolder.h"

namespace gui_test
{

namespace
{
class PageManagerTest : public EditorFixture
{
protected:
    // A fatal failure here, such as a failed boot, stops the test before its body runs, so every
    // test body can rely on gui and a shown model.
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(boot());
        gui = host->getMasterGuiManager();
        showModel(tessary_test::controller_models::bostin.modelIndex);
    }

    // Closes any device-select page first so that the model switch starts from the plain editor,
    // then pumps 30 messages so work queued by showing the editor runs before the test goes on.
    void showModel(int modelIndex)
    {
        gui->closeDeviceSelect();
        ASSERT_TRUE(host->setDeviceEnvironment(host->makeDeviceIdForModel(modelIndex)));
        host->showEditorForCurrentModel(false);
        tessary_test::pumpMessages(30);
    }

    // An edit of the document that Select Device would throw away. With a
    // path, Save writes there; without one it asks for a name.
    void edit(const juce::String& path = {})
    {
        // Byte 3 of scene 1 set to 77 is the marker that edited() and reset() look for; the undo
        // step makes canUndo() true, so a reset can be seen to clear the undo history as well.
        document()->getSceneSet()->getScene(1)->getData()[3] = 77;
        document()->setSceneModified(true);
        document()->setFilePath(path);
        host->getUndoManager()->perform(new StepAction());
    }

    bool edited() const
    {
        // True only while all three marks of edit() survive: the marker byte, the modified flag
        // and the undo history.
        return document()->getSceneSet()->getScene(1)->getData()[3] == 77 && document()->isSceneModified() &&
               host->getUndoManager()->canUndo();
    }

    bool reset() const
    {
        // Stricter than !edited(): every mark must be gone and the file path must be empty, which
        // is the state Select Device must leave after discarding the document.
        return document()->getSceneSet()->getScene(1)->getData()[3] != 77 && !document()->isSceneModified() &&
               document()->getFilePath().isEmpty() && !host->getUndoManager()->canUndo();
    }

    MasterGuiManager* gui = nullptr;
};

// Answering button 0 counts as Yes; the question test below shows that answering 0 makes
// showYesNoBox return 1.
constexpr int yesButton = 0;
} // namespace

TEST_F(PageManagerTest, SelectDeviceAsksAboutUnsavedDataFirst)
{
    // One row per answer to the unsaved-data question: the queued buttons, whether the edit has a
    // file path, whether the save panel returns a file, and whether the page must appear.
    struct Case
    {
        const char* name;
        std::vector<int> buttons;
        bool withPath;
        bool panelGivesFile;
        bool pageShown;
    };
    // Without a path, Yes opens the save panel. In "yes, save cancelled" the panel gives no file,
    // so the page stays closed and the edit stays. In "yes, saved" it gives a file, so the page
    // shows and the document is reset.
    const Case cases[] = {
        {"cancel", {cancelButton}, true, false, false},
        {"yes, save cancelled", {yesButton}, false, false, false},
        {"no", {noButton}, true, false, true},
        {"yes, saved", {yesButton}, false, true, true},
    };
    const auto path = home.folder.getChildFile("document.bostin_set").getFullPathName();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        edit(c.withPath ? path : juce::String());
        for (int b : c.buttons)
            dialogs.answerButton(b);
        if (c.panelGivesFile)
            dialogs.answerFile(home.folder.getChildFile("saved.bostin_set"));
        // Clearing the log makes the deselect count below cover only this showDeviceSelect call.
        log->ids.clear();

        gui->showDeviceSelect();
        tessary_test::pumpMessages(30);
        EXPECT_EQ(deviceSelect() != nullptr, c.pageShown);
        if (c.pageShown)
        {
            // Reset before the page shows, also when the page is then left.
            EXPECT_TRUE(reset());
            EXPECT_NE(main()->getOverlayHolder(), nullptr);
            EXPECT_TRUE(main()->deviceSelectShownOnce);
            // Showing the page sends exactly one deselectAllControls message.
            EXPECT_EQ(log->count(Message4Param::deselectAllControls), 1);
            gui->closeDeviceSelect();
            EXPECT_EQ(main()->getOverlayHolder(), nullptr);
        }
        else
        {
            // A refused switch keeps every mark of the edit and opens no overlay.
            EXPECT_TRUE(edited());
            EXPECT_EQ(main()->getOverlayHolder(), nullptr);
        }
        // Leave the next case a clean start.
        document()->setSceneModified(false);
    }
}

TEST_F(PageManagerTest, SelectDeviceOverAnOpenPageResetsButOpensNoSecondPage)
{
    // With the global page already on its layer, Select Device still asks and resets, but it must
    // neither build a device-select page nor replace the layer.
    gui->showGlobalEditOverlay();
    auto* layer = main()->getOverlayHolder();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(main()->getGlobalPage(), nullptr);
    edit();
    dialogs.answerButton(noButton);
    gui->showDeviceSelect();
    EXPECT_TRUE(reset());
    EXPECT_EQ(deviceSelect(), nullptr);
    EXPECT_EQ(main()->getOverlayHolder(), layer);
}

TEST_F(PageManagerTest, GlobalPageOpensOnceAndClosesOnItsMessage)
{
    gui->showGlobalEditOverlay();
    auto* page = main()->getGlobalPage();
    ASSERT_NE(page, nullptr);
    auto* layer = main()->getOverlayHolder();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPage(), page);
    EXPECT_EQ(layer->getBounds(), main()->getLocalBounds());
    // juce::Colour takes ARGB, so the layer is black with alpha 0x9b and covers the whole main
    // component.
    EXPECT_EQ(layer->getColour(), juce::Colour(0x9b000000));
    EXPECT_TRUE(gui->isGlobalEditPageOpen());

    // A second call reuses the open page instead of building another.
    gui->showGlobalEditOverlay();
    EXPECT_EQ(main()->getGlobalPage(), page);

    postBroadcastMessage(Message4Param::closeGlobalOverlay);
    // The close message is handled through the message loop, so the test pumps until the page is
    // gone or the limit runs out.
    ASSERT_TRUE(tessary_test::pumpUntil([this] { return main()->getGlobalPage() == nullptr; }, 2000));
    EXPECT_EQ(main()->getOverlayHolder(), nullptr);
}

TEST_F(PageManagerTest, WebPageClosesOnItsMessage)
{
    auto page = std::make_unique<juce::Component>();
    auto* pointer = page.get();
    // The web page and its layer are installed by hand, with the layer pointing at the page the
    // main component now owns; the close message must drop both.
    main()->setWebPage(std::move(page));
    main()->setOverlayHolder(std::make_unique<OverlayComponentHolder>(
        main(), pointer, juce::Colour(OverlayComponentHolder::dimColour)));
    postBroadcastMessage(Message4Param::closeWebPage);
    tessary_test::pumpMessages(30);
    EXPECT_EQ(main()->getWebPage(), nullptr);
    EXPECT_EQ(main()->getOverlayHolder(), nullptr);
}

TEST_F(PageManagerTest, ReturnToDeviceSelectBuildsANewClassicEditor)
{
    // The component ID marks the old main component: a different ID afterwards shows that the main
    // component was rebuilt, and the classic flag comes back as shown.
    main()->setComponentID("before");
    gui->setClassicEditorShown(false);
    gui->returnToDeviceSelect();
    EXPECT_TRUE(gui->isClassicEditorShown());
    ASSERT_NE(main(), nullptr);
    EXPECT_NE(main()->getComponentID(), "before");
    EXPECT_NE(deviceSelect(), nullptr);
}

TEST_F(PageManagerTest, QuestionsFollowTheBusyRuleAndTheWriteWarningNeedsTheClassicEditor)
{
    // Without the write flag no dialog is asked and the answer is false; with it, a warning box is
    // asked and answer 0 gives true.
    EXPECT_FALSE(gui->confirmDeviceWrite(false));
    EXPECT_TRUE(dialogs.requests.empty());

    dialogs.answerButton(0);
    EXPECT_TRUE(gui->confirmDeviceWrite(true));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].icon, Dialogs::Icon::warning);

    dialogs.answerButton(0);
    EXPECT_EQ(gui->showYesNoBox("Title", "Question"), 1);
    dialogs.answerButton(1);
    EXPECT_EQ(gui->showYesNoBox("Title", "Question"), 0);
    EXPECT_EQ(dialogs.requests.back().icon, Dialogs::Icon::question);
    EXPECT_FALSE(gui->isBusy());
}

TEST_F(PageManagerTest, ClosingTheAboutPageGivesTheFocusBackUnlessDeviceSelectIsOpen)
{
    auto* area = main()->getEditArea();
    if (area == nullptr)
    {
        // Give the editor an edit page so that there is an area to focus.
        auto* controller = host->getDeviceEnvironment()->getGuiController();
        // Selecting control 0 makes the editor build an edit page, so an edit area exists.
        controller->getSelection().clear();
        controller->getSelection().insert(0);
        controller->selectionChanged(nullptr);
    }
    // The last child is drawn on top, so it is the one that closeAboutPage must bring forward.
    auto topChild = [this] { return main()->getChildComponent(main()->getNumChildComponents() - 1); };
    window()->toFront(true);
    tessary_test::pumpMessages(50);
    // The control list answers the selection message by selecting again,
    // which builds the page anew: take the area only after that.
    area = main()->getEditArea();
    ASSERT_NE(area, nullptr);
    // Sending the area to the back makes its return to the top observable.
    area->toBack();
    ASSERT_NE(topChild(), area);

    gui->closeAboutPage();
    EXPECT_EQ(topChild(), area);
    // The keyboard focus follows where the server lets the window take it.
    if (window()->isActiveWindow())
    {
        EXPECT_TRUE(area->hasKeyboardFocus(true));
    }

    gui->showDeviceSelect();
    ASSERT_NE(deviceSelect(), nullptr);
    gui->closeAboutPage();
    // With device select open, its overlay holder stays on top instead of the edit area.
    EXPECT_EQ(topChild(), main()->getOverlayHolder());
}

TEST_F(PageManagerTest, AboutPageRules)
{
    // Not before the window's first device-select page.
    main()->deviceSelectShownOnce = false;
    gui->showAboutPage();
    EXPECT_EQ(main()->getAboutPage(), nullptr);
    main()->deviceSelectShownOnce = true;

    // Not over the global-data page.
    gui->showGlobalEditOverlay();
    gui->showAboutPage();
    EXPECT_EQ(main()->getAboutPage(), nullptr);
    gui->closeGlobalEditOverlay();
    tessary_test::pumpUntil([this] { return main()->getGlobalPage() == nullptr; }, 2000);

    // Over the device-select page, on a layer of its own above it.
    gui->showDeviceSelect();
    ASSERT_NE(deviceSelect(), nullptr);
    gui->showAboutPage();
    ASSERT_NE(main()->getAboutPage(), nullptr);
    ASSERT_NE(main()->getAboutHolder(), nullptr);
    // A higher child index is drawn above, so the about layer sits over the device-select layer.
    EXPECT_GT(main()->getIndexOfChildComponent(main()->getAboutHolder()),
              main()->getIndexOfChildComponent(main()->getOverlayHolder()));
    EXPECT_TRUE(gui->isAboutPageOpen());

    // Message 11 closes it; Select Device closes it too.
    postBroadcastMessage(Message4Param::closeAboutPage);
    ASSERT_TRUE(tessary_test::pumpUntil([this] { return main()->getAboutPage() == nullptr; }, 2000));
    EXPECT_EQ(main()->getAboutHolder(), nullptr);
    EXPECT_NE(deviceSelect(), nullptr);

    gui->closeDeviceSelect();
    gui->showAboutPage();
    ASSERT_NE(main()->getAboutPage(), nullptr);
    // Showing Select Device while the about page is open closes the about page.
    gui->showDeviceSelect();
    EXPECT_EQ(main()->getAboutPage(), nullptr);
    EXPECT_NE(deviceSelect(), nullptr);
}

TEST_F(PageManagerTest, PreferencesOkRescansCancelDoesNot)
{
    // Schedules the modal component that is current in 200 to exit with the given result, so the
    // preferences dialog opened next returns that result.
    auto closeWith = [](int result)
    {
        juce::Timer::callAfterDelay(200,
                                    [result]
                                    {
                                        if (auto* modal = juce::Component::getCurrentlyModalComponent())
                                            modal->exitModalState(result);
                                    });
    };
    // Earlier messages settle before the log is cleared, so only scans caused by the preferences
    // dialog are counted.
    tessary_test::pumpMessages(200);
    log->ids.clear();

    closeWith(1);
    host->getActionManager()->showPreferences();
    EXPECT_FALSE(gui->isBusy());
    // Result 1 must cause no scanFinished within 1500, while result 0 below must cause one, so 0
    // is the result that rescans here.
    EXPECT_FALSE(
        tessary_test::pumpUntil([this] { return log->count(Message4Param::scanFinished) > 0; }, 1500));

    closeWith(0);
    host->getActionManager()->showPreferences();
    EXPECT_TRUE(
        tessary_test::pumpUntil([this] { return log->count(Message4Param::scanFinished) > 0; }, 5000));

    // While another step runs the command does nothing.
    MasterGuiManager::BusyScope busy(*gui);
    host->getActionManager()->showPreferences();
    EXPECT_EQ(juce::Component::getCurrentlyModalComponent(), nullptr);
}
} // namespace gui_test
