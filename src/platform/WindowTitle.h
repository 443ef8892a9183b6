#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::platform
{
// Publishes a top-level window's name as its title in the desktop's UTF-8
// name properties (_NET_WM_NAME and _NET_WM_ICON_NAME), which window managers
// read before the legacy name the toolkit sets, so that a Japanese title shows
// as text and not as boxes. Done on the message loop's next round, when the
// toolkit has handed a new window to the display server; nothing happens for
// a window gone by then or without a display. Message thread only.
void publishWindowTitle(juce::Component& window);
} // namespace tessary_editor::platform
