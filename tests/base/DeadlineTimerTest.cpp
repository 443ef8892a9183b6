#include "base/DeadlineTimer.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
double now()
{
    return juce::Time::getMillisecondCounterHiRes();
}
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
        double endedAt = 0;
        int ends = 0;
        DeadlineTimer timer(
            [&]
            {
                endedAt = now();
                ++ends;
            });
        const double startedAt = now();
        timer.start(waitMs);
        EXPECT_TRUE(timer.isWaiting());
        ASSERT_TRUE(tessary_test::pumpUntil([&] { return ends > 0; }, 20000));
        EXPECT_GE(endedAt - startedAt, (double) waitMs);
        EXPECT_FALSE(timer.isWaiting());
        tessary_test::pumpMessages(waitMs);
        EXPECT_EQ(ends, 1) << "a wait ends once";
    }
}

TEST(DeadlineTimer, ACancelledWaitNeverEndsAndAStartAgainCountsFromThen)
{
    int ends = 0;
    double endedAt = 0;
    DeadlineTimer timer(
        [&]
        {
            endedAt = now();
            ++ends;
        });
    timer.start(20);
    timer.cancel();
    EXPECT_FALSE(timer.isWaiting());
    tessary_test::pumpMessages(120);
    EXPECT_EQ(ends, 0);

    timer.start(10);
    const double startedAgainAt = now();
    timer.start(180);
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return ends > 0; }, 20000));
    EXPECT_GE(endedAt - startedAgainAt, 180.0);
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
