#pragma once

#include "gui/CommonLookAndFeel.h"
#include "quarro/core/QuarroModuleServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

// The look of the Quarro's transfer progress window: the common one, without
// the spinning wait animation.
class QuarroProgressLookAndFeel : public CommonLookAndFeel
{
public:
    void drawSpinningWaitAnimation(juce::Graphics&, const juce::Colour&, int, int, int, int) override {}
};

// The modal window with a progress bar and no cancel button that a Quarro
// transfer step shows. Its thread follows the step's counters and ends when
// the bar is full; the window goes when the main component deletes it.
class QuarroDeviceCommunicationProgress : public juce::ThreadWithProgressWindow,
                                          public tessary_editor::quarro::TransferProgressWindow
{
public:
    explicit QuarroDeviceCommunicationProgress(const juce::String& title);
    ~QuarroDeviceCommunicationProgress() override;

    void run() override;
    void launch() override;

private:
    // Reads the transfer's counters on the message thread for the window's thread.
    class Poll : public juce::Timer
    {
    public:
        explicit Poll(QuarroDeviceCommunicationProgress& owner);
        void timerCallback() override;

    private:
        QuarroDeviceCommunicationProgress& owner;
    };

    QuarroProgressLookAndFeel lookAndFeel;
    std::atomic<int> numerator{0};
    std::atomic<int> denominator{1};
    Poll poll;
};

namespace tessary_editor::quarro
{
// The progress window a transfer step opens, for the module's services.
std::unique_ptr<TransferProgressWindow> makeDeviceCommunicationProgress(const juce::String& title);
} // namespace tessary_editor::quarro
