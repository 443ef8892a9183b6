/*
 * Draws the editor's widgets in one dark style on top of LookAndFeel_V4. Colours come from
 * ColorTable and a few fixed values, text from the embedded application typeface (16 points in
 * most places), and tab buttons from four embedded images decoded once in the constructor. Several
 * overrides (slider layout, button text area, group outline, title bar) compute their own geometry
 * instead of the base class's. The buttons and number box of +/- sliders are handed to
 * IncDecSliderLookAndFeel.
 */
#include "editor/CommonLookAndFeel.h"

#include "base/ApplicationTypeface.h"
#include "base/ColorTable.h"
#include "editor/IncDecSliderLookAndFeel.h"

#include <BinaryData.h>

namespace
{

juce::Image decode(const char* data, int size)
{
    // A missing or empty resource gives an invalid image; drawTabButton then leaves out that side.
    if (data == nullptr || size <= 0)
        return {};
    // The format is detected from the bytes; data that cannot be decoded gives an invalid image.
    return juce::ImageFileFormat::loadFrom(data, (size_t) size);
}

// Shared by the pressed button fill, the focused text editor frame and the text selection
// highlight.
const juce::Colour focusYellow(0xffdce442);
// Shared by the scrollbar thumb, the unfocused text field and the combo box field.
const juce::Colour darkField(0xff404040);
} // namespace

CommonLookAndFeel::CommonLookAndFeel()
{
    setColour(juce::TreeView::backgroundColourId, ColorTable::colourAt(1));
    setColour(juce::TextButton::textColourOnId, ColorTable::colourAt(5));
    setColour(juce::CaretComponent::caretColourId, juce::Colour(0xff000000));
    setColour(juce::TextEditor::backgroundColourId, juce::Colour(0xffffffff));
    // This is only the starting text colour: fillTextEditorBackground resets it from the focus
    // state each time an enabled editor paints.
    setColour(juce::TextEditor::textColourId, juce::Colour(0xffffffff));
    setColour(juce::TextEditor::highlightedTextColourId, juce::Colour(0xff000000));
    // Transparent, so an unfocused editor normally shows only its bevel unless the editor sets its
    // own outline colour.
    setColour(juce::TextEditor::outlineColourId, juce::Colour(0x00000000));
    setColour(juce::TextEditor::highlightColourId, focusYellow);
    setColour(juce::LassoComponent<int>::lassoFillColourId, juce::Colour(0x66dddddd));
    setColour(juce::LassoComponent<int>::lassoOutlineColourId, juce::Colour(0x99111111));
    setColour(juce::ListBox::backgroundColourId, juce::Colour(0xff2d2d2d));

    // The tab images are decoded once and reused on every tab paint.
    tabFrontLeftImage = decode(BinaryData::tabFrontLeft_png, BinaryData::tabFrontLeft_pngSize);
    tabFrontRightImage = decode(BinaryData::tabFrontRight_png, BinaryData::tabFrontRight_pngSize);
    tabBackLeftImage = decode(BinaryData::tabBackLeft_png, BinaryData::tabBackLeft_pngSize);
    tabBackRightImage = decode(BinaryData::tabBackRight_png, BinaryData::tabBackRight_pngSize);
}

CommonLookAndFeel::~CommonLookAndFeel()
{
    tabFrontLeftImage = {};
    tabFrontRightImage = {};
    tabBackLeftImage = {};
    tabBackRightImage = {};
}

void CommonLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x, int y, int width,
                                      int height, bool isScrollbarVertical, int thumbStartPosition,
                                      int thumbSize, bool, bool)
{
    juce::Rectangle<int> thumb;
    // The thumb is inset 1 px on each side, and sizes never go below 0. A vertical bar at x 0,
    // width 10, with a 40 px thumb starting at 30 gives {1, 31, 8, 38}.
    if (isScrollbarVertical)
        thumb = {x + 1, thumbStartPosition + 1, juce::jmax(width - 2, 0), juce::jmax(thumbSize - 2, 0)};
    else
        thumb = {thumbStartPosition + 1, y + 1, juce::jmax(thumbSize - 2, 0), juce::jmax(height - 2, 0)};
    g.setColour(darkField);
    g.fillRoundedRectangle(thumb.toFloat(), 4.0f);
}

int CommonLookAndFeel::getDefaultScrollbarWidth()
{
    // The width of every scrollbar drawn with this look.
    return 10;
}

juce::Typeface::Ptr CommonLookAndFeel::getTypefaceForFont(const juce::Font& font)
{
    // Every text the toolkit draws ends up on one of the two embedded faces,
    // never on a typeface installed on the machine.
    if (font.getTypefaceName() == applicationTypefaceName)
        if (auto typeface = getApplicationTypeface().getTypefacePtr())
            return typeface;
    // Any other face name, and an application face that cannot be built, gets the Latin face. Only
    // when that is also missing does the base class choose.
    if (auto latin = getLatinTypeface())
        return latin;
    return juce::LookAndFeel_V4::getTypefaceForFont(font);
}

void CommonLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Pressed outranks hovered; the colour the button passes in is ignored.
    if (shouldDrawButtonAsDown)
        g.setColour(focusYellow);
    else if (shouldDrawButtonAsHighlighted)
        g.setColour(juce::Colour(0xffacb334));
    else
        g.setColour(juce::Colour(0xff2d2d2d));
    // The whole bounds are filled with square corners, whatever the button's connected edges.
    g.fillRect(button.getLocalBounds());
}

void CommonLookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setFont(getApplicationFont(16.0f));
    g.setColour(button.isEnabled() ? juce::Colour(0xffffffff) : juce::Colour(0xff646464));

    // The indent limit is 16 × 0.6 = 9.6, rounded to 10.
    const auto area = getButtonTextArea(button, juce::roundToInt(16.0f * 0.6f));
    if (!area.isEmpty())
        g.drawFittedText(button.getButtonText(), area, juce::Justification::centred, 2);
}

juce::Rectangle<int> CommonLookAndFeel::getButtonTextArea(const juce::Button& button, int indentLimit)
{
    const int width = button.getWidth();
    const int height = button.getHeight();
    const int corner = juce::jmin(width, height) / 2;
    // For a 100 × 30 button, corner is 15. An unconnected side gets min(10, 2 + 7) = 9, and a side
    // connected to a neighbour gets min(10, 2 + 3) = 5.
    const int leftIndent = juce::jmin(indentLimit, 2 + corner / (button.isConnectedOnLeft() ? 4 : 2));
    const int rightIndent = juce::jmin(indentLimit, 2 + corner / (button.isConnectedOnRight() ? 4 : 2));
    const int textWidth = width - leftIndent - rightIndent;
    // A button too narrow for both indents gets an empty area, and drawButtonText draws no text.
    if (textWidth <= 0)
        return {};
    // At most 4 px top and bottom: height 30 gives min(4, 9) = 4 and a 22 px text band; height 10
    // gives 3.
    const int yIndent = juce::jmin(4, juce::roundToInt((float) height * 0.3f));
    return {leftIndent, yIndent, textWidth, height - yIndent * 2};
}

void CommonLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button,
                                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    constexpr float tickSize = 17.6f;
    // The box sits 4 px from the left and is centred vertically: height 24 gives y (24 − 17.6) / 2
    // = 3.2.
    drawTickBox(g, button, 4.0f, ((float) button.getHeight() - tickSize) * 0.5f, tickSize, tickSize,
                button.getToggleState(), button.isEnabled(), shouldDrawButtonAsHighlighted,
                shouldDrawButtonAsDown);

    g.setColour(button.findColour(juce::ToggleButton::textColourId));
    g.setFont(getApplicationFont(16.0f));
    // Dimming is applied after the box is drawn, so it affects only the text; the box gets the
    // enabled state as an argument.
    if (!button.isEnabled())
        g.setOpacity(0.5f);

    auto textArea = button.getLocalBounds();
    // The text starts 28 px in, past the 17.6 px box at x 4, and keeps 2 px clear of the right
    // edge; both cuts are limited to the width.
    textArea.removeFromLeft(juce::jmin(28, textArea.getWidth()));
    textArea.removeFromRight(juce::jmin(2, textArea.getWidth()));
    g.drawFittedText(button.getButtonText(), textArea, juce::Justification::centredLeft, 10);
}

juce::Font CommonLookAndFeel::getAlertWindowTitleFont()
{
    // Titles and messages of alert windows use the same 16-point application font.
    return getAlertWindowFont();
}

juce::Font CommonLookAndFeel::getAlertWindowMessageFont()
{
    return getAlertWindowFont();
}

juce::Font CommonLookAndFeel::getAlertWindowFont()
{
    return getApplicationFont(16.0f);
}

void CommonLookAndFeel::fillTextEditorBackground(juce::Graphics& g, int width, int height,
                                                 juce::TextEditor& editor)
{
    // Disabled editors get no fill, and their text colour is left as it was.
    if (!editor.isEnabled())
        return;

    // Dark text on white while typing, white on dark grey otherwise. The text
    // colour is changed only when it differs, since changing it repaints.
    const bool focused = editor.hasKeyboardFocus(true);
    const auto fill = focused ? juce::Colour(0xffffffff) : darkField;
    const auto text = focused ? juce::Colour(0xff000000) : juce::Colour(0xffffffff);
    g.setColour(fill);
    g.fillRect(0, 0, width, height);
    if (editor.findColour(juce::TextEditor::textColourId) != text)
    {
        editor.setColour(juce::TextEditor::textColourId, text);
        // Passing true also changes the colour of text typed next, not only the existing text.
        editor.applyColourToAllText(text, true);
    }
}

void CommonLookAndFeel::drawTextEditorOutline(juce::Graphics& g, int width, int height,
                                              juce::TextEditor& editor)
{
    if (!editor.isEnabled())
        return;

    const auto shadow = editor.findColour(juce::TextEditor::shadowColourId);
    // Read-only editors keep the plain outline even when they have focus.
    if (editor.hasKeyboardFocus(true) && !editor.isReadOnly())
    {
        g.setColour(focusYellow);
        g.drawRect(0, 0, width, height, 2);
        g.setOpacity(1.0f);
        const auto bevel = shadow.withMultipliedAlpha(0.75f);
        // The bevel rectangle reaches 2 px below the editor's height, deeper (4) when focused than
        // otherwise (3).
        drawBevel(g, 0, 0, width, height + 2, 4, bevel, bevel);
    }
    else
    {
        g.setColour(editor.findColour(juce::TextEditor::outlineColourId));
        g.drawRect(0, 0, width, height, 1);
        g.setOpacity(1.0f);
        drawBevel(g, 0, 0, width, height + 2, 3, shadow, shadow);
    }
}

void CommonLookAndFeel::drawFileBrowserRow(juce::Graphics& g, int width, int height, const juce::File&,
                                           const juce::String& filename, juce::Image*,
                                           const juce::String& fileSizeDescription,
                                           const juce::String& fileTimeDescription, bool isDirectory,
                                           bool isItemSelected, int, juce::DirectoryContentsDisplayComponent&)
{
    if (isItemSelected)
    {
        g.setColour(ColorTable::colourAt(3));
        g.fillRect(0, 0, width, height);
    }

    g.setColour(ColorTable::colourAt(5));
    // Text is 70% of the row height: a 20 px row uses 14.
    g.setFont(getApplicationFont((float) height * 0.7f));

    // Wide file rows add size and date columns; directories and narrow rows show the name only. At
    // width 600 the name spans 4–420, the size 420–472 and the date 480–592.
    if (width > 450 && !isDirectory)
    {
        const int sizeX = juce::roundToInt((float) width * 0.7f);
        const int dateX = juce::roundToInt((float) width * 0.8f);
        g.drawFittedText(filename, 4, 0, sizeX - 4, height, juce::Justification::centredLeft, 1);

        g.setFont(getApplicationFont((float) height * 0.5f));
        // Size and date use a smaller font (half the row height) at half alpha.
        g.setColour(ColorTable::colourAt(5).withAlpha((juce::uint8) 0x80));
        g.drawFittedText(fileSizeDescription, sizeX, 0, dateX - 8 - sizeX, height,
                         juce::Justification::centredRight, 1);
        g.drawFittedText(fileTimeDescription, dateX, 0, width - 8 - dateX, height,
                         juce::Justification::centredRight, 1);
    }
    else
    {
        g.drawFittedText(filename, 4, 0, width - 4, height, juce::Justification::centredLeft, 1);
    }
}

void CommonLookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int, int)
{
    // Popup menus and the menu bar share ColorTable entry 2 as background.
    g.fillAll(ColorTable::colourAt(2));
}

void CommonLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area,
                                          bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                                          bool hasSubMenu, const juce::String& text,
                                          const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                          const juce::Colour* textColourToUse)
{
    if (isSeparator)
    {
        auto r = area.reduced(juce::jmin(5, area.getWidth() / 2), 0);
        r.removeFromTop(juce::roundToInt((float) r.getHeight() * 0.5f - 0.5f));
        g.setColour(findColour(juce::PopupMenu::textColourId).withAlpha((juce::uint8) 0x4c));
        g.fillRect(r.removeFromTop(1));
        return;
    }

    // A colour supplied by the menu wins; otherwise items use ColorTable entry 5.
    const auto textColour = textColourToUse != nullptr ? *textColourToUse : ColorTable::colourAt(5);
    auto r = area.reduced(1);

    // Only active items get the highlight fill; inactive items are drawn at half alpha whether
    // hovered or not.
    if (isHighlighted && isActive)
    {
        g.setColour(ColorTable::colourAt(3));
        g.fillRect(r);
        g.setColour(ColorTable::colourAt(5));
    }
    else
    {
        g.setColour(textColour.withMultipliedAlpha(isActive ? 1.0f : 0.5f));
    }

    // The side inset is 5 px, or a twentieth of the width in narrow menus: 60 px gives 3.
    r.reduce(juce::jmin(5, area.getWidth() / 20), 0);
    auto font = getPopupMenuFont();
    g.setFont(font);

    // Every item reserves a 16 px icon column, so labels line up whether an item has an icon, a
    // tick or neither.
    auto iconArea = r.removeFromLeft(16);
    if (icon != nullptr)
    {
        icon->drawWithin(g, iconArea.toFloat(),
                         juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                         1.0f);
        // The extra 8 px gap follows an icon only, not a tick.
        r.removeFromLeft(8);
    }
    else if (isTicked)
    {
        const auto tick = getTickShape(1.0f);
        g.fillPath(tick, tick.getTransformToScaleToFit(iconArea.reduced(iconArea.getWidth() / 5, 0).toFloat(),
                                                       true));
    }

    if (hasSubMenu)
    {
        // The arrow is sized from the font ascent, and its width is taken from r so the label ends
        // before it.
        const auto arrowHeight = 0.6f * getPopupMenuFont().getAscent();
        const auto x = (float) r.removeFromRight((int) arrowHeight).getX();
        const auto centre = (float) r.getCentreY();
        juce::Path arrow;
        arrow.startNewSubPath(x, centre - arrowHeight * 0.5f);
        arrow.lineTo(x + arrowHeight * 0.6f, centre);
        arrow.lineTo(x, centre + arrowHeight * 0.5f);
        g.strokePath(arrow, juce::PathStrokeType(2.0f));
    }

    // A 3 px margin on the right is shared by the label and the shortcut.
    r.removeFromRight(3);
    g.drawText(text, r, juce::Justification::centredLeft, true);

    if (shortcutKeyText.isNotEmpty())
    {
        auto shortcutFont = font;
        // Shortcuts use 75% of the menu font height with slight horizontal narrowing: 16 becomes
        // 12.
        shortcutFont.setHeight(font.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale(0.95f);
        g.setFont(shortcutFont);
        g.drawText(shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

juce::Font CommonLookAndFeel::getPopupMenuFont()
{
    return getApplicationFont(16.0f);
}

void CommonLookAndFeel::drawMenuBarBackground(juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll(ColorTable::colourAt(2));
}

juce::Font CommonLookAndFeel::getMenuBarFont(juce::MenuBarComponent&, int, const juce::String&)
{
    return getApplicationFont(16.0f);
}

void CommonLookAndFeel::drawMenuBarItem(juce::Graphics& g, int width, int height, int,
                                        const juce::String& itemText, bool, bool, bool,
                                        juce::MenuBarComponent&)
{
    // Each item repaints the bar colour under itself and ignores the hover and open flags, so
    // items look the same in every state.
    g.fillAll(ColorTable::colourAt(2));
    g.setColour(ColorTable::colourAt(5));
    g.setFont(getApplicationFont(16.0f));
    g.drawText(itemText, 0, 0, width, height, juce::Justification::centred, true);
}

void CommonLookAndFeel::drawComboBox(juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                     juce::ComboBox& box)
{
    g.setColour(darkField);
    // The field stops 11 px from the right edge and the arrow strip starts at width − 10, so a 1
    // px column between them stays unpainted.
    g.fillRect(0, 0, width - 11, height);
    // The arrow strip switches to ColorTable entry 9 while the popup is open.
    g.setColour(box.isPopupActive() ? ColorTable::colourAt(9) : darkField);
    g.fillRect(width - 10, 0, 10, height);

    const float w = (float) width;
    // Integer halving: height 25 gives a middle of 12. One triangle points up above the middle and
    // one points down below it, each 6 px wide and 4 px tall.
    const float middle = (float) (height / 2);
    juce::Path arrows;
    arrows.addTriangle(w - 8.0f, middle - 2.0f, w - 5.0f, middle - 6.0f, w - 2.0f, middle - 2.0f);
    arrows.addTriangle(w - 8.0f, middle + 2.0f, w - 5.0f, middle + 6.0f, w - 2.0f, middle + 2.0f);
    g.setColour(juce::Colour(0xff2d2d2d));
    g.fillPath(arrows);
}

void CommonLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    // While a label is being edited, its text editor shows the text, so nothing is drawn here.
    if (label.isBeingEdited())
        return;
    // A label given a fully transparent text colour of its own is there for
    // screen readers only (each alert window carries one over its message).
    if (label.isColourSpecified(juce::Label::textColourId) &&
        label.findColour(juce::Label::textColourId).isTransparent())
        return;

    // Disabled labels use a fixed grey instead of ColorTable entry 5.
    g.setColour(label.isEnabled() ? ColorTable::colourAt(5) : juce::Colour(0xff8e8e8e));
    const auto font = getLabelFont(label);
    g.setFont(font);
    const auto textArea = getLabelBorderSize(label).subtractedFrom(label.getLocalBounds());
    // The line count is the box height over the font height, at least 1: a 40 px area with a 16 px
    // font allows 2 lines.
    g.drawFittedText(label.getText(), textArea, label.getJustificationType(),
                     juce::jmax(1, (int) ((float) textArea.getHeight() / font.getHeight())),
                     label.getMinimumHorizontalScale());
}

juce::Button* CommonLookAndFeel::createSliderButton(juce::Slider&, bool isIncrement)
{
    // The same text serves as both the button's label and its name.
    const juce::String text = isIncrement ? "+" : "-";
    auto* button = new juce::TextButton(text, text);
    button->setName(text);
    button->setBounds(0, 0, 17, 17);
    // Without focus, clicking + or − leaves keyboard focus where it was.
    button->setWantsKeyboardFocus(false);
    // The buttons and the text box are drawn by the IncDecSliderLookAndFeel singleton, not by this
    // look.
    button->setLookAndFeel(IncDecSliderLookAndFeel::getInstance());
    return button;
}

juce::Label* CommonLookAndFeel::createSliderTextBox(juce::Slider& slider)
{
    // The base class builds the text box; only its look is replaced.
    auto* label = juce::LookAndFeel_V4::createSliderTextBox(slider);
    label->setLookAndFeel(IncDecSliderLookAndFeel::getInstance());
    return label;
}

juce::Slider::SliderLayout CommonLookAndFeel::getSliderLayout(juce::Slider& slider)
{
    const auto position = slider.getTextBoxPosition();
    const bool sideways = position == juce::Slider::TextBoxLeft || position == juce::Slider::TextBoxRight;
    const bool incDec = slider.getSliderStyle() == juce::Slider::IncDecButtons;
    const auto bounds = slider.getLocalBounds();
    const int width = bounds.getWidth();
    const int height = bounds.getHeight();

    // A text box beside the slider leaves it at least 30 px: width 100 with a requested 80 gives
    // 70. Above or below, the box leaves at least 15 px of height.
    const int textBoxWidth =
        juce::jmax(0, juce::jmin(slider.getTextBoxWidth(), sideways ? width - 30 : width));
    int textBoxHeight = juce::jmax(0, juce::jmin(slider.getTextBoxHeight(), sideways ? height : height - 15));
    // The number box of a +/- slider is as tall as the slider.
    if (incDec)
        textBoxHeight = height;

    juce::Slider::SliderLayout layout;
    if (position != juce::Slider::NoTextBox)
    {
        if (slider.isBar())
        {
            // For a bar slider the text box covers the whole slider.
            layout.textBoxBounds = bounds;
        }
        else
        {
            int x = 0;
            if (position == juce::Slider::TextBoxRight)
                x = width - textBoxWidth;
            else if (!sideways)
                x = (width - textBoxWidth) / 2;
            int y = 0;
            if (position == juce::Slider::TextBoxBelow)
                y = height - textBoxHeight;
            else if (sideways)
                y = (height - textBoxHeight) / 2;
            // One pixel wider than the space taken from the buttons, so the box
            // and the first button share an edge.
            layout.textBoxBounds = {x, y, textBoxWidth + (incDec ? 1 : 0), textBoxHeight};
        }
    }

    layout.sliderBounds = bounds;
    if (slider.isBar())
    {
        // The bar's track is inset 1 px on each side.
        layout.sliderBounds.reduce(1, 1);
    }
    else
    {
        if (position == juce::Slider::TextBoxLeft)
            layout.sliderBounds.removeFromLeft(textBoxWidth);
        else if (position == juce::Slider::TextBoxRight)
            layout.sliderBounds.removeFromRight(textBoxWidth);
        else if (position == juce::Slider::TextBoxAbove)
            layout.sliderBounds.removeFromTop(textBoxHeight);
        else if (position == juce::Slider::TextBoxBelow)
            layout.sliderBounds.removeFromBottom(textBoxHeight);

        // The track is inset by the thumb radius at each end, but never by more than half its
        // length: a 20 px wide track with radius 15 loses 10 on each side.
        const int thumbIndent = getSliderThumbRadius(slider);
        if (slider.isHorizontal())
            layout.sliderBounds.reduce(juce::jmin(thumbIndent, layout.sliderBounds.getWidth() / 2), 0);
        else if (slider.isVertical())
            layout.sliderBounds.reduce(0, juce::jmin(thumbIndent, layout.sliderBounds.getHeight() / 2));
    }
    return layout;
}

void CommonLookAndFeel::drawGroupComponentOutline(juce::Graphics& g, int width, int height,
                                                  const juce::String& text,
                                                  const juce::Justification& position,
                                                  juce::GroupComponent& group)
{
    constexpr float indent = 3.0f;
    constexpr float textEdgeGap = 4.0f;
    const auto font = getApplicationFont(16.0f);

    const float x = indent;
    // The outline's top edge is 3 px above the title font's baseline, measured from the top.
    const float y = font.getAscent() - 3.0f;
    const float w = juce::jmax(0.0f, (float) width - x * 2.0f);
    const float h = juce::jmax(0.0f, (float) height - y - indent);
    // The corner radius is at most 5 px and at most half the box, so the arcs fit in small groups.
    const float cs = juce::jmin(5.0f, w * 0.5f, h * 0.5f);
    const float cs2 = cs * 2.0f;

    // The title gap is the text width plus 4 px on each side, limited to the straight top edge
    // minus both gaps. With w 200 and cs 5 it is at most 182; an empty title leaves no gap.
    const float textW = text.isEmpty() ? 0.0f
                                       : juce::jlimit(0.0f, juce::jmax(0.0f, w - cs2 - textEdgeGap * 2.0f),
                                                      (float) font.getStringWidth(text) + textEdgeGap * 2.0f);
    // The title sits left by default. Centred with w 200, cs 5 and textW 60, textX is 5 + (200 −
    // 10 − 60) / 2 = 70.
    float textX = cs + textEdgeGap;
    if (position.testFlags(juce::Justification::horizontallyCentred))
        textX = cs + (w - cs2 - textW) * 0.5f;
    else if (position.testFlags(juce::Justification::right))
        textX = w - cs - textW - textEdgeGap;

    juce::Path p;
    // The path starts right of the gap, runs around the box, and ends left of the gap, leaving it
    // open for the title.
    p.startNewSubPath(x + textX + textW, y);
    p.lineTo(x + w - cs, y);
    p.addArc(x + w - cs2, y, cs2, cs2, 0, juce::MathConstants<float>::halfPi);
    p.lineTo(x + w, y + h - cs);
    p.addArc(x + w - cs2, y + h - cs2, cs2, cs2, juce::MathConstants<float>::halfPi,
             juce::MathConstants<float>::pi);
    p.lineTo(x + cs, y + h);
    p.addArc(x, y + h - cs2, cs2, cs2, juce::MathConstants<float>::pi, juce::MathConstants<float>::pi * 1.5f);
    p.lineTo(x, y + cs);
    p.addArc(x, y, cs2, cs2, juce::MathConstants<float>::pi * 1.5f, juce::MathConstants<float>::twoPi);
    p.lineTo(x + textX, y);

    // A disabled group draws both its outline and its title at half alpha.
    const float alpha = group.isEnabled() ? 1.0f : 0.5f;
    g.setColour(group.findColour(juce::GroupComponent::outlineColourId).withMultipliedAlpha(alpha));
    g.strokePath(p, juce::PathStrokeType(2.0f));

    g.setColour(group.findColour(juce::GroupComponent::textColourId).withMultipliedAlpha(alpha));
    g.setFont(font);
    // The title is drawn in a 16 px strip from the top, inside the gap's width.
    g.drawText(text, juce::roundToInt(x + textX), 0, juce::roundToInt(textW), 16,
               juce::Justification::centred, true);
}

int CommonLookAndFeel::getTabButtonOverlap(int)
{
    // Neighbouring tab buttons overlap by 26 px at any bar depth.
    return 26;
}

void CommonLookAndFeel::drawTabButton(juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver,
                                      bool isMouseDown)
{
    // The toggle state marks the front tab and selects both the image pair and the fill colour.
    const bool front = button.getToggleState();
    const auto& left = front ? tabFrontLeftImage : tabBackLeftImage;
    const auto& right = front ? tabFrontRightImage : tabBackRightImage;
    const int leftWidth = left.isValid() ? left.getWidth() : 0;
    const int rightWidth = right.isValid() ? right.getWidth() : 0;
    const int width = button.getWidth();

    g.setColour(ColorTable::colourAt(front ? 10 : 11));
    // The fill exactly spans the space between the two images. At width 120 with 20 px images:
    // left image −6–14, fill 14–106, right image 106–126. A missing image counts as 0 px wide.
    g.fillRect(leftWidth - 6, 0, width - leftWidth - rightWidth + 12, button.getHeight());
    if (left.isValid())
        g.drawImageAt(left, -6, 0);
    if (right.isValid())
        g.drawImageAt(right, width + 6 - rightWidth, 0);

    // The base class draws the label over the images.
    drawTabButtonText(button, g, isMouseOver, isMouseDown);
}

// Nothing is drawn behind the front tab.
void CommonLookAndFeel::drawTabAreaBehindFrontButton(juce::TabbedButtonBar&, juce::Graphics&, int, int) {}

void CommonLookAndFeel::drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int width,
                                                   int height, int titleSpaceX, int titleSpaceW,
                                                   const juce::Image*, bool drawTitleTextOnLeft)
{
    // A title bar with no area draws nothing.
    if (width * height == 0)
        return;
    const auto& scheme = getCurrentColourScheme();
    g.setColour(scheme.getUIColour(juce::LookAndFeel_V4::ColourScheme::widgetBackground));
    g.fillAll();

    const auto font = getDocumentWindowTitleFont(height);
    const auto title = window.getName();
    // The title is clipped to the title space and centred unless drawn on the left, then pushed
    // left so it ends inside that space. Width 400, space x 10 w 300, text 100: x 150. Text 350:
    // width 300, x 10.
    const int textWidth = juce::jmin(titleSpaceW, font.getStringWidth(title));
    int textX = drawTitleTextOnLeft ? titleSpaceX : juce::jmax(titleSpaceX, (width - textWidth) / 2);
    textX = juce::jmin(textX, titleSpaceX + titleSpaceW - textWidth);

    // A text colour set on the window or on this look wins; otherwise the scheme's default text
    // colour is used.
    const bool ownColour = window.isColourSpecified(juce::DocumentWindow::textColourId) ||
                           isColourSpecified(juce::DocumentWindow::textColourId);
    g.setColour(ownColour ? window.findColour(juce::DocumentWindow::textColourId)
                          : scheme.getUIColour(juce::LookAndFeel_V4::ColourScheme::defaultText));
    g.setFont(font);
    g.drawText(title, textX, 0, textWidth, height, juce::Justification::centredLeft, true);
}

juce::Font CommonLookAndFeel::getDocumentWindowTitleFont(int titleBarHeight)
{
    // The title font is 65% of the bar height: a 26 px bar gives 16.9.
    return getApplicationFont((float) titleBarHeight * 0.65f);
}
