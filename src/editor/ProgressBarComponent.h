#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A slider drawn as a bar that the user cannot move: the transfer dialog's
// progress bar.
class ProgressBarComponent : public juce::Slider
{
public:
    explicit ProgressBarComponent(const juce::String& name = {});
    ~ProgressBarComponent() override;

    void mouseDown(const juce::MouseEvent&) override {}
    void mouseDrag(const juce::MouseEvent&) override {}
    void mouseUp(const juce::MouseEvent&) override {}
    void mouseDoubleClick(const juce::MouseEvent&) override {}
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgressBarComponent)
};
