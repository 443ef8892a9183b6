/*
 * Drives the JUCE message loop for tests. pumpMessages first flushes what is already posted and
 * then runs out the requested time. pumpUntil checks a condition between short slices of the loop,
 * and waitUntil checks one while sleeping.
 */
#include "support/MessagePump.h"

#include <juce_events/juce_events.h>

#include <memory>

namespace tessary_test
{
namespace
{
// Messages are delivered in the order they were posted: once a marker posted
// now arrives, everything posted before it has been delivered.
void deliverPostedSoFar()
{
    // The flag is shared so the marker's lambda still has it to write even if pumpUntil gives up
    // after 60 s and this frame has returned.
    auto arrived = std::make_shared<bool>(false);
    juce::MessageManager::callAsync([arrived] { *arrived = true; });
    pumpUntil([arrived] { return *arrived; }, 60000);
}
} // namespace

void pumpMessages(int milliseconds)
{
    // The deadline is fixed before the flush rounds. If the rounds take longer than
    // `milliseconds`, the loop is not run again.
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    // Three rounds also reach messages posted by the handlers of earlier messages, and those
    // posted by their handlers in turn.
    for (int round = 0; round < 3; ++round)
        deliverPostedSoFar();
    const auto now = juce::Time::getMillisecondCounter();
    if (now < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil((int) (end - now));
}

bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (!done())
    {
        // On timeout the condition is read once more, so a success that arrives just late still
        // counts.
        if (juce::Time::getMillisecondCounter() >= end)
            return done();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }
    return true;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (!done())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return done();
        juce::Thread::sleep(2);
    }
    return true;
}
} // namespace tessary_test
