#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// A quit asked from outside the window (a signal, the start-up exit timer)
// while a modal step holds the editor busy would be refused and lost; this
// keeps it and tries again until the step has ended. Message thread only.
class DeferredQuit : private juce::Timer
{
public:
    static constexpr int retryIntervalMs = 250;

    DeferredQuit(std::function<bool()> isBusy, std::function<void()> quit);
    ~DeferredQuit() override;

    // Quits now, or as soon as the editor is no longer busy.
    void request();
    bool isPending() const { return isTimerRunning(); }

private:
    void timerCallback() override;

    std::function<bool()> busy;
    std::function<void()> quitNow;
};
