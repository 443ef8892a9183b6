#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// "ConnectedDevices": the devices the scan found, refreshed every 500 ms.
class DebugConnectedComponent : public juce::Component, public juce::TableListBoxModel, public juce::Timer
{
public:
    DebugConnectedComponent();
    ~DebugConnectedComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    int getNumRows() override;
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics& g, int row, int column, int width, int height, bool selected) override;

    // The text of one cell; empty when the row no longer exists.
    static juce::String getCellText(int row, int column);

    juce::TableListBox& getTable() { return table; }

private:
    juce::TableListBox table{"ConnectedList"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugConnectedComponent)
};
