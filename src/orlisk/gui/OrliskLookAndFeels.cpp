/*
 * Holds the drawing overrides of the Orlisk look-and-feels: popup menu items, combo box text,
 * labels, rotary knobs, the thin scroll bar, the template button and the scale degree label. Most
 * text goes through latinFont, which uses the Latin typeface when one is loaded and the default
 * font otherwise. Sizes derived from typefaceHeight, such as the submenu arrow and the button
 * margin, use 14 rather than the font's height, so they stay fixed whatever height the text is
 * drawn at. Colours come either from the constants below or from ColorTable entries 3 and 5.
 */
#include "orlisk/gui/OrliskLookAndFeels.h"

#include "base/ApplicationTypeface.h"
#include "base/ColorTable.h"

#include <cmath>

namespace tessary_editor::orlisk
{
namespace
{
constexpr juce::uint32 trackColour = 0xff404040;
constexpr juce::uint32 valueColour = 0xffdce442;
constexpr juce::uint32 disabledText = 0xff8e8e8e;
// The height a font made from a typeface has until it is set.
constexpr float typefaceHeight = 14.0f;

juce::Rectangle<float> insetByThree(const juce::Component& c)
{
    // Insets three pixels on every side and clamps at zero for components under 6 pixels, so a 100
    // x 24 label draws into (3, 3, 94, 18).
    return {3.0f, 3.0f, (float) juce::jmax(c.getWidth() - 6, 0), (float) juce::jmax(c.getHeight() - 6, 0)};
}
} // namespace

juce::Font latinFont(float height)
{
    auto typeface = getLatinTypeface();
    // Falls back to a default font of the same height when no Latin typeface is available.
    return typeface != nullptr ? juce::Font(typeface).withHeight(height) : juce::Font(height);
}

void OrliskLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                          bool isActive, bool isHighlighted, bool, bool hasSubMenu,
                                          const juce::String& text, const juce::String& shortcutKeyText,
                                          const juce::Drawable*, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        auto r = area.reduced(5, 0);
        // Puts the one-pixel line at the vertical middle: a 9 pixel separator drops nearbyint(4.0)
        // = 4 rows, so the line lands on row 4 of rows 0 to 8.
        r.removeFromTop((int) std::nearbyint((float) r.getHeight() * 0.5f - 0.5f));
        // The line is the menu's text colour at alpha 0x4c, about 30 percent.
        g.setColour(findColour(juce::PopupMenu::textColourId).withAlpha((juce::uint8) 0x4c));
        g.fillRect(r.removeFromTop(1));
        return;
    }

    auto r = area.reduced(1);
    juce::Colour colour;
    // Only an active item gets the highlight fill; an inactive one keeps its colour at half alpha
    // instead, so opaque text goes from 255 to 128.
    if (isHighlighted && isActive)
    {
        g.setColour(ColorTable::colourAt(3));
        g.fillRect(r);
        colour = ColorTable::colourAt(5);
    }
    else
    {
        colour = textColour != nullptr ? *textColour : ColorTable::colourAt(5);
        if (!isActive)
            colour = colour.withAlpha((juce::uint8) juce::jmin(255, juce::roundToInt(colour.getAlpha() * 0.5f)));
    }
    g.setColour(colour);

    // The side inset shrinks on narrow items: a 60 pixel item is inset by 3, anything 100 pixels
    // or wider by 5.
    const int inset = juce::jmin(5, area.getWidth() / 20);
    r.reduce(inset, 0);
    g.setFont(latinFont(16.0f));

    if (hasSubMenu)
    {
        // The arrow is 0.6 x 14 = 8.4 pixels tall; its strip is cut from the right before the text
        // is drawn, so the text never runs under it.
        const float arrow = 0.6f * typefaceHeight;
        auto strip = r.removeFromRight(juce::jmin((int) arrow, r.getWidth()));
        const float x = (float) strip.getX();
        const float cy = (float) r.getY() + (float) r.getHeight() / 2.0f;
        juce::Path path;
        path.startNewSubPath(x, cy - arrow * 0.5f);
        path.lineTo(x + arrow * 0.6f, cy);
        path.lineTo(x, cy + arrow * 0.5f);
        g.strokePath(path, juce::PathStrokeType(2.0f));
    }

    g.drawText(text, r.toFloat(), juce::Justification::centredLeft, false);
    if (shortcutKeyText.isNotEmpty())
    {
        // The shortcut is drawn at 10.5 pixels and 95 percent width, right-aligned in the same
        // rectangle as the item text.
        g.setFont(latinFont(0.75f * typefaceHeight).withHorizontalScale(0.95f));
        g.drawText(shortcutKeyText, r.toFloat(), juce::Justification::centredRight, false);
    }
}

juce::Label* OrliskLookAndFeel::createComboBoxTextBox(juce::ComboBox&)
{
    auto* label = new juce::Label();
    // The label uses this look-and-feel so that drawLabel below draws the box's text; the combo
    // box owns the returned label.
    label->setLookAndFeel(this);
    return label;
}

void OrliskLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    // While editing, the label's text editor shows the text, so nothing is drawn here.
    if (label.isBeingEdited())
    {
        if (label.isEnabled())
            g.setColour(label.findColour(juce::Label::outlineColourId));
        return;
    }
    g.setColour(label.isEnabled() ? ColorTable::colourAt(5) : juce::Colour(disabledText));
    const auto area = insetByThree(label);
    auto font = latinFont(16.0f);
    // A text wider than the label is narrowed rather than cut.
    const float width = font.getStringWidthFloat(label.getText());
    // A text measuring 200 pixels in a 94 pixel area is drawn at a horizontal scale of 0.47; a
    // zero-width area is left alone, so the scale never becomes zero.
    if (width > area.getWidth() && area.getWidth() > 0.0f)
        font = font.withHorizontalScale(area.getWidth() / width);
    g.setFont(font);
    g.drawText(label.getText(), area, juce::Justification::centredLeft, false);
}

void OrliskLookAndFeel::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height, float pos,
                                         float startAngle, float endAngle, juce::Slider& slider)
{
    // Subtracting half the 3 pixel stroke keeps the arc inside the bounds.
    const float radius = (float) juce::jmin(width, height) * 0.5f - 1.5f;
    const float cx = (float) x + (float) width * 0.5f;
    const float cy = (float) y + (float) height * 0.5f;
    const juce::PathStrokeType stroke(3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path track;
    track.addCentredArc(cx, cy, radius, radius, 0.0f, startAngle, endAngle, true);
    g.setColour(juce::Colour(trackColour));
    g.strokePath(track, stroke);

    // The value angle is interpolated along the arc: pos 0.5 between 1.01π and 2.97π gives 1.99π.
    const float toAngle = startAngle + pos * (endAngle - startAngle);
    // A disabled knob shows only its track and pointer, with no value arc.
    if (slider.isEnabled())
    {
        juce::Path value;
        value.addCentredArc(cx, cy, radius, radius, 0.0f, startAngle, toAngle, true);
        g.setColour(juce::Colour(valueColour));
        g.strokePath(value, stroke);
    }

    // The pointer sits at 70 percent of the radius; a quarter turn is subtracted because the arc
    // angles count clockwise from twelve o'clock, while cos and sin count from three o'clock.
    const float px = cx + 0.7f * radius * std::cos(toAngle - juce::MathConstants<float>::halfPi);
    const float py = cy + 0.7f * radius * std::sin(toAngle - juce::MathConstants<float>::halfPi);
    juce::Path pointer;
    // A 2 x 2 square centred on the origin is rotated with the knob and then moved to the pointer
    // position.
    pointer.addRectangle(-1.0f, -1.0f, 2.0f, 2.0f);
    g.setColour(juce::Colour(valueColour));
    g.fillPath(pointer, juce::AffineTransform::rotation(toAngle).translated(px, py));
}

void GlobalComponentViewPortLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x, int y, int width,
                                                       int height, bool vertical, int thumbStart, int thumbSize,
                                                       bool, bool)
{
    g.setColour(juce::Colour(0xff646464));
    g.fillRect(x, y, width, height);
    // The thumb is inset one pixel on each side both across and along the bar, clamped at zero
    // when the bar or the thumb is thinner than 2 pixels.
    const auto thumb = vertical ? juce::Rectangle<int>(x + 1, thumbStart + 1, juce::jmax(0, width - 2),
                                                       juce::jmax(0, thumbSize - 2))
                                : juce::Rectangle<int>(thumbStart + 1, y + 1, juce::jmax(0, thumbSize - 2),
                                                       juce::jmax(0, height - 2));
    g.setColour(juce::Colour(0xff8f8f8f));
    g.fillRoundedRectangle(thumb.toFloat(), 2.5f);
}

void ScaleBottomComponentLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button&, const juce::Colour&, bool,
                                                           bool down)
{
    // The whole button is filled, brighter while pressed.
    g.fillAll(juce::Colour(down ? 0xffdce442 : 0xffacb334));
}

void ScaleBottomComponentLookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setFont(latinFont(16.0f));
    g.setColour(juce::Colour(0xff2d2d2d));
    // The text margin is roundToInt(8.4) = 8 pixels; an empty area draws no text.
    const auto area = getButtonTextArea(button, juce::roundToInt(0.6f * typefaceHeight));
    if (!area.isEmpty())
        g.drawFittedText(button.getButtonText(), area, juce::Justification::centred, 2);
}

void ScaleLabelLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    g.fillAll(juce::Colour(0xff404040));
    const auto font = getLabelFont(label);
    g.setColour(juce::Colours::white);
    g.setFont(font);
    const auto area = label.getBorderSize().subtractedFrom(label.getLocalBounds());
    // Allows as many lines as fit in the height, with at least one: a 40 pixel area at a 15 pixel
    // font gives 2.
    const int lines = juce::jmax(1, (int) ((float) area.getHeight() / font.getHeight()));
    g.drawFittedText(label.getText(), area, label.getJustificationType(), lines,
                     label.getMinimumHorizontalScale());
}
} // namespace tessary_editor::orlisk
