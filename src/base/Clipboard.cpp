/*
 * Chooses the clipboard in use: a replacement when one is set, else the desktop one when an X
 * display is named, else an in-process one.
 */
#include "base/Clipboard.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace tessary_editor::platform
{
namespace
{
Clipboard* replacementClipboard = nullptr;

Clipboard& defaultClipboard()
{
    // Read once per process; an unset or empty DISPLAY counts as no display, and later changes are
    // not seen.
    static const bool hasDisplay = []
    {
        const char* display = std::getenv("DISPLAY");
        return display != nullptr && *display != 0;
    }();
    if (hasDisplay)
    {
        static SystemClipboard system;
        return system;
    }
    static InProcessClipboard local;
    return local;
}
} // namespace

Clipboard& Clipboard::get()
{
    return replacementClipboard != nullptr ? *replacementClipboard : defaultClipboard();
}

void Clipboard::setInstance(Clipboard* replacement)
{
    replacementClipboard = replacement;
}

void SystemClipboard::copyText(const juce::String& text)
{
    juce::SystemClipboard::copyTextToClipboard(text);
}

juce::String SystemClipboard::getText()
{
    return juce::SystemClipboard::getTextFromClipboard();
}
} // namespace tessary_editor::platform
