/*
 * Checks the progress window that the communicator opens during transfers: when it shows and
 * hides, when it is deleted, that a new one replaces the open one, and what the menu bar lists.
 * The fixture installs the progress-window factory, connects a simulated Rusvel and registers
 * itself as the observer, so each finished transfer step appends its status to statuses.
 */
#include "rusvel/RusvelFixture.h"
#include "rusvel/core/Commands.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/gui/RusvelDeviceCommunicationProgress.h"
#include "rusvel/gui/Rusvel_MenuBarModel.h"
#include "support/SimulatedRusvel.h"
#include "support/VirtualMidi.h"

namespace tessary_test::rusvel
{
namespace
{
namespace dc = rv::device_communicator;

class RusvelProgressWindow : public RusvelTest, public dc::TransferObserver
{
protected:
    void SetUp() override
    {
        RusvelTest::SetUp();
        rv::RusvelDeviceCommunicationProgress::install();
        connection = std::make_unique<ConnectedRusvel>(host, "Rusvel progress");
        device = connection->device.get();
        communicator = connection->communicator.get();
        communicator->setObserver(this);
    }

    void TearDown() override
    {
        // The connection goes first, while the factory is still installed, and only then is the
        // factory cleared.
        connection.reset();
        rv::ApplicationHost::setProgressWindowFactory(nullptr);
        RusvelTest::TearDown();
    }

    // Only the status is kept; the first argument is ignored.
    void transferStepFinished(int, int status) override { statuses.push_back(status); }

    rv::RusvelDeviceCommunicationProgress* window()
    {
        return dynamic_cast<rv::RusvelDeviceCommunicationProgress*>(moduleHost().getProgressWindow());
    }
    bool windowShown()
    {
        auto* w = window();
        return w != nullptr && w->getAlertWindow() != nullptr && w->getAlertWindow()->isVisible();
    }

    std::unique_ptr<ConnectedRusvel> connection;
    SimulatedRusvel* device = nullptr;
    dc::DeviceCommunicator* communicator = nullptr;
    std::vector<int> statuses;
};
} // namespace

TEST_F(RusvelProgressWindow, ASingleMessageTransferHidesItsWindowWhileItStillWaits)
{
    // A reply delay of 1500 ms keeps the single-message transfer waiting long after its window has
    // hidden, so the two events can be told apart.
    device->replyDelayMs = 1500;
    communicator->receiveGlobalData();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getAlertWindow()->getName(), "rusvel_menu_communication_receive_globals");
    ASSERT_TRUE(pumpUntil([&] { return window() != nullptr && !windowShown(); }, 5000));
    EXPECT_TRUE(statuses.empty()) << "the reply is still awaited";
    ASSERT_TRUE(pumpUntil([&] { return !statuses.empty(); }, 10000));
    EXPECT_EQ(statuses[0], 0);
    EXPECT_EQ(window(), nullptr) << "the end of the transfer deletes the window";
}

TEST_F(RusvelProgressWindow, ASlotWalkKeepsItsWindowUntilTheEnd)
{
    device->replyDelayMs = 20;
    communicator->receiveDelFXSlotStatus();
    // Four walked slots show that the walk is under way, and the window must still be up at that
    // point.
    ASSERT_TRUE(pumpUntil([&] { return communicator->state.slotCounter >= 4; }, 10000));
    EXPECT_TRUE(windowShown());
    ASSERT_TRUE(pumpUntil([&] { return !statuses.empty(); }, 10000));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(RusvelProgressWindow, ANewWindowReplacesTheOpenOne)
{
    // The first window is launched, and so on screen, when the second opens; the host then returns
    // only the second.
    auto* first = moduleHost().openProgressWindow("first");
    first->launch();
    auto* second = moduleHost().openProgressWindow("second");
    EXPECT_EQ(moduleHost().getProgressWindow(), second);
    EXPECT_EQ(window()->getAlertWindow()->getName(), "second");
}

TEST_F(RusvelProgressWindow, MenuBarLists)
{
    juce::ApplicationCommandManager commands;
    rv::ApplicationCommandTarget target;
    commands.registerAllCommandsForTarget(&target);
    rv::Rusvel_MenuBarModel model(&commands);
    EXPECT_EQ(model.getMenuBarNames(),
              juce::StringArray({"orlisk_menu_title_file", "orlisk_menu_title_edit", "orlisk_menu_title_communication",
                                 "orlisk_menu_title_help"}));
    int items = 0;
    // The iterator keeps a reference: the menu must outlive it.
    const auto fileMenu = model.getMenuForIndex(0, {});
    for (juce::PopupMenu::MenuItemIterator it(fileMenu); it.next();)
        items += it.getItem().isSeparator ? 0 : 1;
    EXPECT_EQ(items, 10);
    // Index 4 is past the four menus and gives an empty menu.
    EXPECT_EQ(model.getMenuForIndex(4, {}).getNumItems(), 0);
    // The target registers 23 commands in all.
    EXPECT_EQ(commands.getNumCommands(), 23);
    const auto* save = commands.getCommandForID(rv::commands::saveDocumentAs);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->defaultKeypresses[0].getModifiers(),
              juce::ModifierKeys(juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier));
}
} // namespace tessary_test::rusvel
