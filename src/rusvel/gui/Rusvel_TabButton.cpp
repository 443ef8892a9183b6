/*
 * Paints a page tab. When selected, the left and right edge images of the dark or light style are
 * drawn at the two ends, with a solid fill between them. An unselected tab gets a plain grey fill
 * on a dark page and no background on a light page. Text is drawn last, in the grey level returned
 * by textLevel.
 */
#include "rusvel/gui/Rusvel_TabButton.h"

#include "editor/CommonLookAndFeel.h"
#include "rusvel/gui/RusvelGuiSupport.h"

namespace tessary_editor::rusvel
{
Rusvel_TabButton::Rusvel_TabButton(const juce::String& name)
    : juce::TextButton(name), leftEdgeDark(loadRusvelImage("rusvelTabLeftDark")),
      rightEdgeDark(loadRusvelImage("rusvelTabRightDark")),
      leftEdgeLight(loadRusvelImage("rusvelTabLeftLight")),
      rightEdgeLight(loadRusvelImage("rusvelTabRightLight"))
{
}

int Rusvel_TabButton::textLevel() const
{
    // A selected tab gives 255 (white); an unselected tab gives 45 on a dark page and 100 on a
    // light one.
    return selected ? 255 : darkPage ? 45 : 100;
}

void Rusvel_TabButton::paintButton(juce::Graphics& g, bool, bool)
{
    if (selected)
    {
        const auto& left = darkPage ? leftEdgeDark : leftEdgeLight;
        const auto& right = darkPage ? rightEdgeDark : rightEdgeLight;
        if (left.isValid())
            g.drawImageAt(left, 0, 0);
        if (right.isValid())
            g.drawImageAt(right, getWidth() - right.getWidth(), 0);
        g.setColour(juce::Colour(darkPage ? 0xff2d2d2d : 0xff646464));
        // The fill spans the button width minus both edge widths. An image that failed to load has
        // width 0, so the fill then reaches that edge of the button.
        g.fillRect(left.getWidth(), 0, getWidth() - left.getWidth() - right.getWidth(), getHeight());
    }
    else if (darkPage)
    {
        g.fillAll(juce::Colour(0xff646464));
    }

    const auto level = juce::uint8(textLevel());
    g.setFont(rusvelFont(16.0f, getButtonText()));
    g.setColour(juce::Colour(level, level, level));
    // The second argument works out to roundToInt(9.6), which is 10.
    const auto area = CommonLookAndFeel::getButtonTextArea(*this, juce::roundToInt(16.0f * 0.6f));
    if (!area.isEmpty())
        g.drawFittedText(getButtonText(), area, juce::Justification::centred, 2);
}
} // namespace tessary_editor::rusvel
