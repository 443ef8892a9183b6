#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A click area that draws nothing.
class InvisibleButton : public juce::Button
{
public:
    explicit InvisibleButton(const juce::String& name) : juce::Button(name) {}
    void paintButton(juce::Graphics&, bool, bool) override {}
};
