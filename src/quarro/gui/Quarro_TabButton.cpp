/*
 * Draws the Quarro page tabs and the About overlay. A selected tab draws its left and right end
 * pictures, chosen by normalHeader from the normal or the global pair, and fills the gap between
 * them. An unselected tab either fills itself with the header grey or draws only its text. The
 * About panel dims the window, centres its picture and places the version and rights labels at
 * fixed offsets from the picture's top; a click anywhere on it calls onClose.
 */
#include "quarro/gui/Quarro_TabButton.h"

#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "editor/AboutNotice.h"
#include "editor/CommonLookAndFeel.h"
#include "base/ApplicationTypeface.h"

Quarro_TabButton::Quarro_TabButton(const juce::String& name) : juce::TextButton(name)
{
    leftCapNormal = getResourceImage("quarroTabLeft");
    rightCapNormal = getResourceImage("quarroTabRight");
    leftCapGlobal = getResourceImage("quarroTabLeftGlobal");
    rightCapGlobal = getResourceImage("quarroTabRightGlobal");
}

Quarro_TabButton::~Quarro_TabButton() = default;

void Quarro_TabButton::paintButton(juce::Graphics& g, bool, bool)
{
    const int w = getWidth();
    const int h = getHeight();
    // grey is the text brightness: 255 on a selected tab, 45 on an unselected normal tab and 100
    // otherwise.
    int grey = 45;
    if (selected)
    {
        const auto& left = normalHeader ? leftCapNormal : leftCapGlobal;
        const auto& right = normalHeader ? rightCapNormal : rightCapGlobal;
        // An end picture that is not valid counts as zero wide, so the fill then reaches that edge
        // of the tab.
        const int leftWidth = left.isValid() ? left.getWidth() : 0;
        const int rightWidth = right.isValid() ? right.getWidth() : 0;
        if (left.isValid())
            g.drawImageAt(left, 0, 0);
        if (right.isValid())
            g.drawImageAt(right, w - rightWidth, 0);
        g.setColour(juce::Colour(normalHeader ? 0xff2d2d2d : 0xff646464));
        // The fill covers only the space between the end pictures so they are not painted over;
        // for example, width 120 with 10-pixel ends fills x 10 to 110.
        g.fillRect(leftWidth, 0, w - leftWidth - rightWidth, h);
        grey = 255;
    }
    else if (normalHeader)
    {
        g.fillAll(juce::Colour(0xff646464));
        grey = 45;
    }
    else
    {
        // Nothing is filled here, so whatever is behind the tab shows under the grey text.
        grey = 100;
    }

    // Multiplying by 0x010101 repeats the byte in red, green and blue, so grey 100 gives
    // 0xff646464.
    g.setColour(juce::Colour(0xff000000u + (juce::uint32) grey * 0x010101u));
    // The application typeface, so that translated tab texts are readable.
    g.setFont(getApplicationTypeface().withHeight(16.0f));
    // The text inset is 16 * 0.6 rounded, which is 10 pixels, and the text may wrap onto at most
    // two lines.
    const auto area = CommonLookAndFeel::getButtonTextArea(*this, juce::roundToInt(16.0f * 0.6f));
    if (!area.isEmpty())
        g.drawFittedText(getButtonText(), area, juce::Justification::centred, 2);
}

Quarro_AboutComponent::Quarro_AboutComponent()
{
    aboutImage = getResourceImage("quarroAbout");
    versionLabel = std::make_unique<juce::Label>("hoge", getVersionText());
    rightsLabel = std::make_unique<juce::Label>("foo", aboutNoticeText);
    for (auto* label : {versionLabel.get(), rightsLabel.get()})
    {
        label->setJustificationType(juce::Justification::centred);
        // Clicks on the texts close the panel too.
        label->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*label);
    }
}

Quarro_AboutComponent::~Quarro_AboutComponent() = default;

void Quarro_AboutComponent::mouseDown(const juce::MouseEvent&)
{
    if (onClose)
        onClose();
}

int Quarro_AboutComponent::imageTop() const
{
    // Returns the top that centres the picture vertically, or the middle of the panel when there
    // is no picture; for example, height 600 and picture height 400 give 100.
    return aboutImage.isValid() ? getHeight() / 2 + (aboutImage.getHeight() / -2) : getHeight() / 2;
}

void Quarro_AboutComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0x40000000));
    if (aboutImage.isValid())
        g.drawImageAt(aboutImage, getWidth() / 2 - aboutImage.getWidth() / 2, imageTop());
}

void Quarro_AboutComponent::resized()
{
    const int top = imageTop();
    const int imageHeight = aboutImage.isValid() ? aboutImage.getHeight() : 0;
    // Both offsets are measured from the picture's top: the version sits 258 pixels down and the
    // rights text 40 pixels above the picture's bottom edge.
    versionLabel->setBounds(0, top + 258, getWidth(), 24);
    rightsLabel->setBounds(0, top + imageHeight - 40, getWidth(), 24);
}
