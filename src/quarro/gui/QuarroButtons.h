#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A round lamp switch. It shows the state its owner sets from the data; a
// click only reaches the owner's handler.
class Quarro_OnOffButton : public juce::Button
{
public:
    explicit Quarro_OnOffButton(const juce::String& name);

    void paint(juce::Graphics& g) override;
    void resized() override {}
    void paintButton(juce::Graphics&, bool, bool) override {}

    void setOn(bool shouldBeOn);
    bool isOn() const { return on; }

private:
    bool on = false;
};

// A text-only choice whose text lights up when its owner marks it selected.
class Quarro_SlotButton : public juce::Button
{
public:
    explicit Quarro_SlotButton(const juce::String& text);

    void paint(juce::Graphics& g) override;
    void resized() override {}
    void paintButton(juce::Graphics&, bool, bool) override {}

    void setSelected(bool shouldBeSelected);
    bool isSelected() const { return selected; }
    void setOffColour(juce::Colour colour) { offColour = colour; }
    juce::Colour getOffColour() const { return offColour; }
    const juce::String& getText() const { return text; }

private:
    juce::Colour offColour{0xff404040};
    juce::String text;
    bool selected = false;
};
