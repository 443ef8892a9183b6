#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::rusvel
{
// A page tab of the Rusvel window: a text button drawn as a tab with slanted
// edge pieces, in a dark-page and a light-page (GLOBAL) style.
class Rusvel_TabButton : public juce::TextButton
{
public:
    explicit Rusvel_TabButton(const juce::String& name);

    void resized() override {}
    void paintButton(juce::Graphics&, bool shouldDrawButtonAsHighlighted,
                     bool shouldDrawButtonAsDown) override;

    // Grey level of the text for the current flags (255, 45 or 100).
    int textLevel() const;

    juce::Image leftEdgeDark;
    juce::Image rightEdgeDark;
    juce::Image leftEdgeLight;
    juce::Image rightEdgeLight;
    bool selected = false;
    bool darkPage = false;
};
} // namespace tessary_editor::rusvel
