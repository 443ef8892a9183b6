/*
 * Converts between juce::String and the fixed-width byte fields holding names in Pelvoy images,
 * reading up to a zero byte and writing blank-padded 7-bit bytes.
 */
#include "models/pelvoy/PelvoyName.h"

namespace pelvoy
{
juce::String readName(const std::uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return {};
    int end = 0;
    while (end < count && bytes[end] != 0)
        ++end;
    // Trailing blanks are padding: P, a, d and seven blanks read back as Pad.
    while (end > 0 && (bytes[end - 1] == 0x20 || bytes[end - 1] == 0))
        --end;
    juce::String name;
    name.preallocateBytes((size_t) end * 2);
    for (int i = 0; i < end; ++i)
        name += juce::String::charToString((juce::juce_wchar) bytes[i]);
    return name;
}

std::optional<std::vector<std::uint8_t>> encodeName(const juce::String& text, int maxCharacters,
                                                    int fieldBytes)
{
    std::vector<std::uint8_t> taken;
    for (auto c = text.getCharPointer(); !c.isEmpty(); ++c)
    {
        char utf8[8] = {};
        const auto length = juce::CharPointer_UTF8(utf8).getBytesRequiredFor(*c);
        if ((int) (taken.size() + length) > maxCharacters)
            break;
        juce::CharPointer_UTF8(utf8).write(*c);
        taken.insert(taken.end(), utf8, utf8 + length);
    }
    for (auto byte : taken)
        if (byte > 127)
            return std::nullopt;
    // Pads a short result with blanks up to fieldBytes, and cuts a longer one to fieldBytes.
    taken.resize((size_t) fieldBytes, 0x20);
    return taken;
}
} // namespace pelvoy
