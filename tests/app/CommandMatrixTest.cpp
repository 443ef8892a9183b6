/*
 * Checks, through the action manager that the command manager queries, which commands are offered
 * and enabled in each editor state. It also checks how command names and default keys change with
 * the model, that perform refuses work while busy, and that a command first commits a label edit.
 * states() turns the offered list and each command's disabled flag into one string in commandOrder
 * order, so a whole state is compared in one EXPECT_EQ. showModel and showPage put the window into
 * the states the table walks through.
 */
#include "EditorFixture.h"

#include "app/FileDiscardChecker.h"
#include "editor/OverlayComponentHolder.h"

namespace gui_test
{

namespace
{
// The commands in table order; 'E' enabled, 'd' disabled, '-' not offered.
const juce::CommandID commandOrder[] = {
    ActionManager::fileNew,
    ActionManager::fileOpen,
    ActionManager::fileSave,
    ActionManager::fileSaveAs,
    ActionManager::fileLoadSceneData,
    ActionManager::fileSaveSceneData,
    ActionManager::fileSaveSceneDumpSysEx,
    ActionManager::fileSaveGlobalDumpSysEx,
    ActionManager::editUndo,
    ActionManager::editRedo,
    ActionManager::editCut,
    ActionManager::editCopy,
    ActionManager::editPaste,
    ActionManager::editClear,
    ActionManager::receiveSceneSet,
    ActionManager::writeSceneSet,
    ActionManager::receiveSceneData,
    ActionManager::writeSceneData,
    ActionManager::receiveGlobalData,
    ActionManager::writeGlobalData,
    ActionManager::preferences,
    ActionManager::deviceSelect,
    ActionManager::showAboutPage,
    ActionManager::quitApplication,
};

class CommandMatrixTest : public EditorFixture
{
protected:
    // What the command manager would show: the target's list and each
    // command's flags.
    std::string states()
    {
        auto* actions = host->getActionManager();
        juce::Array<juce::CommandID> offered;
        actions->getAllCommands(offered);
        std::string row;
        for (size_t i = 0; i < std::size(commandOrder); ++i)
        {
            // A space goes before the edit (index 8), device (14) and application (20) groups, so
            // the 24 commands read as 8+6+6+4 letters, the shape of the expected strings.
            if (i == 8 || i == 14 || i == 20)
                row += ' ';
            const auto id = commandOrder[i];
            // A command left out of getAllCommands is marked '-' and its info is never asked for,
            // as with the scene data commands of the one-scene model.
            if (!offered.contains(id))
            {
                row += '-';
                continue;
            }
            juce::ApplicationCommandInfo info(id);
            actions->getCommandInfo(id, info);
            // Only the isDisabled bit is read, so an offered command shows 'E' unless that bit is
            // set.
            row += (info.flags & juce::ApplicationCommandInfo::isDisabled) != 0 ? 'd' : 'E';
        }
        return row;
    }

    // Leaves the device-select page for the editor of a model double.
    void showModel(int modelIndex)
    {
        host->getMasterGuiManager()->closeDeviceSelect();
        // The environment is built from a device id made for the model index, replacing the one
        // the previous showModel set.
        ASSERT_TRUE(host->setDeviceEnvironment(host->makeDeviceIdForModel(modelIndex)));
        host->showEditorForCurrentModel(false);
        tessary_test::pumpMessages(30);
    }

    void showPage(std::unique_ptr<juce::Component> page, bool asAbout)
    {
        auto* m = main();
        // The raw pointer is taken before the page is moved, because the holder still needs it
        // after main() has taken ownership of the page.
        auto* pointer = page.get();
        auto layer = std::make_unique<OverlayComponentHolder>(
            m, pointer, juce::Colour(OverlayComponentHolder::dimColour));
        // About and web pages go into separate slots of main(), each with its own holder; the
        // table's leave steps delete each pair separately.
        if (asAbout)
        {
            m->setAboutPage(std::move(page));
            m->setAboutHolder(std::move(layer));
        }
        else
        {
            m->setWebPage(std::move(page));
            m->setOverlayHolder(std::move(layer));
        }
    }
};
} // namespace

TEST_F(CommandMatrixTest, EnableMatrix)
{
    ASSERT_TRUE(boot());

    // One state of the table: enter puts the window in it, leave undoes what enter did, and
    // expected is the states() string read in between.
    struct Row
    {
        const char* state;
        std::function<void()> enter;
        std::function<void()> leave;
        const char* expected;
    };
    auto* gui = host->getMasterGuiManager();
    auto* undo = host->getUndoManager();
    // Held outside the rows so that the busy scope made by one row's enter lives until that row's
    // leave resets it.
    std::unique_ptr<MasterGuiManager::BusyScope> busy;

    // clang-format off
    const Row rows[] = {
        { "before the first editor, device select open", [] {}, [] {},
          "dddddddd dddddd dddddd EdEE" },
        { "editor shown", [&] { showModel(16); }, [] {},
          "EEEEEEEE dddddd EEEEEE EEEE" },
        { "something to undo", [&] { undo->perform(new StepAction()); }, [] {},
          "EEEEEEEE Eddddd EEEEEE EEEE" },
        { "something to redo", [&] { undo->undo(); }, [] {},
          "EEEEEEEE dEdddd EEEEEE EEEE" },
        { "busy", [&] { busy = std::make_unique<MasterGuiManager::BusyScope>(*gui); }, [&] { busy.reset(); },
          "dddddddd dddddd dddddd EdEE" },
        { "device select page", [&] { gui->showDeviceSelect(); }, [&] { gui->closeDeviceSelect(); },
          "dddddddd dddddd dddddd EdEE" },
        { "global data page", [&] { gui->showGlobalEditOverlay(); }, [&] { gui->closeGlobalEditOverlay(); tessary_test::pumpMessages(400); },
          "dddddddd dddddd dddddd EddE" },
        { "about page", [&] { showPage(std::make_unique<juce::Component>(), true); },
          [&] { main()->deleteAboutHolder(); main()->deleteAboutPage(); },
          "dddddddd dddddd dddddd EdEE" },
        { "web page", [&] { showPage(std::make_unique<juce::Component>(), false); },
          [&] { main()->deleteOverlayHolder(); main()->deleteWebPage(); },
          "dddddddd dddddd dddddd EdEE" },
        // Select Device started a new document: no undo history left.
        { "back to the editor", [] {}, [] {},
          "EEEEEEEE dddddd EEEEEE EEEE" },
        { "one-scene model", [&] { showModel(15); }, [] {},
          "EEEE--EE dddddd EE--EE EEEE" },
    };
    // clang-format on

    for (const auto& row : rows)
    {
        // Rows run in order and build on one another: the redo row undoes the action the row
        // before it performed, and the last two rows rely on the editor that earlier rows left
        // shown.
        SCOPED_TRACE(row.state);
        row.enter();
        EXPECT_EQ(states(), row.expected);
        row.leave();
    }
}

TEST_F(CommandMatrixTest, NamesAndKeysFollowTheModel)
{
    ASSERT_TRUE(boot());
    showModel(16);
    auto* actions = host->getActionManager();
    auto info = [actions](juce::CommandID id)
    {
        juce::ApplicationCommandInfo result(id);
        actions->getCommandInfo(id, result);
        return result;
    };
    const auto ctrl = juce::ModifierKeys::commandModifier;
    const auto ctrlShift = ctrl | juce::ModifierKeys::shiftModifier;
    // For a model with scene sets, the set commands keep their own names, and receiving scene data
    // takes Ctrl+Shift+L.
    EXPECT_EQ(info(ActionManager::receiveSceneSet).shortName, "Receive Scene Set");
    EXPECT_EQ(info(ActionManager::fileSaveAs).defaultKeypresses[0], juce::KeyPress('s', ctrlShift, 0));
    EXPECT_EQ(info(ActionManager::preferences).defaultKeypresses[0], juce::KeyPress(',', ctrl, 0));
    EXPECT_EQ(info(ActionManager::quitApplication).defaultKeypresses[0], juce::KeyPress('q', ctrl, 0));
    EXPECT_EQ(info(ActionManager::receiveSceneData).defaultKeypresses[0], juce::KeyPress('l', ctrlShift, 0));
    EXPECT_TRUE(info(ActionManager::showAboutPage).defaultKeypresses.isEmpty());
    EXPECT_EQ(info(ActionManager::fileNew).categoryName, "File");

    // With the one-scene model the set commands take the scene data names and Ctrl+L, while the
    // scene data commands themselves show '-' in the matrix.
    showModel(15);
    EXPECT_EQ(info(ActionManager::receiveSceneSet).shortName, "Receive Scene Data");
    EXPECT_EQ(info(ActionManager::writeSceneSet).shortName, "Write Scene Data");
    EXPECT_EQ(info(ActionManager::receiveSceneSet).defaultKeypresses[0], juce::KeyPress('l', ctrl, 0));

    // Ctrl+Shift+L belongs to no command of a one-scene model.
    auto* commands = host->getCommandManager();
    // The key mappings are rebuilt from the target's current command list so they reflect the
    // one-scene model; findCommandForKeyPress returns 0 when no command owns the key.
    commands->registerAllCommandsForTarget(actions);
    EXPECT_EQ(commands->getKeyMappings()->findCommandForKeyPress(juce::KeyPress('l', ctrlShift, 0)), 0);
}

TEST_F(CommandMatrixTest, PerformRefusesWhileBusyButKeepsPreferencesAboutAndQuit)
{
    ASSERT_TRUE(boot());
    showModel(16);
    auto* actions = host->getActionManager();
    int quits = 0;
    // quitHandler is static, so here it only counts calls, and it is cleared at the end so it does
    // not reach later tests.
    ActionManager::quitHandler = [&quits] { ++quits; };
    {
        MasterGuiManager::BusyScope busy(*host->getMasterGuiManager());
        EXPECT_FALSE(
            actions->perform(juce::ApplicationCommandTarget::InvocationInfo(ActionManager::fileNew)));
        EXPECT_FALSE(
            actions->perform(juce::ApplicationCommandTarget::InvocationInfo(ActionManager::editUndo)));
        // Quit still reports that it was handled, but inside the busy scope it neither calls the
        // handler nor opens a dialog.
        EXPECT_TRUE(
            actions->perform(juce::ApplicationCommandTarget::InvocationInfo(ActionManager::quitApplication)));
        // Nothing was asked; the quit did not go ahead.
        EXPECT_EQ(quits, 0);
        EXPECT_TRUE(dialogs.requests.empty());
    }
    // Once the scope has ended, the same command reaches the handler exactly once.
    EXPECT_TRUE(
        actions->perform(juce::ApplicationCommandTarget::InvocationInfo(ActionManager::quitApplication)));
    EXPECT_EQ(quits, 1);
    ActionManager::quitHandler = nullptr;
}

TEST_F(CommandMatrixTest, ACommandFirstCommitsTheLabelBeingEdited)
{
    ASSERT_TRUE(boot());
    showModel(16);
    juce::Label label;
    label.setEditable(true);
    label.setText("old", juce::dontSendNotification);
    main()->addAndMakeVisible(label);
    label.setBounds(0, 0, 100, 20);
    label.showEditor();
    ASSERT_NE(label.getCurrentTextEditor(), nullptr);
    label.getCurrentTextEditor()->setText("typed", false);
    label.getCurrentTextEditor()->grabKeyboardFocus();

    // Copy is used here as an ordinary command; afterwards the edit must be closed with the typed
    // text kept rather than dropped.
    host->getActionManager()->perform(
        juce::ApplicationCommandTarget::InvocationInfo(ActionManager::editCopy));
    EXPECT_FALSE(label.isBeingEdited());
    EXPECT_EQ(label.getText(), "typed");
    // The label lives on the stack, so it is removed before it goes out of scope and main() holds
    // no dangling child.
    main()->removeChildComponent(&label);
}
} // namespace gui_test
