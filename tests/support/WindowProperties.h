#pragma once

#include <juce_core/juce_core.h>

namespace tessary_test
{
// The UTF-8 title (_NET_WM_NAME) that a window manager reads for the X window
// of a peer's native handle; empty when there is none or no display.
juce::String readPublishedWindowTitle(void* nativeWindowHandle);
} // namespace tessary_test
