#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// A number field the user can click to edit. Digits (or nothing) committed go
// to the owner's callback, which applies them and writes the accepted value
// back with setValue; any other text is replaced by the last value at once.
class Quarro_TextEditLabelComponent : public juce::Component, public juce::Label::Listener
{
public:
    Quarro_TextEditLabelComponent();
    ~Quarro_TextEditLabelComponent() override;

    void mouseDown(const juce::MouseEvent&) override {}
    void mouseUp(const juce::MouseEvent&) override {}
    // Shows the text in the field; the component's own name stays as it was.
    void setName(const juce::String& text) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void labelTextChanged(juce::Label* changed) override;

    // Stores and shows the value, without calling the callback.
    void setValue(int newValue);
    int getValue() const { return value; }
    juce::Label& getLabel() { return *label; }

    std::function<void()> onValueEntered;

private:
    int value = 0;
    std::unique_ptr<juce::Label> label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Quarro_TextEditLabelComponent)
};
