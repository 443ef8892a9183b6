#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The CONTROL list: one row per panel control, selected in step with the
// panel picture through the GUI controller's selected set and message 15.
// Answers Cut, Copy, Paste and Clear for the selected controls.
class TargetListComponent : public juce::Component,
                            public juce::ListBoxModel,
                            public juce::ApplicationCommandTarget,
                            public juce::MessageListener
{
public:
    TargetListComponent();
    ~TargetListComponent() override;

    void paint(juce::Graphics&) override {}
    void resized() override;
    void handleMessage(const juce::Message&) override;

    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void selectedRowsChanged(int lastRowSelected) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform(const InvocationInfo& info) override;

    // The row text of a control: its controller name, and " - " and the
    // element label when it has one.
    juce::String getRowText(int row) const;
    // Makes the selected rows equal to the GUI controller's selected set
    // (reported like a user's change) and scrolls to the first of them.
    void updateSelection();

    juce::ListBox& getListBox() { return *list; }

private:
    std::unique_ptr<juce::ListBox> list;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TargetListComponent)
};
