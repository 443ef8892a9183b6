#pragma once

#include "editor/CommonLookAndFeel.h"

namespace tessary_editor::orlisk
{
// The item editor's boxes and knobs: Latin text at 16, yellow value arcs.
class OrliskLookAndFeel : public CommonLookAndFeel
{
public:
    void drawPopupMenuItem(juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                           bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                           const juce::Colour* textColour) override;
    juce::Label* createComboBoxTextBox(juce::ComboBox&) override;
    void drawLabel(juce::Graphics&, juce::Label&) override;
    void drawRotarySlider(juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};

// The global list's thin scroll bar and its boxes.
class GlobalComponentViewPortLookAndFeel : public OrliskLookAndFeel
{
public:
    void drawScrollbar(juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool vertical,
                       int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    int getDefaultScrollbarWidth() override { return 5; }
};

// The scale page's "TEMPLATE" button.
class ScaleBottomComponentLookAndFeel : public CommonLookAndFeel
{
public:
    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted,
                              bool down) override;
    void drawButtonText(juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
};

// The value label of a scale degree row.
class ScaleLabelLookAndFeel : public CommonLookAndFeel
{
public:
    void drawLabel(juce::Graphics&, juce::Label&) override;
};

// The Latin typeface at a height.
juce::Font latinFont(float height);
} // namespace tessary_editor::orlisk
