/*
 * Tests the device-communication progress window made by makeDeviceCommunicationProgress, which
 * reads the shared transfer state. The fixture resets that state before and after each test so
 * that a counted step never carries into the next test. One test sets a counted programs step and
 * checks the alert's look-and-feel, title, lack of buttons, modality, and that its thread runs
 * until the window is destroyed. The other leaves counting off and expects the window to close by
 * itself.
 */
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/gui/QuarroDeviceCommunicationProgress.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
namespace q = tessary_editor::quarro;
namespace dc = tessary_editor::quarro::device_communicator;

struct ProgressWindow : ::testing::Test
{
    // The transfer state is global, so it is replaced with a default-constructed one on both sides
    // of every test.
    void SetUp() override { dc::getTransferState() = dc::TransferState(); }
    void TearDown() override { dc::getTransferState() = dc::TransferState(); }
};
} // namespace

TEST_F(ProgressWindow, FollowsACountedStepUntilDeleted)
{
    auto& t = dc::getTransferState();
    // A counted programs step with the counter at 100, set before the window is made and launched.
    t.state = dc::step::programs;
    t.countedProgress = true;
    t.counter = 100;
    auto window = q::makeDeviceCommunicationProgress("Receive All Programs");
    auto* progress = dynamic_cast<QuarroDeviceCommunicationProgress*>(window.get());
    ASSERT_NE(progress, nullptr);
    auto* alert = progress->getAlertWindow();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(dynamic_cast<QuarroProgressLookAndFeel*>(&alert->getLookAndFeel()), nullptr);
    EXPECT_EQ(alert->getName(), "Receive All Programs");
    EXPECT_EQ(alert->getNumButtons(), 0); // no cancel button

    window->launch();
    // Launching is asynchronous: messages are pumped for up to 10000 ms until the alert is on
    // screen and the worker thread has started.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return alert->isShowing() && progress->isThreadRunning(); }, 10000));
    EXPECT_TRUE(alert->isCurrentlyModal());
    // Programs in flight never fill the bar: the window stays until it is deleted.
    t.counter = 199;
    // The counter moved from 100 to 199, yet the thread keeps running.
    EXPECT_TRUE(progress->isThreadRunning());
    // Destroying the window must also end its modal state, so no component is modal afterwards.
    window.reset();
    EXPECT_EQ(juce::Component::getCurrentlyModalComponent(), nullptr);
}

TEST_F(ProgressWindow, ClosesAtOnceWithoutCountedProgress)
{
    auto window = q::makeDeviceCommunicationProgress("Receive Global Data");
    auto* progress = dynamic_cast<QuarroDeviceCommunicationProgress*>(window.get());
    ASSERT_NE(progress, nullptr);
    auto* alert = progress->getAlertWindow();
    window->launch();
    // With the default state, countedProgress is off, so the thread ends and the alert hides
    // without any call from the test.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return !progress->isThreadRunning() && !alert->isShowing(); }, 10000));
    window.reset();
}
