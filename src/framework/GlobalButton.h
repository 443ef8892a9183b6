#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The "Global" button at the right end of the scene row.
class GlobalButton : public juce::TextButton
{
public:
    GlobalButton();
    void paintButton(juce::Graphics&, bool shouldDrawButtonAsHighlighted,
                     bool shouldDrawButtonAsDown) override;
};
