/*
 * Wraps a fixed-size unit header copied from raw bytes and reads its fields: the name, the
 * developer id as text and a printable version.
 */
#include "rusvel/core/UnitHeader.h"

#include <algorithm>
#include <cstring>

namespace tessary_editor::rusvel
{
UnitHeader UnitHeader::fromBytes(const void* data, size_t size)
{
    UnitHeader header;
    if (data != nullptr)
        std::memcpy(header.bytes.data(), data, std::min(size, header.bytes.size()));
    return header;
}

juce::String UnitHeader::name() const
{
    const auto* start = reinterpret_cast<const char*>(bytes.data() + 24);
    return juce::String(start, strnlen(start, 20));
}

bool UnitHeader::namesEqual(const uint8_t* a, const uint8_t* b, size_t length)
{
    // Stops at the first zero both share, so bytes after the terminator are never compared.
    for (size_t i = 0; i < length; ++i)
    {
        if (a[i] != b[i])
            return false;
        if (a[i] == 0)
            return true;
    }
    return true;
}

juce::String UnitHeader::developerText() const
{
    const uint32_t id = developerId();
    juce::String text;
    // The high byte comes first, so 0x41424344 gives "ABCD".
    for (int shift = 24; shift >= 0; shift -= 8)
        text += juce::String::charToString(juce::juce_wchar((id >> shift) & 0xFF));
    return text;
}

juce::String formatUnitVersion(uint32_t versionWord)
{
    const auto field = [versionWord](int shift) { return std::min<uint32_t>((versionWord >> shift) & 0x7F, 99); };
    // Each field is clamped to 99, so 0x010203 gives "1.02-3".
    return juce::String::formatted("%u.%02u-%u", field(16), field(8), field(0));
}
} // namespace tessary_editor::rusvel
