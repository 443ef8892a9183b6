/*
 * Tests a one-shot timer that calls its callback when a wait ends, timed with the high-resolution
 * millisecond counter. A wait must never end before its deadline and must end only once, cancel
 * must stop it, and a new start must replace a pending one. The tests pump the message loop while
 * they wait for the callback; sleepAtLeast is checked on its own.
 */
#include "base/DeadlineTimer.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
double now()
{
    return juce::Time::getMillisecondCounterHiRes();
}

// A timer that notes how often and when its waits ended.
struct NotedTimer
{
    int ends = 0;
    double endedAt = 0;
    // The callback captures this, so a NotedTimer must stay where it was made. The end time is
    // stamped before the count grows, so endedAt is already set whenever ends is seen above zero.
    DeadlineTimer timer{[this]
                        {
                            endedAt = now();
                            ++ends;
                        }};
};
} // namespace

// A timer started while the timer thread idles fires early by however long
// that thread has slept; the waits start at different moments of its sleep.
TEST(DeadlineTimer, AWaitNeverEndsBeforeItsDeadline)
{
    struct Case
    {
        int waitMs;
        int idleBeforeMs;
    };
    for (const auto [waitMs, idleBeforeMs] : {Case{150, 30}, Case{150, 65}, Case{150, 90}, Case{200, 45},
                                              Case{40, 20}, Case{40, 75}, Case{1, 50}})
    {
        SCOPED_TRACE(testing::Message() << waitMs << " ms after " << idleBeforeMs << " ms idle");
        tessary_test::pumpMessages(idleBeforeMs);
        NotedTimer noted;
        const double startedAt = now();
        noted.timer.start(waitMs);
        EXPECT_TRUE(noted.timer.isWaiting());
        ASSERT_TRUE(tessary_test::pumpUntil([&] { return noted.ends > 0; }, 20000));
        EXPECT_GE(noted.endedAt - startedAt, (double) waitMs);
        EXPECT_FALSE(noted.timer.isWaiting());
        // Pumping for one more full wait gives any second firing time to happen before the count
        // is checked.
        tessary_test::pumpMessages(waitMs);
        EXPECT_EQ(noted.ends, 1) << "a wait ends once";
    }
}

TEST(DeadlineTimer, ACancelledWaitNeverEndsAndAStartAgainCountsFromThen)
{
    NotedTimer noted;
    noted.timer.start(20);
    noted.timer.cancel();
    EXPECT_FALSE(noted.timer.isWaiting());
    tessary_test::pumpMessages(120);
    EXPECT_EQ(noted.ends, 0);

    // The 10 ms start is replaced at once by the 180 ms one, so an end at about 10 ms fails the
    // check against the second start.
    noted.timer.start(10);
    const double startedAgainAt = now();
    noted.timer.start(180);
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return noted.ends > 0; }, 20000));
    EXPECT_GE(noted.endedAt - startedAgainAt, 180.0);
}

TEST(DeadlineTimer, ASleepLastsAtLeastItsTime)
{
    for (const int ms : {1, 15, 120})
    {
        const double startedAt = now();
        DeadlineTimer::sleepAtLeast(ms);
        EXPECT_GE(now() - startedAt, (double) ms);
    }
}
