/*
 * Draws the Quarro window's controls. Push buttons take one of three colour schemes, chosen for
 * each button on every paint from where the window is, read through the module's services.
 * Toggles, labels, popup menu items and rotary knobs get flat, fixed drawings.
 */
#include "quarro/gui/QuarroLookAndFeel.h"

#include "base/ApplicationTypeface.h"
#include "base/ColorTable.h"
#include "quarro/core/QuarroModuleServices.h"

namespace
{
// One scheme as packed ARGB values: background when disabled, when pressed, when enabled, and the
// text colour for all three.
struct ButtonColours
{
    juce::uint32 disabled;
    juce::uint32 down;
    juce::uint32 enabled;
    juce::uint32 text;
};

// By colour mode.
const ButtonColours buttonColours[3] = {
    {0xff646464, 0xffdce442, 0xffacb334, 0xff2d2d2d},
    {0xff2d2d2d, 0xffdce442, 0xffacb334, 0xff646464},
    {0xff404040, 0xffdce442, 0xffacb334, 0xff646464},
};

bool isEnabledWithParents(const juce::Component& c)
{
    // isEnabled() is false when the component or any of its parents is disabled.
    return c.isEnabled();
}
} // namespace

juce::Typeface::Ptr getRobotoTypeface()
{
    return getLatinTypeface();
}

juce::Font getRobotoFont(float height)
{
    // When no Latin typeface is available, the toolkit's default font at the requested height is
    // used instead.
    if (auto typeface = getRobotoTypeface())
        return juce::Font(typeface).withHeight(height);
    return juce::Font(height);
}

// Shown page 2 overrides everything and gives mode 1. Otherwise, only while the FX editor is
// shown, the four texts matched exactly and case-sensitively give mode 2; any other button gets
// mode 0. The result indexes buttonColours, so it must stay in 0 to 2.
int QuarroLookAndFeel::getButtonColourMode(const juce::Button& button)
{
    const auto& window = tessary_editor::quarro::services();
    if (window.getShownPage() == 2)
        return 1;
    if (!window.isFXEditorShown())
        return 0;
    const auto text = button.getButtonText();
    return text == "COPY TO" || text == "SWAP" || text == "CLEAR" || text == "REVERT" ? 2 : 0;
}

void QuarroLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                             bool shouldDrawButtonAsDown)
{
    const auto& scheme = buttonColours[getButtonColourMode(button)];
    // Disabled takes precedence over pressed: a pressed button inside a disabled parent still
    // paints the disabled colour.
    if (!isEnabledWithParents(button))
        g.setColour(juce::Colour(scheme.disabled));
    else if (shouldDrawButtonAsDown)
        g.setColour(juce::Colour(scheme.down));
    else
        g.setColour(juce::Colour(scheme.enabled));
    g.fillRect(button.getLocalBounds());
}

void QuarroLookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour(juce::Colour(buttonColours[getButtonColourMode(button)].text));
    g.setFont(getRobotoFont(16.0f));
    // getButtonTextArea gets roundToInt(9.6) = 10 as its margin. The text is fitted on at most two
    // lines, and nothing is drawn when no area remains.
    const auto area = getButtonTextArea(button, juce::roundToInt(16.0f * 0.6f));
    if (!area.isEmpty())
        g.drawFittedText(button.getButtonText(), area, juce::Justification::centred, 2);
}

void QuarroLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button,
                                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    g.setFont(getApplicationTypeface());
    // A 17.6 px square tick box sits at x = 4 and is centred vertically: on a 30 px button its top
    // is (30 - 17.6) / 2 = 6.2.
    const float tickWidth = 17.6f;
    drawTickBox(g, button, 4.0f, ((float) button.getHeight() - tickWidth) * 0.5f, tickWidth, tickWidth,
                button.getToggleState(), button.isEnabled(), shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    g.setColour(button.findColour(juce::ToggleButton::textColourId));
    g.setFont(getApplicationTypeface().withHeight(16.0f));
    if (!button.isEnabled())
        g.setOpacity(0.5f);
    // The text starts at x = 28, past the box. Its width is the button width minus 30, clamped at
    // 0, and it may be squeezed onto up to 10 lines.
    g.drawFittedText(button.getButtonText(), 28, 0, juce::jmax(button.getWidth() - 30, 0), button.getHeight(),
                     juce::Justification::centredLeft, 10);
}

void QuarroLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                          bool isActive, bool isHighlighted, bool, bool hasSubMenu,
                                          const juce::String& text, const juce::String& shortcutKeyText,
                                          const juce::Drawable*, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        // The separator is a 1 px line in the menu text colour at alpha 0x4c, placed about halfway
        // down. For a 9 px item 9 * 0.5 - 0.5 = 4 rows are skipped; for 10 px, 4.5 also gives 4.
        auto r = area.reduced(5, 0);
        // Rounded to nearest, ties to even.
        r.removeFromTop((int) std::nearbyint((float) r.getHeight() * 0.5f - 0.5f));
        g.setColour(findColour(juce::PopupMenu::textColourId).withAlpha((juce::uint8) 0x4c));
        g.fillRect(r.removeFromTop(1));
        return;
    }

    // Without a caller colour the text uses table colour 5. An active highlighted item gets a
    // table-3 fill with table-5 text; an inactive item uses its colour at half alpha.
    const auto colour = textColour != nullptr ? *textColour : ColorTable::colourAt(5);
    auto r = area.reduced(1);
    if (isActive && isHighlighted)
    {
        g.setColour(ColorTable::colourAt(3));
        g.fillRect(r);
        g.setColour(ColorTable::colourAt(5));
    }
    else
    {
        g.setColour(colour.withMultipliedAlpha(isActive ? 1.0f : 0.5f));
    }
    // Side padding is a twentieth of the full width, capped at 5 px: a 60 px item gets 3 px, a 200
    // px item gets 5.
    r.reduce(juce::jmin(5, area.getWidth() / 20), 0);
    g.setFont(getRobotoFont(16.0f));

    if (hasSubMenu)
    {
        // The chevron is 0.6 * 14 = 8.4 px tall and about 5 px wide. It sits at the start of an 8
        // px strip at the right, capped at the text width, and that strip is then cut from the
        // text area so the label ends before it.
        const float arrow = 0.6f * 14.0f;
        const int arrowWidth = juce::jmin((int) arrow, r.getWidth());
        const float x = (float) (r.getRight() - arrowWidth);
        const float centre = (float) r.getCentreY();
        juce::Path chevron;
        chevron.startNewSubPath(x, centre - arrow * 0.5f);
        chevron.lineTo(x + 0.6f * arrow, centre);
        chevron.lineTo(x, centre + arrow * 0.5f);
        g.strokePath(chevron, juce::PathStrokeType(2.0f));
        r.removeFromRight(arrowWidth);
    }

    g.drawText(text, r, juce::Justification::centredLeft, false);
    if (shortcutKeyText.isNotEmpty())
    {
        // The shortcut is drawn right-aligned in the same area at 14 * 0.75 = 10.5 px, with 95%
        // horizontal scale.
        g.setFont(getRobotoFont(14.0f * 0.75f).withHorizontalScale(0.95f));
        g.drawText(shortcutKeyText, r, juce::Justification::centredRight, false);
    }
}

juce::Label* QuarroLookAndFeel::createComboBoxTextBox(juce::ComboBox&)
{
    // An empty label that uses this look, so the combo box text is painted by drawLabel below; the
    // combo box takes ownership of it.
    auto* label = new juce::Label({}, {});
    label->setLookAndFeel(this);
    return label;
}

void QuarroLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    // While the label is being edited, its text editor shows the text and this method paints
    // nothing.
    if (label.isBeingEdited())
    {
        if (label.isEnabled())
            g.setColour(label.findColour(juce::Label::outlineColourId));
        return;
    }
    g.setColour(label.isEnabled() ? ColorTable::colourAt(5) : juce::Colour(0xff8e8e8e));
    g.setFont(getRobotoFont(16.0f));
    // The text is inset 3 px on each side, with sizes clamped at 0. It is never shrunk or given
    // ellipses, so text that is too long is cut off.
    g.drawText(label.getText(), 3, 3, juce::jmax(label.getWidth() - 6, 0), juce::jmax(label.getHeight() - 6, 0),
               juce::Justification::centredLeft, false);
}

void QuarroLookAndFeel::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height,
                                         float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                         juce::Slider& slider)
{
    const float cx = (float) x + (float) width / 2.0f;
    const float cy = (float) y + (float) height / 2.0f;
    // The radius leaves 1.5 px, half the 3 px stroke, so the arc stays inside the bounds: a 40 px
    // knob gets a radius of 18.5.
    const float radius = (float) juce::jmin(width, height) / 2.0f - 1.5f;
    const juce::PathStrokeType stroke(3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path track;
    track.addCentredArc(cx, cy, radius, radius, 0.0f, rotaryStartAngle, rotaryEndAngle, true);
    g.setColour(juce::Colour(0xff404040));
    g.strokePath(track, stroke);

    // Linear between the two ends: with a start of -2.5 rad and an end of 2.5 rad, position 0.5
    // gives angle 0.
    const float angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);
    g.setColour(juce::Colour(0xffdce442));
    // The value arc is drawn only when the slider is enabled; the pointer square is drawn either
    // way.
    if (slider.isEnabled())
    {
        juce::Path value;
        value.addCentredArc(cx, cy, radius, radius, 0.0f, rotaryStartAngle, angle, true);
        g.strokePath(value, stroke);
    }
    // Arc angles count clockwise from twelve o'clock, hence the quarter-turn offset for cos and
    // sin. The 2 px square sits at 70% of the radius and is rotated by the same angle.
    const juce::Point<float> pointer(cx + 0.7f * radius * std::cos(angle - juce::MathConstants<float>::halfPi),
                                     cy + 0.7f * radius * std::sin(angle - juce::MathConstants<float>::halfPi));
    juce::Path square;
    square.addRectangle(pointer.x - 1.0f, pointer.y - 1.0f, 2.0f, 2.0f);
    g.fillPath(square, juce::AffineTransform::rotation(angle, pointer.x, pointer.y));
}
