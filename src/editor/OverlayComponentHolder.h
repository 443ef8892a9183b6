#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A translucent layer over the whole main component with one page in its
// centre. The page belongs to the main component: deleting the layer leaves
// it alive and without parent.
class OverlayComponentHolder : public juce::Component
{
public:
    // The dim colour of every page the application shows this way.
    static constexpr juce::uint32 dimColour = 0x9b000000;

    // owner is the classic main component the layer covers.
    OverlayComponentHolder(juce::Component* owner, juce::Component* page, juce::Colour colour);
    ~OverlayComponentHolder() override;

    void paint(juce::Graphics&) override;
    // A click on the dimmed surroundings sounds the alert.
    void mouseDown(const juce::MouseEvent&) override;

    juce::Component* getPage() const { return page; }
    juce::Colour getColour() const { return colour; }

private:
    juce::Component* owner;
    juce::Component* page;
    juce::Colour colour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OverlayComponentHolder)
};
