#pragma once

#include "gui/CommonLookAndFeel.h"
#include "rusvel/core/ApplicationHost.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::rusvel
{
namespace device_communicator
{
class DeviceCommunicator;
}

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
    RusvelDeviceCommunicationProgress(const juce::String& title, device_communicator::DeviceCommunicator* source);
    ~RusvelDeviceCommunicationProgress() override;

    void run() override;
    void launch() override { launchThread(); }

    // Installs the factory that makes these windows for the module host.
    static void install();

private:
    device_communicator::DeviceCommunicator* communicator;
    RusvelProgressLookAndFeel lookAndFeel;
};
} // namespace tessary_editor::rusvel
