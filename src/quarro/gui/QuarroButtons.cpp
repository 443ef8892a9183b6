/*
 * Two buttons that only paint themselves: each draws in paint, leaves paintButton empty, and shows
 * a flag that its owner sets and that repaints it when set; a click never changes that flag here.
 */
#include "quarro/gui/QuarroButtons.h"

#include "quarro/gui/QuarroLookAndFeel.h"

Quarro_OnOffButton::Quarro_OnOffButton(const juce::String& name) : juce::Button(name) {}

void Quarro_OnOffButton::paint(juce::Graphics& g)
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    g.setColour(juce::Colour(0xff404040));
    g.fillEllipse(0.0f, 0.0f, w, h);
    // The on state paints a second ellipse inset 2 px on every side, so the first ellipse shows as
    // a 2 px ring around it.
    if (on)
    {
        g.setColour(juce::Colour(0xffdce442));
        g.fillEllipse(2.0f, 2.0f, w - 4.0f, h - 4.0f);
    }
}

void Quarro_OnOffButton::setOn(bool shouldBeOn)
{
    on = shouldBeOn;
    repaint();
}

Quarro_SlotButton::Quarro_SlotButton(const juce::String& textIn) : juce::Button(textIn), text(textIn) {}

void Quarro_SlotButton::paint(juce::Graphics& g)
{
    g.setColour(selected ? juce::Colour(0xffdce442) : offColour);
    g.setFont(getRobotoFont(16.0f));
    g.drawText(text, getLocalBounds(), juce::Justification::centredLeft, true);
}

void Quarro_SlotButton::setSelected(bool shouldBeSelected)
{
    selected = shouldBeSelected;
    repaint();
}
