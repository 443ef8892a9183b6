/*
 * Shared colours, sizes, refresh interval and drawing helpers for the debug pages' tables and
 * lists. Everything is inline in this header, so each page includes it and calls the helpers from
 * its model callbacks.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The common look of the debug window's tables and lists.
namespace debug_table_style
{
inline constexpr juce::uint32 pageColour = 0xffffffff;
inline constexpr juce::uint32 outlineColour = 0xff808080;
inline constexpr juce::uint32 selectedRowColour = 0xffbfebff;
// The 0x22 alpha makes odd rows a light translucent tint over the white page.
inline constexpr juce::uint32 oddRowColour = 0x22bfebff;
inline constexpr int headerHeight = 20;
inline constexpr int refreshMs = 500;

inline void configureTable(juce::TableListBox& table)
{
    table.setColour(juce::ListBox::outlineColourId, juce::Colour(outlineColour));
    // White behind the rows, whatever the look says for lists.
    table.setColour(juce::ListBox::backgroundColourId, juce::Colour(pageColour));
    table.setOutlineThickness(1);
    table.setHeaderHeight(headerHeight);
    table.getHeader().setPopupMenuActive(false);
}

inline void addColumn(juce::TableListBox& table, const juce::String& name, int id, int width)
{
    // Only the visible and resizable flags are set, leaving out the sorting and dragging that
    // JUCE's default flags include.
    constexpr int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;
    // A minimum width of 0 and a maximum of -1 put no limit on resizing.
    table.getHeader().addColumn(name, id, width, 0, -1, flags);
}

inline void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected)
{
    // Selection overrides striping; among unselected rows, rows 1, 3, 5 … get the tint and even
    // rows stay white.
    if (selected)
        g.setColour(juce::Colour(selectedRowColour));
    else if (row % 2 == 1)
        g.setColour(juce::Colour(oddRowColour));
    else
        g.setColour(juce::Colour(pageColour));
    g.fillRect(0, 0, width, height);
}

inline void paintCellText(juce::Graphics& g, const juce::String& text, int x, int width, int height)
{
    g.setColour(juce::Colour(0xff000000));
    g.setFont(juce::Font(13.0f, juce::Font::plain));
    // Text is inset by x. The width is clamped, so a cell narrower than x gets zero width instead
    // of a negative one.
    g.drawText(text, x, 0, juce::jmax(0, width - x), height, juce::Justification::centredLeft, true);
}
} // namespace debug_table_style
