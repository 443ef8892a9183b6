/*
 * A modal progress window for device transfers. A message-thread timer copies the transfer
 * counters into two atomics, and the window's own thread turns them into the bar's fraction until
 * they meet.
 */
#include "quarro/gui/QuarroDeviceCommunicationProgress.h"

#include "quarro/core/DeviceCommunicator.h"

QuarroDeviceCommunicationProgress::QuarroDeviceCommunicationProgress(const juce::String& title)
    : juce::ThreadWithProgressWindow(title, true, false, 10000), poll(*this)
{
    if (auto* window = getAlertWindow())
        window->setLookAndFeel(&lookAndFeel);
    // One poll runs before the timer starts, so the thread's first reading already has the current
    // counters rather than 0 of 1.
    poll.timerCallback();
    poll.startTimer(1);
}

QuarroDeviceCommunicationProgress::~QuarroDeviceCommunicationProgress()
{
    // The poll stops first, so the counters stop changing before the destructor waits up to 10 s
    // for the thread.
    poll.stopTimer();
    stopThread(10000);
    if (auto* window = getAlertWindow())
        window->setLookAndFeel(nullptr);
}

void QuarroDeviceCommunicationProgress::launch()
{
    launchThread(juce::Thread::Priority::normal);
}

void QuarroDeviceCommunicationProgress::run()
{
    while (!threadShouldExit())
    {
        const int top = numerator.load();
        // A zero or negative denominator counts as 1, so 1 of 0 reads as full. The loop ends when
        // the numerator equals the clamped denominator, for example 5 of 5; otherwise it sleeps 1
        // ms and reads again.
        const int bottom = std::max(1, denominator.load());
        setProgress(double(top) / double(bottom));
        if (top == bottom)
        {
            signalThreadShouldExit();
            return;
        }
        wait(1);
    }
}

QuarroDeviceCommunicationProgress::Poll::Poll(QuarroDeviceCommunicationProgress& ownerIn) : owner(ownerIn) {}

void QuarroDeviceCommunicationProgress::Poll::timerCallback()
{
    int top = 0;
    int bottom = 1;
    tessary_editor::quarro::device_communicator::getTransferProgress(top, bottom);
    owner.numerator = top;
    owner.denominator = bottom;
}

namespace tessary_editor::quarro
{
std::unique_ptr<TransferProgressWindow> makeDeviceCommunicationProgress(const juce::String& title)
{
    return std::make_unique<QuarroDeviceCommunicationProgress>(title);
}
} // namespace tessary_editor::quarro
