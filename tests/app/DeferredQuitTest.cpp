#include "app/DeferredQuit.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
TEST(DeferredQuit, QuitsAtOnceWhenIdleAndOnceTheBusyStepHasEnded)
{
    bool busy = false;
    int quits = 0;
    DeferredQuit quit([&] { return busy; }, [&] { ++quits; });

    quit.request();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(quit.isPending());

    // A signal while a transfer dialog is open is kept, not dropped.
    busy = true;
    quit.request();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(quit.isPending());
    tessary_test::pumpMessages(3 * DeferredQuit::retryIntervalMs);
    EXPECT_EQ(quits, 1);

    busy = false;
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return quits == 2; }, 2000));
    EXPECT_FALSE(quit.isPending());
    tessary_test::pumpMessages(2 * DeferredQuit::retryIntervalMs);
    EXPECT_EQ(quits, 2); // once, not again on every tick
}
} // namespace
