/*
 * Draws the Rusvel pages' controls: flat buttons, toggle boxes, popup items, labels, rotary knobs,
 * and the GLOBAL page's scroll bar. Button colours depend on whether tab 5 is the page shown,
 * which is looked up from the host's main component on each draw. Texts go through rusvelFont, so
 * translated captions fall back to the application font. Combo boxes get labels that use this look
 * and feel, so their text is drawn by the same drawLabel.
 */
#include "rusvel/gui/RusvelLookAndFeel.h"

#include "base/ApplicationTypeface.h"
#include "base/ColorTable.h"
#include "rusvel/core/ApplicationHost.h"
#include "rusvel/gui/RusvelGuiSupport.h"

#include <cmath>

namespace tessary_editor::rusvel
{
namespace
{
using namespace palette;
constexpr juce::uint32 face = olive;
constexpr juce::uint32 facePressed = yellow;
constexpr juce::uint32 disabledLabel = 0xff8e8e8e;
constexpr juce::uint32 knobTrack = 0xff404040;
} // namespace

bool RusvelLookAndFeel::isGlobalPageShown()
{
    // Before the window exists there is no page: drawn as on the dark pages.
    auto* host = ApplicationHost::getInstance();
    auto* view = host != nullptr ? host->getMainComponent() : nullptr;
    // Tab 5 is treated as the GLOBAL page.
    return view != nullptr && view->getSelectedTab() == 5;
}

void RusvelLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool, bool down)
{
    if (!button.isEnabled())
        g.fillAll(juce::Colour(isGlobalPageShown() ? dark : grey));
    else
        g.fillAll(juce::Colour(down ? facePressed : face));
}

void RusvelLookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setFont(rusvelFont(16.0f, button.getButtonText()));
    g.setColour(juce::Colour(isGlobalPageShown() ? grey : dark));
    // The inset is roundToInt(16 * 0.6), which is 10 pixels.
    const auto area = getButtonTextArea(button, juce::roundToInt(16.0f * 0.6f));
    if (!area.isEmpty())
        g.drawFittedText(button.getButtonText(), area, juce::Justification::centred, 2);
}

void RusvelLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool highlighted,
                                         bool down)
{
    const float boxSize = 17.6f;
    const bool enabled = button.isEnabled();
    // The 17.6-pixel box sits 4 pixels from the left, centred vertically; the text then starts at
    // x = 28 and keeps 2 pixels clear of the right edge.
    drawTickBox(g, button, 4.0f, (float(button.getHeight()) - boxSize) * 0.5f, boxSize, boxSize,
                button.getToggleState(), enabled, highlighted, down);
    g.setColour(button.findColour(juce::ToggleButton::textColourId));
    g.setFont(getApplicationTypeface().withHeight(16.0f));
    if (!enabled)
        g.setOpacity(0.5f);
    g.drawFittedText(button.getButtonText(), 28, 0, juce::jmax(0, button.getWidth() - 30), button.getHeight(),
                     juce::Justification::centredLeft, 10);
}

void RusvelLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area,
                                          bool isSeparator, bool isActive, bool isHighlighted, bool,
                                          bool hasSubMenu, const juce::String& text,
                                          const juce::String& shortcutKeyText, const juce::Drawable*,
                                          const juce::Colour* textColour)
{
    if (isSeparator)
    {
        auto r = area.reduced(5, 0);
        // Moves to the vertical middle, so the 1-pixel rule is drawn across the item's centre.
        r.removeFromTop(juce::roundToInt(float(r.getHeight()) * 0.5f - 0.5f));
        g.setColour(findColour(juce::PopupMenu::textColourId).withAlpha((juce::uint8) 0x4c));
        g.fillRect(r.removeFromTop(1));
        return;
    }
    // Without an explicit colour, table entry 5 is used, the same colour as a highlighted item's
    // text.
    const auto textColourToUse = textColour != nullptr ? *textColour : ColorTable::colourAt(5);
    const auto r = area.reduced(1);
    if (isActive && isHighlighted)
    {
        g.setColour(ColorTable::colourAt(3));
        g.fillRect(r);
        g.setColour(ColorTable::colourAt(5));
    }
    else
    {
        g.setColour(textColourToUse.withMultipliedAlpha(isActive ? 1.0f : 0.5f));
    }

    // The inset is a twentieth of the width, capped at 5: a 60-pixel item gets 3, and a 200-pixel
    // item gets 5.
    const int inset = juce::jmin(area.getWidth() / 20, 5);
    juce::Rectangle<int> textBox(r.getX() + inset, r.getY(), juce::jmax(r.getWidth() - 2 * inset, 0),
                                 r.getHeight());
    g.setFont(rusvelFont(16.0f, text));

    if (hasSubMenu)
    {
        const float arrowHeight = 0.6f * 14.0f;
        // The arrow is 8.4 pixels tall and takes 8 pixels of width, fewer if the text box is
        // narrower; the chevron itself is about 5 pixels wide.
        const int arrowWidth = juce::jmin(textBox.getWidth(), int(arrowHeight));
        const float ax = float(textBox.getRight() - arrowWidth);
        const float cy = float(r.getY() + r.getHeight() / 2);
        juce::Path arrow;
        arrow.startNewSubPath(ax, cy - arrowHeight * 0.5f);
        arrow.lineTo(ax + 0.6f * arrowHeight, cy);
        arrow.lineTo(ax, cy + arrowHeight * 0.5f);
        g.strokePath(arrow,
                     juce::PathStrokeType(2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
        // The text then stops where the arrow begins, so the two do not overlap.
        textBox.setWidth(textBox.getWidth() - arrowWidth);
    }

    g.drawText(text, textBox, juce::Justification::centredLeft, false);
    if (shortcutKeyText.isNotEmpty())
    {
        // The shortcut is drawn at 10.5 pixels, slightly condensed, right-aligned in the same box
        // as the item text.
        g.setFont(rusvelFont(14.0f * 0.75f).withHorizontalScale(0.95f));
        g.drawText(shortcutKeyText, textBox, juce::Justification::centredRight, false);
    }
}

juce::Label* RusvelLookAndFeel::createComboBoxTextBox(juce::ComboBox&)
{
    // The combo box takes ownership of the returned label; pointing the label at this look and
    // feel sends its drawing to drawLabel below.
    auto* label = new juce::Label();
    label->setLookAndFeel(this);
    return label;
}

void RusvelLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    // While the label is being edited, its editor shows the text, so nothing is drawn underneath
    // it.
    if (label.isBeingEdited())
        return;
    g.setFont(rusvelFont(16.0f, label.getText()));
    g.setColour(label.isEnabled() ? ColorTable::colourAt(5) : juce::Colour(disabledLabel));
    // A 3-pixel margin on every side, clamped at zero for tiny labels.
    g.drawText(label.getText(), 3, 3, juce::jmax(0, label.getWidth() - 6),
               juce::jmax(0, label.getHeight() - 6), juce::Justification::centredLeft, false);
}

void RusvelLookAndFeel::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height,
                                         float position, float startAngle, float endAngle,
                                         juce::Slider& slider)
{
    // The 1.5-pixel margin is half the 3-pixel stroke, which keeps the arc inside the bounds.
    const float radius = float(juce::jmin(width, height)) * 0.5f - 1.5f;
    const float cx = float(x) + float(width) * 0.5f;
    const float cy = float(y) + float(height) * 0.5f;
    const juce::PathStrokeType stroke(3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path track;
    track.addCentredArc(cx, cy, radius, radius, 0.0f, startAngle, endAngle, true);
    g.setColour(juce::Colour(knobTrack));
    g.strokePath(track, stroke);

    const float toAngle = startAngle + position * (endAngle - startAngle);
    // The pointer uses this colour even when the slider is disabled; only the value arc is left
    // out then.
    g.setColour(juce::Colour(facePressed));
    if (slider.isEnabled())
    {
        juce::Path value;
        value.addCentredArc(cx, cy, radius, radius, 0.0f, startAngle, toAngle, true);
        g.strokePath(value, stroke);
    }

    // JUCE rotary angles run clockwise from twelve o'clock, while cos and sin start at three
    // o'clock, hence the quarter-turn shift: an angle of 0 puts the pointer at 0.7 radius straight
    // above the centre.
    const float px = cx + 0.7f * radius * std::cos(toAngle - juce::MathConstants<float>::halfPi);
    const float py = cy + 0.7f * radius * std::sin(toAngle - juce::MathConstants<float>::halfPi);
    juce::Path pointer;
    pointer.addRectangle(px - 1.0f, py - 1.0f, 2.0f, 2.0f);
    // The 2-pixel square is turned about its own centre to follow the knob angle.
    g.fillPath(pointer, juce::AffineTransform::rotation(toAngle, px, py));
}

void RusvelSyncedLabelLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    if (label.isBeingEdited())
        return;
    g.setFont(rusvelFont(16.0f, label.getText()));
    // The same yellow as the palette's yellow entry.
    g.setColour(juce::Colour(0xffdce442));
    g.drawText(label.getText(), 0, 0, label.getWidth(), label.getHeight(), juce::Justification::centredLeft,
               false);
}

void Rusvel_GlobalComponentViewPortLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x,
                                                              int y, int width, int height, bool vertical,
                                                              int thumbStart, int thumbSize, bool, bool)
{
    g.setColour(juce::Colour(grey));
    g.fillRect(x, y, width, height);
    // The thumb is inset 1 pixel from the track on every side, with sizes clamped at zero.
    juce::Rectangle<int> thumb =
        vertical ? juce::Rectangle<int>(x + 1, thumbStart + 1, juce::jmax(0, width - 2),
                                        juce::jmax(0, thumbSize - 2))
                 : juce::Rectangle<int>(thumbStart + 1, y + 1, juce::jmax(0, thumbSize - 2),
                                        juce::jmax(0, height - 2));
    g.setColour(juce::Colour(0xff8f8f8f));
    g.fillRoundedRectangle(thumb.toFloat(), 2.5f);
}
} // namespace tessary_editor::rusvel
