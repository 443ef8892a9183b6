/*
 * Checks three things about QuitSignals: it forwards SIGTERM and SIGINT to its callback on the
 * JUCE message thread, a second instance in the same process does not install handlers, and
 * destroying it puts back the previous disposition.
 */
#include "platform/QuitSignals.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <csignal>
#include <thread>

using tessary_editor::platform::QuitSignals;

TEST(QuitSignals, TermAndIntArriveOnTheMessageThread)
{
    std::vector<int> seen;
    bool onMessageThread = true;
    {
        QuitSignals signals(
            [&](int number)
            {
                seen.push_back(number);
                onMessageThread =
                    onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
            });
        ASSERT_TRUE(signals.isInstalled());

        QuitSignals second([](int) {}); // only one set of handlers per process
        EXPECT_FALSE(second.isInstalled());

        // SIGTERM comes from another thread and SIGINT from this one. Both must still reach the
        // callback on the message thread, in the order sent.
        std::thread([] { ::kill(::getpid(), SIGTERM); }).join();
        ::raise(SIGINT);
        // The callback only runs while the message loop is pumped.
        ASSERT_TRUE(tessary_test::pumpUntil([&] { return seen.size() == 2; }));
    }
    EXPECT_EQ(seen, (std::vector<int>{SIGTERM, SIGINT}));
    EXPECT_TRUE(onMessageThread);

    // The previous handlers are back once the object is gone.
    struct sigaction current
    {
    };
    ::sigaction(SIGTERM, nullptr, &current);
    // The test expects the default disposition to have been in place before QuitSignals was built.
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}
