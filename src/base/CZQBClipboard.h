#pragma once

#include "base/CZQBSingleton.h"

#include <juce_core/juce_core.h>

// The editor's clipboard. The desktop clipboard carries plain text only, so a
// copied block is also kept here byte for byte (zero bytes and non-UTF-8 bytes
// included) and handed back while the desktop clipboard still holds the text
// that was published with it. The kind tag of the last copy never leaves the
// process. Message thread only.
class CZQBClipboard : public CZQBSingleton<CZQBClipboard>
{
public:
    CZQBClipboard() = default;
    ~CZQBClipboard() = default;

    // Remembers kindTag as the kind of the last copy and publishes data: as
    // its own text when it is UTF-8 without zero bytes, else as a hex dump.
    void copyText(const juce::String& kindTag, const juce::MemoryBlock& data);

    // True when kindTag equals the kind of the last copy (exact).
    bool canPaste(const juce::String& kindTag) const;

    // False, data untouched, when kindTag is not the kind of the last copy.
    // Otherwise the clipboard's bytes (the copied block while the desktop still
    // holds its text, else the UTF-8 of whatever text it holds) go to the start
    // of data, which is grown to fit but never shrunk; true. ownCopy, when
    // given, tells whether the bytes are the copied block itself rather than
    // text that another program put on the desktop clipboard.
    bool pasteText(const juce::String& kindTag, juce::MemoryBlock& data, bool* ownCopy = nullptr) const;

    // The text published for a block.
    static juce::String textForBlock(const juce::MemoryBlock& data);

private:
    JUCE_LEAK_DETECTOR(CZQBClipboard)
};
