/*
 * Keeps an absolute deadline on the high-resolution millisecond counter. Each timer tick checks it
 * and restarts for the remainder, so the callback runs only once the counter reaches the deadline.
 */
#include "base/DeadlineTimer.h"

#include <cmath>

namespace
{
// Milliseconds from the deadline, rounded up so a wait never ends short.
int millisecondsUntil(double deadline)
{
    const double left = deadline - juce::Time::getMillisecondCounterHiRes();
    // With 0.3 ms left this gives 1, never 0, so callers do not stop early.
    return left > 0 ? juce::jmax(1, (int) std::ceil(left)) : 0;
}
} // namespace

DeadlineTimer::DeadlineTimer(std::function<void()> callback) : onElapsed(std::move(callback)) {}

DeadlineTimer::~DeadlineTimer()
{
    stopTimer();
}

void DeadlineTimer::start(int milliseconds)
{
    deadline = juce::Time::getMillisecondCounterHiRes() + juce::jmax(0, milliseconds);
    startTimer(juce::jmax(1, milliseconds));
}

void DeadlineTimer::cancel()
{
    stopTimer();
}

void DeadlineTimer::timerCallback()
{
    if (const int left = millisecondsUntil(deadline); left > 0)
    {
        startTimer(left);
        return;
    }
    stopTimer();
    if (onElapsed)
        onElapsed();
}

void DeadlineTimer::sleepAtLeast(int milliseconds)
{
    const double deadline = juce::Time::getMillisecondCounterHiRes() + juce::jmax(0, milliseconds);
    // Loops because a sleep may end before the requested time.
    while (const int left = millisecondsUntil(deadline))
        juce::Thread::sleep(left);
}
