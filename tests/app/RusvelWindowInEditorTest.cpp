// The Rusvel window inside the editor: chosen in the device-select dialog,
// with its menu bar and commands, the way back to the dialog, the close
// question and the open-document road.

#include "EditorFixture.h"

#include "app/Application.h"
#include "app/RusvelModule.h"
#include "gui/MainComponentFactory.h"
#include "gui/MenuBarModelFactory.h"
#include "rusvel/core/Container.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/gui/Rusvel_MainComponent.h"
#include "support/SimulatedRusvel.h"

namespace gui_test
{
namespace rv = tessary_editor::rusvel;

// Before each test, the fixture installs the Rusvel module and a simulated device on the virtual
// MIDI service. TearDown puts the classic editor back, clears the module's creators and close
// checks, and only then drops the device, so later tests get the plain editor.
class RusvelInEditorTest : public tessary_test::EditorHostFixture
{
protected:
    void SetUp() override
    {
        EditorHostFixture::SetUp();
        installRusvelModule();
        rusvel = std::make_unique<tessary_test::SimulatedRusvel>(tessary_test::virtualMidiService(), "Rusvel");
    }

    void TearDown() override
    {
        using namespace tessary_editor::gui_core;
        if (window() != nullptr && window()->isModuleShown())
            window()->createClassicMainComponent();
        MainComponentFactory::getInstance()->setCreator(0, {});
        MenuBarModelFactory::getInstance()->setCreator(0, {});
        MainWindow::setModuleCloseChecks(0, {});
        EditorHostFixture::TearDown();
        rusvel.reset();
    }

    rv::Rusvel_MainComponent* rusvelWindow() const
    {
        // Null when there is no window or when the module content is of another type.
        return window() != nullptr ? dynamic_cast<rv::Rusvel_MainComponent*>(window()->getModuleContent()) : nullptr;
    }

    bool chooseRusvel()
    {
        // Index 0 in the device-select dialog is the Rusvel; the window appears only after the
        // choice is handled, so the test pumps until it exists.
        return choose(0) && tessary_test::pumpUntil([this] { return rusvelWindow() != nullptr; });
    }

    void makeUnsavedEdit()
    {
        // A fresh transaction plus a cleared program gives the undo manager unsaved work, which
        // the close question and the open request then ask about.
        host->getUndoManager()->beginNewTransaction();
        host->getUndoManager()->perform(new rv::program::ProgramClearAction(5));
    }

    std::unique_ptr<tessary_test::SimulatedRusvel> rusvel;
};

TEST_F(RusvelInEditorTest, ChosenInTheDialogWithItsMenusAndTheWayBack)
{
    ASSERT_TRUE(boot());
    ASSERT_TRUE(chooseRusvel());
    auto* content = rusvelWindow();
    EXPECT_EQ(content->getWidth(), 1058);
    EXPECT_EQ(content->getHeight(), 790);
    auto* menus = dynamic_cast<rv::Rusvel_MenuBarModel*>(window()->getModuleMenuModel());
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->getMenuBarNames(), juce::StringArray({"File", "Edit", "Communication", "Help"}));
    // The File menu of the Rusvel module has 10 items.
    EXPECT_EQ(menus->getMenuForIndex(0, "File").getNumItems(), 10) << "items, Quit last";
    EXPECT_EQ(window()->getName(), "VEXLO TESSARY Editor - Untitled");

    // The automatic receive asks the device who it is on the module's own ports.
    EXPECT_TRUE(tessary_test::pumpUntil([&] { return content->getCommunicator().state.deviceIdentified.load(); }));

    // Ctrl+D, as the menu shows it, leads back to the device-select dialog.
    auto* commands = host->getCommandManager();
    // Command 256 is the way back to device select; its first key must be Ctrl+D (the command
    // modifier with d).
    const auto keys = commands->getKeyMappings()->getKeyPressesAssignedToCommand(256);
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(keys[0], juce::KeyPress('d', juce::ModifierKeys::commandModifier, 0));
    EXPECT_TRUE(commands->invokeDirectly(256, false));
    ASSERT_TRUE(tessary_test::pumpUntil([this] { return deviceSelect() != nullptr; }));
    EXPECT_FALSE(window()->isModuleShown());
    EXPECT_EQ(rusvelWindow(), nullptr);

    // And the Rusvel can be chosen again.
    ASSERT_TRUE(chooseRusvel());
}

TEST_F(RusvelInEditorTest, TheWindowsCloseAsksBeforeUnsavedWorkIsLost)
{
    ASSERT_TRUE(boot());
    ASSERT_TRUE(chooseRusvel());
    EXPECT_TRUE(window()->mayClose()) << "nothing to lose";
    makeUnsavedEdit();
    // Cancel refuses the close; No lets it go ahead without saving.
    dialogs.answerButton(cancelButton);
    EXPECT_FALSE(window()->mayClose());
    EXPECT_EQ(dialogs.requests.back().title, "Confirm");
    dialogs.answerButton(noButton);
    EXPECT_TRUE(window()->mayClose());
}

TEST_F(RusvelInEditorTest, AnOpenDocumentRequestOpensTheLibraryAfterTheQuestion)
{
    ASSERT_TRUE(boot());
    ASSERT_TRUE(chooseRusvel());
    // A library file holding a program in slot 11 is written, then the slot is emptied, so a
    // successful open shows up as the slot's state turning non-zero.
    auto& document = rv::data::Container::getInstance()->document;
    const auto record = tessary_test::SimulatedRusvel::makeProgram("OPENED", 4);
    document.libraryProgram(11) = rv::data::Rusvel_ProgramData::fromRecord(2, record.data(), record.size());
    const auto file = home.folder.getChildFile("request.rusvelmk2");
    ASSERT_EQ(rv::data::file::writeLibraryFile(file, true), 0);
    document.libraryProgram(11) = {};

    makeUnsavedEdit();
    dialogs.answerButton(cancelButton);
    requestOpenDocument(file.getFullPathName());
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return !dialogs.requests.empty(); }));
    // Extra pumping gives a wrongly continued open the time to change the slot before the check.
    tessary_test::pumpMessages(50);
    EXPECT_EQ(document.libraryProgram(11).state, 0) << "Cancel keeps the work";

    dialogs.answerButton(noButton);
    // With No answered, the unsaved work is dropped, the library is loaded, and the window title
    // takes the file's name.
    requestOpenDocument(file.getFullPathName());
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return document.libraryProgram(11).state != 0; }));
    EXPECT_EQ(window()->getName(), "VEXLO TESSARY Editor - request.rusvelmk2");
    EXPECT_NE(rusvelWindow(), nullptr);
}
} // namespace gui_test
