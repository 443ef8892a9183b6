/*
 * A modal progress window for device transfers, driven by a polling thread. run() asks the
 * fraction source for an (a, b) pair about once a millisecond, turns it into the bar, and ends the
 * thread when a equals b. install() registers a factory that builds these windows with a source
 * reading the host communicator's progress.
 */
#include "rusvel/gui/RusvelDeviceCommunicationProgress.h"

#include "rusvel/core/DeviceCommunicator.h"

namespace tessary_editor::rusvel
{
RusvelDeviceCommunicationProgress::RusvelDeviceCommunicationProgress(const juce::String& title,
                                                                     FractionSource source)
    : juce::ThreadWithProgressWindow(title, true, false, 10000), fraction(std::move(source))
{
    if (auto* window = getAlertWindow())
        window->setLookAndFeel(&lookAndFeel);
}

RusvelDeviceCommunicationProgress::~RusvelDeviceCommunicationProgress()
{
    // The look and feel is a member, so the window is detached from it before that member is
    // destroyed.
    if (auto* window = getAlertWindow())
        window->setLookAndFeel(nullptr);
    stopThread(10000);
}

void RusvelDeviceCommunicationProgress::run()
{
    while (!threadShouldExit())
    {
        // Without a source the pair is {1, 1}, which ends the window on the first pass.
        const auto [a, b] = fraction ? fraction() : std::pair{1, 1};
        // Example: {3, 4} shows 0.75; a zero denominator shows a full bar.
        setProgress(b != 0 ? double(a) / double(b) : 1.0);
        if (a == b)
        {
            signalThreadShouldExit();
            return;
        }
        juce::Time::waitForMillisecondCounter(juce::Time::getMillisecondCounter() + 1);
    }
}

void RusvelDeviceCommunicationProgress::install()
{
    ApplicationHost::setProgressWindowFactory(
        [](const juce::String& title) -> std::unique_ptr<ProgressWindow>
        {
            // The factory takes the message-manager lock while it reads the host and builds the
            // window.
            const juce::MessageManagerLock lock;
            auto* host = ApplicationHost::getInstance();
            auto* communicator = host != nullptr ? host->getCommunicator() : nullptr;
            return std::make_unique<RusvelDeviceCommunicationProgress>(
                title,
                [communicator]
                { return communicator != nullptr ? communicator->progressFraction() : std::pair{1, 1}; });
        });
}
} // namespace tessary_editor::rusvel
