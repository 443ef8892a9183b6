#pragma once

#include "editor/CommonLookAndFeel.h"
#include "orlisk/core/ApplicationServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace tessary_editor::orlisk
{
// The common look with every label left undrawn.
class OrliskProgressLookAndFeel : public CommonLookAndFeel
{
public:
    void drawLabel(juce::Graphics&, juce::Label&) override {}
};

// The modal window of a transfer: its title and a bar polled from the
// transfer engine. It stays up until the transfer has ended and the main
// component deletes it, so nothing can be edited or started meanwhile.
class OrliskDeviceCommunicationProgress : public juce::ThreadWithProgressWindow, public ProgressDisplay
{
public:
    OrliskDeviceCommunicationProgress(const juce::String& title, std::function<double()> fraction);
    ~OrliskDeviceCommunicationProgress() override;

    void run() override;

private:
    std::function<double()> poll;
    OrliskProgressLookAndFeel lookAndFeel;
};
} // namespace tessary_editor::orlisk
