/*
 * Covers the owner's whole area with the given colour and centres the borrowed page inside that
 * area. On destruction the page is only detached, never deleted.
 */
#include "editor/OverlayComponentHolder.h"

OverlayComponentHolder::OverlayComponentHolder(juce::Component* ownerToCover, juce::Component* pageToShow,
                                               juce::Colour layerColour)
    : owner(ownerToCover), page(pageToShow), colour(layerColour)
{
    jassert(page != nullptr);
    page->setVisible(true);
    addAndMakeVisible(page);

    // With no owner, the layer has zero size and the page sits centred on the origin. Example: an
    // owner of 800 by 600 and a page of 390 by 150 put the page at (205, 225).
    const int width = owner != nullptr ? owner->getWidth() : 0;
    const int height = owner != nullptr ? owner->getHeight() : 0;
    setBounds(0, 0, width, height);
    page->setTopLeftPosition(width / 2 - page->getWidth() / 2, height / 2 - page->getHeight() / 2);
    page->setVisible(true);
}

OverlayComponentHolder::~OverlayComponentHolder()
{
    if (page != nullptr)
        removeChildComponent(page);
}

void OverlayComponentHolder::paint(juce::Graphics& g)
{
    g.fillAll(colour);
}

void OverlayComponentHolder::mouseDown(const juce::MouseEvent&)
{
    // Clicks on the page go to the page itself, so only clicks on the dimmed area reach this
    // handler.
    getLookAndFeel().playAlertSound();
}
