/*
 * Paints the Global button itself, taking background and pressed-text colours from the ColorTable
 * palette and using fixed greys when there is no palette.
 */
#include "framework/GlobalButton.h"

#include "gui/ColorTable.h"

GlobalButton::GlobalButton() : juce::TextButton("Global") {}

void GlobalButton::paintButton(juce::Graphics& g, bool, bool shouldDrawButtonAsDown)
{
    auto* palette = ColorTable::getInstance();
    g.fillAll(palette != nullptr ? palette->getColour(1) : juce::Colour(0xff2d2d2d));
    // Only while pressed and with a palette does the text take palette colour 5.
    g.setColour(shouldDrawButtonAsDown && palette != nullptr ? palette->getColour(5)
                                                             : juce::Colour(0xff646464));
    g.drawText("Global", getLocalBounds(), juce::Justification::centred, true);
}
