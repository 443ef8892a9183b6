#pragma once

#include "editor/ParameterSlider.h"

// A number slider that shows and accepts note names while its control sends
// notes. 128 and above read "---" (no note).
class KavrinNoteCcSlider : public ParameterSlider
{
public:
    using ParameterSlider::ParameterSlider;

    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

    // Set by the owning page, which then re-makes the text.
    bool noteMode = false;

    static constexpr int noNote = 128;
    // The value of a typed note name ("c#3", "G9", "-"); 0 for what is not one.
    static int parseNoteName(const juce::String& text);
};
