#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// "KeyboardFocus": the focused component, the command target found from it
// and the modal component, rebuilt every 500 ms when the focus moved.
class DebugFocusComponent : public juce::Component, public juce::Timer, public juce::MessageListener
{
public:
    DebugFocusComponent();
    ~DebugFocusComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    void handleMessage(const juce::Message&) override {}

    // The text for the current focus.
    static juce::String describeFocus(const juce::Component& focused);

    juce::TextEditor& getTextBox() { return textBox; }

private:
    void refresh();

    juce::TextEditor textBox{"FocusedComponents"};
    juce::Component::SafePointer<juce::Component> lastShown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugFocusComponent)
};
