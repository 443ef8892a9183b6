#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A combo box whose mouse wheel steps through the items, with a change
// notification, as if the user had picked the item from the list. Keys are
// handled and still passed on to the parents and the key mappings.
class WheelSupportedComboBox : public juce::ComboBox
{
public:
    explicit WheelSupportedComboBox(const juce::String& name = {});
    ~WheelSupportedComboBox() override;

    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool keyPressed(const juce::KeyPress&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(WheelSupportedComboBox)
};
