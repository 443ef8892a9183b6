#pragma once

#include "editor/CommonLookAndFeel.h"

// The look of the parts a slider makes for itself (its "+" and "-" buttons
// and its value box), the same on every page whatever the slider's own look.
// One instance per process, deleted at shutdown.
class IncDecSliderLookAndFeel : public CommonLookAndFeel, public juce::DeletedAtShutdown
{
public:
    static IncDecSliderLookAndFeel* getInstance();

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText(juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                        bool shouldDrawButtonAsDown) override;
    void drawLabel(juce::Graphics&, juce::Label&) override;

private:
    IncDecSliderLookAndFeel() = default;
};
