#pragma once

#include "models/controller/ControllerEditPage.h"

// The mod wheel page of the models whose wheel sends one control change
// between a lower and an upper value: enable, CC number, bottom and top
// value. Models differ only in where things stand.
class KeyboardModWheelEditPage : public ControllerEditPage
{
public:
    struct Row
    {
        const char* label;
        juce::Rectangle<int> labelArea;
        juce::Rectangle<int> bounds;
    };
    struct Layout
    {
        int width;
        int height;
        juce::Justification labelJustification;
        int textBoxHeight;
        Row assignType;
        Row ccNumber;
        Row bottomValue;
        Row topValue;
    };

    KeyboardModWheelEditPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout);
};
