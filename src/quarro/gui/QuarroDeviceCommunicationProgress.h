#pragma once

#include "editor/CommonLookAndFeel.h"
#include "quarro/core/QuarroModuleServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

// The look of the Quarro's transfer progress window: the common one, except
// that labels are not drawn. The window's only label is the toolkit's hidden
// copy of its text for screen readers, which the common look would paint
// over the progress bar.
class QuarroProgressLookAndFeel : public CommonLookAndFeel
{
public:
    void drawLabel(juce::Graphics&, juce::Label&) override {}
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
