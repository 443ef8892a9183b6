/*
 * Shows a picture centred over a translucent fill, with a version line and a maker line placed
 * from the picture's top edge. A mouse press anywhere on the area calls onClick, but only if one
 * has been set.
 */
#include "rusvel/gui/Rusvel_AboutComponent.h"

#include "base/CZQBResource.h"
#include "rusvel/gui/RusvelGuiSupport.h"

namespace tessary_editor::rusvel
{
Rusvel_AboutComponent::Rusvel_AboutComponent()
    : versionLabel("hoge", getVersionText()), makerLabel("foo", "Made by VEXLO for the VEXLO TESSARY family"),
      picture(loadRusvelImage("rusvelAboutPicture"))
{
    // Both labels get the same centred white text in the module font and become visible children
    // here.
    for (auto* label : {&versionLabel, &makerLabel})
    {
        label->setJustificationType(juce::Justification::centred);
        label->setFont(rusvelFont(15.0f));
        label->setColour(juce::Label::textColourId, juce::Colours::white);
        addAndMakeVisible(label);
    }
}

void Rusvel_AboutComponent::mouseDown(const juce::MouseEvent&)
{
    if (onClick)
        onClick();
}

void Rusvel_AboutComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0x40000000));
    if (picture.isValid())
        g.drawImageAt(picture, getWidth() / 2 - picture.getWidth() / 2,
                      getHeight() / 2 - picture.getHeight() / 2);
}

void Rusvel_AboutComponent::resized()
{
    // With no valid picture its height counts as zero, so both labels are placed from the
    // component's vertical centre instead.
    const int pictureHeight = picture.isValid() ? picture.getHeight() : 0;
    const int t = getHeight() / 2 - pictureHeight / 2;
    versionLabel.setBounds(0, t + 258, getWidth(), 24);
    makerLabel.setBounds(0, t + pictureHeight - 40, getWidth(), 24);
}
} // namespace tessary_editor::rusvel
