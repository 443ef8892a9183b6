#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The developer's inspection window. Closing it asks the host (message 20)
// to delete it, so the About page's gesture can open a new one.
class DebugWindow : public juce::DocumentWindow, public juce::MessageListener
{
public:
    DebugWindow();
    ~DebugWindow() override;

    void closeButtonPressed() override;
    void handleMessage(const juce::Message&) override {}

    // Builds the window and hands it to the host, unless one is open already.
    // Returns the new window or null.
    static DebugWindow* openForHost();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugWindow)
};
