/*
 * Shows a modal window whose progress bar is refreshed on the window's own thread from a polled
 * fraction, drawn with a look that leaves every label undrawn.
 */
#include "orlisk/gui/OrliskDeviceCommunicationProgress.h"

namespace tessary_editor::orlisk
{
OrliskDeviceCommunicationProgress::OrliskDeviceCommunicationProgress(const juce::String& title,
                                                                     std::function<double()> fraction)
    : juce::ThreadWithProgressWindow(title, true, false), poll(std::move(fraction))
{
    if (auto* window = getAlertWindow())
        window->setLookAndFeel(&lookAndFeel);
}

OrliskDeviceCommunicationProgress::~OrliskDeviceCommunicationProgress()
{
    // The thread stops before the window's look is detached, because the member look-and-feel is
    // destroyed after this body.
    stopThread(2000);
    if (auto* window = getAlertWindow())
        window->setLookAndFeel(nullptr);
}

void OrliskDeviceCommunicationProgress::run()
{
    while (!threadShouldExit())
    {
        // Without a poll function the bar shows full; wait(1) ends the loop soon after an exit
        // request.
        setProgress(poll ? poll() : 1.0);
        wait(1);
    }
}
} // namespace tessary_editor::orlisk
