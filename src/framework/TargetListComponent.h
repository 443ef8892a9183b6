#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The CONTROL list: one row per panel control, selected in step with the
// panel picture.
class TargetListComponent : public juce::Component, public juce::ListBoxModel, public juce::MessageListener
{
public:
    TargetListComponent();
    ~TargetListComponent() override;

    void resized() override;
    void handleMessage(const juce::Message&) override;

    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void selectedRowsChanged(int lastRowSelected) override;

    // The row text of a control.
    juce::String getRowText(int row) const;
    // Selects the rows of the GUI controller's selected set, without telling anyone.
    void updateSelection();

    juce::ListBox& getListBox() { return *list; }

private:
    std::unique_ptr<juce::ListBox> list;
    bool updating = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TargetListComponent)
};
