#pragma once

#include "editor/ParameterSlider.h"

// The slider of a control-change, note or program number. In note mode it
// shows note names (C-1 to G9) and accepts them typed; 128 and above read
// "---", the number that switches a pad's message off. With the plus sign
// it shows "+ " before the number, as an offset.
class NoteCcSlider : public ParameterSlider
{
public:
    using ParameterSlider::ParameterSlider;

    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

    // The owner sets them and then calls updateText().
    bool noteMode = false;
    bool plusSign = false;

    static constexpr int offNumber = 128;
    static constexpr const char* offText = "---";

    // A typed note name ("c#4", "-" for off) as a number; 0 when it is none.
    static int noteNumberFromText(const juce::String& text);
};
