#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace tessary_editor::rusvel
{
// The Rusvel window's pictures, decoded from the embedded PNG resources.
juce::Image loadRusvelImage(const juce::String& name);
std::unique_ptr<juce::Drawable> loadRusvelDrawable(const juce::String& name);

// The embedded Latin typeface the window's texts are set in, at a height.
juce::Font rusvelFont(float height);
// The Rusvel font for a text, or the application's when the text holds
// letters the Latin font has no glyphs for (translated captions).
juce::Font rusvelFont(float height, const juce::String& text);

// True while a modal dialog of the module is open: file drops are refused then.
bool isModuleDialogOpen();

// What one cell of a Rusvel table shows: a text in a colour, drawn 12 pixels
// in from the left, centred vertically.
struct ListCell
{
    juce::String text;
    juce::uint32 colour;

    bool operator==(const ListCell&) const = default;
};
void drawListCell(juce::Graphics&, const ListCell& cell, int width, int height);

// The colours the Rusvel pages and tables share.
namespace palette
{
inline constexpr juce::uint32 rowFill = 0xff404040;
inline constexpr juce::uint32 grey = 0xff646464;
inline constexpr juce::uint32 dark = 0xff2d2d2d;
inline constexpr juce::uint32 white = 0xffffffff;
inline constexpr juce::uint32 red = 0xffff0000;
inline constexpr juce::uint32 yellow = 0xffdce442;
inline constexpr juce::uint32 olive = 0xffacb334;
// The slot number of a selected row (blue byte 0x22).
inline constexpr juce::uint32 selectedNumber = 0xffdce422;
} // namespace palette
} // namespace tessary_editor::rusvel
