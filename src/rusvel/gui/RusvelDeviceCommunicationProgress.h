#pragma once

#include "editor/CommonLookAndFeel.h"
#include "rusvel/core/ApplicationHost.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace tessary_editor::rusvel
{
// Draws everything as the common look and feel does, but no labels.
class RusvelProgressLookAndFeel : public CommonLookAndFeel
{
public:
    void drawLabel(juce::Graphics&, juce::Label&) override {}
};

// The modal window of a transfer: a title and a bar that its thread derives
// from the communicator's transfer state; it ends itself at a full bar.
class RusvelDeviceCommunicationProgress : public juce::ThreadWithProgressWindow, public ProgressWindow
{
public:
    // `fraction` gives the bar as a / b; the window ends itself when a equals b.
    using FractionSource = std::function<std::pair<int, int>()>;
    RusvelDeviceCommunicationProgress(const juce::String& title, FractionSource fraction);
    ~RusvelDeviceCommunicationProgress() override;

    void run() override;
    void launch() override { launchThread(); }

    // Installs the factory that makes these windows for the module host.
    static void install();

private:
    FractionSource fraction;
    RusvelProgressLookAndFeel lookAndFeel;
};
} // namespace tessary_editor::rusvel
