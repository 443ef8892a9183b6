/*
 * Declares the Logs page, which acts as its own list model, timer target and button listener. The
 * owner starts the timer. The private refresh is reached only from the timer and from the clear
 * button. The getters expose the button and the list to other code.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// "Logs": the lines of the DebugLogger, newest in view, and a button that
// empties the logger.
class DebugLogComponent : public juce::Component,
                          public juce::ListBoxModel,
                          public juce::Timer,
                          public juce::Button::Listener
{
public:
    DebugLogComponent();
    ~DebugLogComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    void buttonClicked(juce::Button* button) override;

    juce::ListBox& getList() { return list; }
    juce::TextButton& getClearButton() { return clearButton; }

private:
    void refresh();

    juce::TextButton clearButton{"ClearButton"};
    juce::ListBox list{"LogList"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugLogComponent)
};
