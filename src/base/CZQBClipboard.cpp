/*
 * Copies binary blocks through the desktop clipboard as text and remembers the last copy for the
 * whole process, with its kind tag, bytes and published text. Blocks that are valid UTF-8 with no
 * zero byte are published as that text; any other block is published as spaced hex. A paste is
 * accepted only for the kind tag of the last copy. When the clipboard text still equals what was
 * published, the original bytes come back; otherwise the clipboard's UTF-8 bytes are used.
 */
#include "base/CZQBClipboard.h"

#include "base/Clipboard.h"

#include <cstring>

namespace
{
// Process-wide, like the desktop clipboard itself: they outlive the service.
struct LastCopy
{
    // The kind of the last copy; only a paste asking for this tag is accepted.
    juce::String kindTag;
    juce::MemoryBlock block;
    juce::String publishedText;
    // Stays false until the first copy, so no stored block is used before then.
    bool hasBlock = false;
};

LastCopy& lastCopy()
{
    static LastCopy copy;
    return copy;
}

bool isPlainUtf8(const juce::MemoryBlock& data)
{
    const auto* bytes = static_cast<const char*>(data.getData());
    // A zero byte disqualifies the block from being published as text.
    if (std::memchr(bytes, 0, data.getSize()) != nullptr)
        return false;
    return juce::CharPointer_UTF8::isValidString(bytes, (int) data.getSize());
}
} // namespace

juce::String CZQBClipboard::textForBlock(const juce::MemoryBlock& data)
{
    if (data.getSize() == 0)
        return {};
    if (isPlainUtf8(data))
        return juce::String::fromUTF8(static_cast<const char*>(data.getData()), (int) data.getSize());
    // Each byte becomes two hex digits followed by a space before the next byte, so bytes 0x00
    // 0xF7 are published as "00 f7".
    return juce::String::toHexString(data.getData(), (int) data.getSize(), 1);
}

void CZQBClipboard::copyText(const juce::String& kindTag, const juce::MemoryBlock& data)
{
    auto& copy = lastCopy();
    copy.kindTag = kindTag;
    copy.block = data;
    copy.publishedText = textForBlock(data);
    copy.hasBlock = true;
    tessary_editor::platform::Clipboard::get().copyText(copy.publishedText);
}

bool CZQBClipboard::canPaste(const juce::String& kindTag) const
{
    return kindTag == lastCopy().kindTag;
}

bool CZQBClipboard::pasteText(const juce::String& kindTag, juce::MemoryBlock& data, bool* ownCopy) const
{
    const auto& copy = lastCopy();
    if (kindTag != copy.kindTag)
        return false;

    const auto text = tessary_editor::platform::Clipboard::get().getText();
    juce::MemoryBlock bytes;
    // The stored bytes are restored only when the clipboard still holds the published text. Text
    // from anywhere else, hex included, is taken as UTF-8 bytes without decoding.
    const bool own = copy.hasBlock && text == copy.publishedText;
    if (ownCopy != nullptr)
        *ownCopy = own;
    if (own)
        bytes = copy.block;
    else if (text.isNotEmpty())
        bytes.append(text.toRawUTF8(), text.getNumBytesAsUTF8());

    // data is only ever grown. If data holds 16 bytes and 4 are pasted, the first 4 are
    // overwritten and the remaining 12 keep their old values.
    if (data.getSize() < bytes.getSize())
        data.setSize(bytes.getSize(), false);
    if (bytes.getSize() > 0)
        data.copyFrom(bytes.getData(), 0, bytes.getSize());
    // True even when the clipboard is empty, in which case data is left as it was.
    return true;
}
