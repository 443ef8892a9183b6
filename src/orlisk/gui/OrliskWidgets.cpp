/*
 * Implements the small Orlisk widgets: the page tab, the About overlay, the title label with an
 * "Unset" placeholder, the list viewport that gives up the wheel over parameter boxes, the
 * text-only slot button and the rename strip. Each one paints itself with fixed colours and fonts;
 * several keep their layout out of resized, so the bounds given to them at construction or by
 * their owner hold. Events go out through std::function members such as onClick and onRename,
 * which the owning page sets.
 */
#include "orlisk/gui/OrliskWidgets.h"

#include "base/ApplicationTypeface.h"
#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "editor/AboutNotice.h"
#include "orlisk/gui/OrliskLookAndFeels.h"
#include "orlisk/gui/Orlisk_GlobalPage.h"

namespace tessary_editor::orlisk
{
namespace
{
constexpr juce::uint32 pageColour = 0xff646464;
constexpr juce::uint32 stripColour = 0xff2d2d2d;

// The concave foot of a lit tab: the corner towards the middle is filled, so
// the tab widens into the page below.
void drawCap(juce::Graphics& g, float x, float height, bool left)
{
    // With w = 9, the fillet fills the part of the square from height - 9 to height that lies
    // between the curve and the inner bottom corner; the curve runs from the outer bottom corner
    // to the inner top.
    const float w = (float) Orlisk_TabButton::capWidth;
    const float top = height - w;
    juce::Path fillet;
    if (left)
    {
        fillet.startNewSubPath(x + w, top);
        fillet.lineTo(x + w, height);
        fillet.lineTo(x, height);
        fillet.quadraticTo(x + w, height, x + w, top);
    }
    else
    {
        fillet.startNewSubPath(x, top);
        fillet.lineTo(x, height);
        fillet.lineTo(x + w, height);
        fillet.quadraticTo(x, height, x, top);
    }
    fillet.closeSubPath();
    g.setColour(juce::Colour(pageColour));
    g.fillPath(fillet);
}
} // namespace

Orlisk_TabButton::Orlisk_TabButton(const juce::String& name) : juce::TextButton(name) {}

void Orlisk_TabButton::paintButton(juce::Graphics& g, bool, bool)
{
    const int w = getWidth();
    const int h = getHeight();
    if (selected)
    {
        // On a 150 pixel tab the caps sit at x 0 and x 141 and the body fills 9 to 141, 132 pixels
        // wide.
        drawCap(g, 0.0f, (float) h, true);
        drawCap(g, (float) (w - capWidth), (float) h, false);
        g.setColour(juce::Colour(pageColour));
        g.fillRect(capWidth, 0, juce::jmax(0, w - 2 * capWidth), h);
    }
    else
    {
        g.fillAll(juce::Colour(stripColour));
    }

    // The standard text-button layout: (9, 4, 132, 22) on a 150 x 30 tab. The
    // application typeface, so that translated captions are readable.
    g.setFont(getApplicationTypeface().withHeight(16.0f));
    // The caption is white on a lit tab and page grey on the dark strip.
    g.setColour(selected ? juce::Colours::white : juce::Colour(pageColour));
    const auto area = CommonLookAndFeel::getButtonTextArea(*this, juce::roundToInt(16.0f * 0.6f));
    if (!area.isEmpty())
        g.drawFittedText(getButtonText(), area, juce::Justification::centred, 2);
}

Orlisk_AboutComponent::Orlisk_AboutComponent()
{
    // Without this resource the image is invalid, and paint and resized then work as if it had
    // zero size.
    aboutImage = getResourceImage("AboutScreen");
    versionLabel.setText(getVersionText(), juce::dontSendNotification);
    noticeLabel.setText(aboutNoticeText, juce::dontSendNotification);
    for (auto* label : {&versionLabel, &noticeLabel})
    {
        label->setJustificationType(juce::Justification::centred);
        // The labels ignore the mouse, so a click on them also reaches mouseDown and closes the
        // panel.
        label->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(label);
    }
}

void Orlisk_AboutComponent::mouseDown(const juce::MouseEvent&)
{
    if (onClick)
        onClick();
}

void Orlisk_AboutComponent::paint(juce::Graphics& g)
{
    // A translucent black wash dims the main component around the centred picture.
    g.fillAll(juce::Colour(0x40000000));
    if (aboutImage.isValid())
        g.drawImageAt(aboutImage, getWidth() / 2 - aboutImage.getWidth() / 2,
                      getHeight() / 2 - aboutImage.getHeight() / 2);
}

void Orlisk_AboutComponent::resized()
{
    // Positions are taken from the top of the picture, which paint centres: the version sits 258
    // pixels below it and the notice 40 pixels above its bottom.
    const int imageHeight = aboutImage.isValid() ? aboutImage.getHeight() : 0;
    const int top = getHeight() / 2 - imageHeight / 2;
    versionLabel.setBounds(0, top + 258, getWidth(), 24);
    noticeLabel.setBounds(0, top + imageHeight - 40, getWidth(), 24);
}
} // namespace tessary_editor::orlisk

namespace tessary_editor::orlisk
{
namespace
{
constexpr juce::uint32 placeholderColour = 0xff8e8e8e;
constexpr juce::uint32 selectedColour = 0xffdce442;
} // namespace

void Orlisk_TitleLabel::paint(juce::Graphics& g)
{
    // When there is a name, the ordinary label painting is used.
    if (!showUnset)
    {
        juce::Label::paint(g);
        return;
    }
    // While editing, the text editor covers the label, so the placeholder is not drawn.
    if (isBeingEdited())
    {
        if (isEnabled())
            g.setColour(findColour(juce::Label::outlineColourId));
        return;
    }
    g.setFont(getFont());
    g.setColour(juce::Colour(placeholderColour));
    // The placeholder uses the same three-pixel inset as the Orlisk label look.
    g.drawText("Unset",
               juce::Rectangle<float>(3.0f, 3.0f, (float) juce::jmax(getWidth() - 6, 0),
                                      (float) juce::jmax(getHeight() - 6, 0)),
               juce::Justification::centredLeft, false);
}

void Orlisk_TitleLabel::resized()
{
    // The editor fills the whole label instead of sitting inside its border.
    if (auto* textEditor = getCurrentTextEditor())
        textEditor->setBounds(getLocalBounds());
}

void Orlisk_Viewport::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (auto* list = dynamic_cast<Orlisk_GlobalComponent*>(getViewedComponent()))
    {
        // The list's own coordinates, so the test stays right after scrolling.
        const juce::Point<int> p((int) e.position.x, (int) (e.position.y + (float) getViewPositionY()));
        // If the pointer is over any parameter box, the event is dropped here, so the list does
        // not scroll under the box.
        for (int i = 0; i < Orlisk_GlobalComponent::boxCount; ++i)
            if (list->getBox(i).getBounds().contains(p))
                return;
    }
    // Otherwise the viewport scrolls if it can; if it can't, the wheel goes on to the parent in
    // the parent's coordinates, but only while the viewport is enabled.
    if (useMouseWheelMoveIfNeeded(e, wheel))
        return;
    if (auto* parent = getParentComponent(); parent != nullptr && isEnabled())
        parent->mouseWheelMove(e.getEventRelativeTo(parent), wheel);
}

Orlisk_SlotButton::Orlisk_SlotButton(const juce::String& caption) : juce::Button(caption), buttonText(caption) {}

void Orlisk_SlotButton::setSelected(bool shouldBeSelected)
{
    selected = shouldBeSelected;
    repaint();
}

void Orlisk_SlotButton::paint(juce::Graphics& g)
{
    // The text is yellow while selected, otherwise textColour, which owners may change.
    g.setColour(juce::Colour(selected ? selectedColour : textColour));
    g.setFont(g.getCurrentFont().withHeight(16.0f));
    // The last argument lets a caption too wide for the button end in an ellipsis.
    g.drawText(buttonText, getLocalBounds().toFloat(), juce::Justification::centred, true);
}

Orlisk_TitleWithRenameComponent::Orlisk_TitleWithRenameComponent()
{
    titleLabel.setName("new label");
    titleLabel.setText("TITLE", juce::dontSendNotification);
    // These bounds stay fixed, because resized is empty.
    titleLabel.setBounds(40, 32, 336, 40);
    titleLabel.setFont(juce::Font(30.0f, juce::Font::plain).withTypefaceStyle("Regular"));
    nameLabel.setName("new component");
    nameLabel.setBounds(244, 30, 335, 40);
    nameLabel.setFont(getApplicationTypeface().withHeight(36.0f));
    // Editing starts on a single or double click, and losing focus keeps the typed text.
    nameLabel.setEditable(true, true, false);
    for (juce::Label* label : {&titleLabel, static_cast<juce::Label*>(&nameLabel)})
    {
        label->setJustificationType(juce::Justification::centredLeft);
        label->setColour(juce::TextEditor::textColourId, juce::Colours::black);
        // The editor background is fully transparent, so the dark strip shows through while
        // typing.
        label->setColour(juce::TextEditor::backgroundColourId, juce::Colour(0x00000000));
        addAndMakeVisible(label);
    }
    nameLabel.addListener(this);
    setSize(1000, 87);
}

Orlisk_TitleWithRenameComponent::~Orlisk_TitleWithRenameComponent()
{
    // Matches the addListener in the constructor.
    nameLabel.removeListener(this);
}

void Orlisk_TitleWithRenameComponent::setName(const juce::String& newName)
{
    // The flag is set before the text, so the repaint below already shows or hides "Unset"; with
    // no notification sent, setting a name from code never calls onRename.
    nameLabel.showUnset = newName.isEmpty();
    nameLabel.setText(newName, juce::dontSendNotification);
    repaint();
}

void Orlisk_TitleWithRenameComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff2d2d2d));
}

void Orlisk_TitleWithRenameComponent::labelTextChanged(juce::Label* label)
{
    // Only changes made by the user in the name label reach onRename.
    if (label == &nameLabel && onRename)
        onRename();
}
} // namespace tessary_editor::orlisk
