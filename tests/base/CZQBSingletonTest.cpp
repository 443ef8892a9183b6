/*
 * Tests the reference-counted singleton base: acquire makes the instance on first use and returns
 * it after that, release deletes it when the count reaches zero, and getInstance only looks.
 * Counted tallies constructions and destructions in static atomics. These are shared by every test
 * and never reset, so each test compares against a value read at its start. Two tests check that
 * the count stays exact and only one instance is made when threads acquire and release at once.
 */
#include "base/CZQBSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
struct Counted : public CZQBSingleton<Counted>
{
    Counted() { ++constructed; }
    ~Counted() { ++destroyed; }
    int value = 0;
    // Atomic so that the concurrent tests' threads can bump the counters without a data race.
    inline static std::atomic<int> constructed{0};
    inline static std::atomic<int> destroyed{0};
};

struct Other : public CZQBSingleton<Other>
{
};
} // namespace

TEST(CZQBSingleton, UseCountCreatesAndDeletes)
{
    const int before = Counted::constructed;
    EXPECT_EQ(Counted::getInstance(), nullptr);

    auto* first = Counted::acquire();
    auto* second = Counted::acquire();
    EXPECT_EQ(first, second);
    EXPECT_EQ(Counted::getInstance(), first);
    EXPECT_EQ(Counted::getUseCount(), 2);
    EXPECT_EQ(Counted::constructed, before + 1);

    Counted::release();
    EXPECT_EQ(Counted::getInstance(), first) << "one use left keeps the instance";
    Counted::release();
    EXPECT_EQ(Counted::getInstance(), nullptr);
    EXPECT_EQ(Counted::destroyed, before + 1);

    // The count stays at 0 rather than going negative, and the destroyed tally shows no second
    // deletion.
    Counted::release(); // a release at zero does nothing
    EXPECT_EQ(Counted::getUseCount(), 0);
    EXPECT_EQ(Counted::destroyed, before + 1);

    // A later acquire makes a new instance.
    Counted::acquire()->value = 5;
    EXPECT_EQ(Counted::constructed, before + 2);
    EXPECT_EQ(Counted::getInstance()->value, 5);
    Counted::release();
    EXPECT_EQ(Counted::getInstance(), nullptr);
}

TEST(CZQBSingleton, TypesAreIndependent)
{
    Counted::acquire();
    EXPECT_EQ(Other::getInstance(), nullptr);
    Other::acquire();
    Counted::release();
    EXPECT_NE(Other::getInstance(), nullptr);
    Other::release();
}

TEST(CZQBSingleton, ConcurrentAcquireAndReleaseKeepCountExact)
{
    const int before = Counted::constructed;
    // With this use held, the count never reaches zero inside the threads, so every acquire there
    // must return this instance and nothing new is constructed.
    auto* held = Counted::acquire(); // keeps the instance alive throughout

    constexpr int threadCount = 8;
    constexpr int rounds = 2000;
    std::vector<std::thread> threads;
    // Atomic because the eight threads may write it at the same time.
    std::atomic<bool> sameInstance{true};
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < rounds; ++i)
                {
                    if (Counted::acquire() != held)
                        sameInstance = false;
                    Counted::release();
                }
            });
    for (auto& thread : threads)
        thread.join();

    EXPECT_TRUE(sameInstance);
    // After 8 × 2000 paired acquire and release calls, only the use held above must remain.
    EXPECT_EQ(Counted::getUseCount(), 1);
    EXPECT_EQ(Counted::constructed, before + 1);
    Counted::release();
    EXPECT_EQ(Counted::getInstance(), nullptr);
}

// Each round, six threads race the first acquire from a count of zero; exactly one construction is
// expected and all six must get the same pointer. Fifty rounds give the race more chances to show.
TEST(CZQBSingleton, ConcurrentFirstAcquireCreatesOnce)
{
    for (int round = 0; round < 50; ++round)
    {
        const int before = Counted::constructed;
        std::vector<std::thread> threads;
        std::vector<Counted*> seen(6, nullptr);
        for (size_t t = 0; t < seen.size(); ++t)
            threads.emplace_back([&, t] { seen[t] = Counted::acquire(); });
        for (auto& thread : threads)
            thread.join();

        EXPECT_EQ(Counted::constructed, before + 1);
        for (auto* s : seen)
            EXPECT_EQ(s, seen[0]);
        // One release per acquire brings the count back to zero, so the next round starts without
        // an instance.
        for (size_t t = 0; t < seen.size(); ++t)
            Counted::release();
        EXPECT_EQ(Counted::getInstance(), nullptr);
    }
}
