#include "editor/IncDecSliderLookAndFeel.h"

#include "base/ApplicationTypeface.h"

namespace
{
IncDecSliderLookAndFeel* instance = nullptr;

const juce::Colour pressed(0xffdce442);
const juce::Colour field(0xff404040);
} // namespace

IncDecSliderLookAndFeel* IncDecSliderLookAndFeel::getInstance()
{
    if (instance == nullptr)
        instance = new IncDecSliderLookAndFeel();
    return instance;
}

void IncDecSliderLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button,
                                                   const juce::Colour&, bool, bool shouldDrawButtonAsDown)
{
    // The rightmost column stays empty, so neighbouring buttons show a gap.
    g.setColour(shouldDrawButtonAsDown ? pressed : field);
    g.fillRect(0, 0, button.getWidth() - 1, button.getHeight());
}

void IncDecSliderLookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool,
                                             bool shouldDrawButtonAsDown)
{
    // "+" and "-" look the same in every language.
    juce::Font font(14.0f);
    if (auto latin = getLatinTypeface())
    {
        font = juce::Font(latin);
        font.setHeight(14.0f);
    }
    g.setFont(font);
    const auto rgb = shouldDrawButtonAsDown ? juce::Colour(0xff404040) : juce::Colour(0xffffffff);
    g.setColour(rgb.withAlpha(button.isEnabled() ? (juce::uint8) 0xff : (juce::uint8) 0x80));

    const int width = button.getWidth();
    const int height = button.getHeight();
    const int corner = juce::jmin(width, height) / 2;
    const int leftIndent = juce::jmin(14, corner / (button.isConnectedOnLeft() ? 4 : 2));
    const int rightIndent = juce::jmin(14, corner / (button.isConnectedOnRight() ? 4 : 2));
    if (width - 4 - leftIndent - rightIndent <= 0)
        return;
    g.drawText(button.getButtonText(), 0, 0, width, height, juce::Justification::centred, true);
}

void IncDecSliderLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    g.fillAll(field);
    if (label.isBeingEdited())
        return;

    // A bar's value box lies over the whole bar and would hide the fill the
    // slider draws beneath it, so it draws that fill itself, in the slider's
    // own track colour.
    if (auto* slider = dynamic_cast<juce::Slider*>(label.getParentComponent());
        slider != nullptr && slider->isBar())
    {
        const auto track = label.getLocalBounds().reduced(1);
        const auto proportion = juce::jlimit(0.0, 1.0, slider->valueToProportionOfLength(slider->getValue()));
        g.setColour(slider->findColour(juce::Slider::trackColourId));
        if (slider->isHorizontal())
            g.fillRect(track.withWidth(juce::roundToInt(proportion * track.getWidth())));
        else
            g.fillRect(track.withTop(track.getBottom() - juce::roundToInt(proportion * track.getHeight())));
    }

    // Disabled text takes the field's colour, so a disabled box reads empty.
    g.setColour(label.isEnabled() ? juce::Colour(0xffffffff) : field);
    const auto font = getLabelFont(label);
    g.setFont(font);
    const auto textArea = getLabelBorderSize(label).subtractedFrom(label.getLocalBounds());
    g.drawFittedText(label.getText(), textArea, label.getJustificationType(),
                     juce::jmax(1, (int) ((float) textArea.getHeight() / font.getHeight())),
                     label.getMinimumHorizontalScale());
}
