/*
 * Converts a scene name between a juce::String and a fixed-length, blank-padded byte field.
 */
#include "framework/SceneNameBytes.h"

namespace SceneNameBytes
{
juce::String read(const std::uint8_t* field, int length)
{
    if (field == nullptr || length <= 0)
        return {};
    int end = 0;
    while (end < length && field[end] != 0)
        ++end;
    // Trailing blanks and zeros are dropped, so "AB  " reads as "AB".
    while (end > 0 && (field[end - 1] == ' ' || field[end - 1] == 0))
        --end;
    juce::String name;
    for (int i = 0; i < end; ++i)
        name += juce::String::charToString((juce::juce_wchar) field[i]);
    return name;
}

bool write(std::uint8_t* field, int length, const juce::String& name)
{
    if (field == nullptr || length <= 0)
        return false;
    // Whole characters only: a UTF-8 sequence that does not fit is left out.
    const auto utf8 = name.toUTF8();
    int kept = 0;
    // Walks the name character by character, adding each character's byte size while it still
    // fits: with length 3, "ABCD" keeps 3 bytes.
    for (auto p = name.getCharPointer(); !p.isEmpty();)
    {
        const auto start = p;
        p.getAndAdvance();
        const int size = (int) (p.getAddress() - start.getAddress());
        if (kept + size > length)
            break;
        kept += size;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.getAddress());
    for (int i = 0; i < kept; ++i)
        if (bytes[i] >= 0x80)
            return false;
    // Reached only when every kept byte is ASCII; for example, "AB" in 4 bytes stores A, B and two
    // blanks.
    for (int i = 0; i < length; ++i)
        field[i] = i < kept ? bytes[i] : (std::uint8_t) ' ';
    return true;
}
} // namespace SceneNameBytes
