#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// A one-shot wait on the message thread that never ends before its time.
// The toolkit's timers count from the timer thread's last tick, so one
// started while no other timer runs can fire up to 100 ms early; this one
// keeps its deadline and starts again for whatever is left.
class DeadlineTimer : private juce::Timer
{
public:
    // `onElapsed` runs on the message thread when a wait has ended.
    explicit DeadlineTimer(std::function<void()> onElapsed);
    ~DeadlineTimer() override;

    // Starts the wait, or starts it again from now when one is running.
    void start(int milliseconds);
    void cancel();
    bool isWaiting() const { return isTimerRunning(); }

    // Blocks the calling thread for at least `milliseconds`, also when a
    // signal cuts a sleep short.
    static void sleepAtLeast(int milliseconds);

private:
    void timerCallback() override;

    std::function<void()> onElapsed;
    double deadline = 0;

    JUCE_DECLARE_NON_COPYABLE(DeadlineTimer)
};
