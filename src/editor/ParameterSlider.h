#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A slider of the edit pages: each wheel notch moves the value by exactly
// one, and the value text is blank while the selected controls disagree.
class ParameterSlider : public juce::Slider
{
public:
    using juce::Slider::Slider;

    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    juce::String getTextFromValue(double value) override;

    // False blanks the value text; the value itself is kept.
    bool valueShown = true;
};
