#pragma once

#include "editor/CommonLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The Quarro window's typeface for its lists and headings: the embedded Latin
// one whatever the language (the texts it draws are the device's own).
juce::Typeface::Ptr getRobotoTypeface();
juce::Font getRobotoFont(float height);

// The look of the Quarro pages and FX editor: flat push buttons whose colours
// follow where the window is (GLOBAL page, FX editor open), plain labels, a
// flat popup menu and thin rotary knobs.
class QuarroLookAndFeel : public CommonLookAndFeel
{
public:
    // 0 the pages, 1 the GLOBAL page, 2 a block-edit button of the open FX editor.
    static int getButtonColourMode(const juce::Button& button);

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText(juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                        bool shouldDrawButtonAsDown) override;
    void drawToggleButton(juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                          bool shouldDrawButtonAsDown) override;
    void drawPopupMenuItem(juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                           bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                           const juce::Colour* textColour) override;
    juce::Label* createComboBoxTextBox(juce::ComboBox&) override;
    void drawLabel(juce::Graphics&, juce::Label&) override;
    void drawRotarySlider(juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};
