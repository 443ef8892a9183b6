#pragma once

#include "editor/CommonLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::rusvel
{
// The flat look of the Rusvel pages: olive and yellow buttons with dark text,
// white Roboto labels, flat menus with an olive highlight and knobs with a
// yellow value arc. Buttons follow the page shown (GLOBAL is lighter).
class RusvelLookAndFeel : public CommonLookAndFeel
{
public:
    ~RusvelLookAndFeel() override = default;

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

    // True while the window shows the GLOBAL page.
    static bool isGlobalPageShown();
};

// The PROGRAM page's "SYNCED" / "UNSYNCED" label: yellow Roboto 16 at its left edge.
class RusvelSyncedLabelLookAndFeel : public CommonLookAndFeel
{
public:
    ~RusvelSyncedLabelLookAndFeel() override = default;
    void drawLabel(juce::Graphics&, juce::Label&) override;
};

// The GLOBAL page's scrolling area: a thin flat scroll bar.
class Rusvel_GlobalComponentViewPortLookAndFeel : public RusvelLookAndFeel
{
public:
    ~Rusvel_GlobalComponentViewPortLookAndFeel() override = default;
    void drawScrollbar(juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                       bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                       bool isMouseDown) override;
    int getDefaultScrollbarWidth() override { return 5; }
};
} // namespace tessary_editor::rusvel
