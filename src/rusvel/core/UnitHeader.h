#pragma once

#include "rusvel/core/RusvelTypes.h"

#include <juce_core/juce_core.h>

#include <array>

namespace tessary_editor::rusvel
{
// The 408-byte header every user unit carries in its ".unit_header" segment;
// the device reports the same bytes for an occupied slot.
struct UnitHeader
{
    std::array<uint8_t, unitHeaderSize> bytes{};

    static UnitHeader fromBytes(const void* data, size_t size);

    uint32_t word(int offset) const { return readLE32(bytes.data() + offset); }
    uint32_t targetWord() const { return word(4); }
    int platform() const { return int((targetWord() >> 8) & 0x7F); }
    int module() const { return int(targetWord() & 0x7F); }
    uint32_t apiVersion() const { return word(8); }
    uint32_t developerId() const { return word(12); }
    uint32_t unitId() const { return word(16); }
    uint32_t version() const { return word(20); }
    uint32_t parameterCount() const { return word(52); }
    bool isEmpty() const { return targetWord() == 0; }

    // The name up to its terminator (at most 20 bytes).
    juce::String name() const;
    // Byte comparison of the names up to the terminator, as program references match.
    static bool namesEqual(const uint8_t* a, const uint8_t* b, size_t length);

    // Four characters, most significant byte first.
    juce::String developerText() const;

    // A parameter descriptor (32 bytes at 56 + 32 x index).
    const uint8_t* parameter(int index) const { return bytes.data() + 56 + 32 * index; }

    bool operator==(const UnitHeader& other) const { return bytes == other.bytes; }
};

// "major.minor-patch" with each field limited to 99.
juce::String formatUnitVersion(uint32_t versionWord);
} // namespace tessary_editor::rusvel
