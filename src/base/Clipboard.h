#pragma once

#include <juce_core/juce_core.h>

namespace tessary_editor::platform
{
// The desktop's plain-text clipboard. Message thread only.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void copyText(const juce::String& text) = 0;
    virtual juce::String getText() = 0;

    // The clipboard in use: the X11 one, or a process-local one when there
    // is no display (headless runs).
    static Clipboard& get();
    // Replaces the clipboard in use (not owned); null brings back the default.
    static void setInstance(Clipboard* replacement);
};

// The X11 clipboard through the toolkit.
class SystemClipboard : public Clipboard
{
public:
    void copyText(const juce::String& text) override;
    juce::String getText() override;
};

// A clipboard inside this process; tests use it to play "another application".
class InProcessClipboard : public Clipboard
{
public:
    void copyText(const juce::String& newText) override { text = newText; }
    juce::String getText() override { return text; }

private:
    juce::String text;
};
} // namespace tessary_editor::platform
