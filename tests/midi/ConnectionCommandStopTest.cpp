// A command's pauses end when its thread is asked to stop, so the owner
// stopping it never waits them out (and never runs out of patience and has
// the thread cancelled, which aborts the process).
#include "midi/ConnectionCommandBase.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace
{
class PausingCommand final : public ConnectionCommandBase
{
public:
    juce::WaitableEvent pausing;

    ConnectionResultCode execute() override
    {
        pausing.signal();
        pause(10 * 60 * 1000);
        return resultSuccess;
    }
};

class CommandThread final : public juce::Thread
{
public:
    explicit CommandThread(ConnectionCommandBase& runCommand)
        : juce::Thread("CommandThread"), command(runCommand)
    {
        command.setThread(this);
    }
    void run() override { command.execute(); }

private:
    ConnectionCommandBase& command;
};
} // namespace

TEST(ConnectionCommandStop, AStopRequestEndsAPause)
{
    PausingCommand command;
    CommandThread thread(command);
    ASSERT_TRUE(thread.startThread());
    ASSERT_TRUE(command.pausing.wait(30000));

    thread.signalThreadShouldExit();
    EXPECT_TRUE(thread.waitForThreadToExit(60000));
}
