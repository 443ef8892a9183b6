/*
 * Each record wraps a std::array of bytes in accessors that compute offsets by hand, with no
 * bounds checks, so callers must keep indices within the ranges the constants give. Project
 * records place fixed-size melody and rhythm images after a 512-byte block, and control mappings
 * place fixed-size knob and pad entries in two consecutive regions. The static_asserts tie the
 * declared sizes to the actual struct sizes, and defaulted equality compares every byte.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The byte layouts of the Orlisk document. They are the same in memory, in
// files, in undo actions and (for the device forms) on the wire, so each is a
// plain block of bytes with named offsets.
namespace tessary_editor::orlisk
{
using Byte = std::uint8_t;

namespace project
{
// One project slot: flags, the device's project block and its pattern images.
struct ProjectRecord
{
    // Layout: exists flag at 0, melody flags at 4-51, rhythm flags at 52-67, block at 68-579, 48
    // melody images of 3104 bytes from 580 to 149571, and 16 rhythm images of 6176 bytes from
    // 149572 to 248387.
    static constexpr std::size_t size = 248388;
    static constexpr std::size_t existsOffset = 0;
    static constexpr std::size_t melodyPresentOffset = 4;
    static constexpr std::size_t rhythmPresentOffset = 52;
    static constexpr std::size_t blockOffset = 68;
    static constexpr std::size_t blockSize = 512;
    static constexpr std::size_t nameOffsetInBlock = 4;
    static constexpr std::size_t nameSize = 16;
    static constexpr std::size_t melodyOffset = 580;
    static constexpr std::size_t melodySize = 3104;
    static constexpr std::size_t rhythmOffset = 149572;
    static constexpr std::size_t rhythmSize = 6176;
    static constexpr int melodyTracks = 3;
    static constexpr int patternsPerTrack = 16;
    static constexpr int rhythmPatterns = 16;

    std::array<Byte, size> bytes;

    bool operator==(const ProjectRecord&) const = default;

    Byte& exists() { return bytes[existsOffset]; }
    Byte exists() const { return bytes[existsOffset]; }
    Byte& melodyPresent(int track, int pattern)
    {
        // Flags are indexed 16 × track + pattern: track 2, pattern 5 reads byte 4 + 37 = 41.
        return bytes[melodyPresentOffset + (std::size_t) (16 * track + pattern)];
    }
    Byte melodyPresent(int track, int pattern) const
    {
        return bytes[melodyPresentOffset + (std::size_t) (16 * track + pattern)];
    }
    Byte& rhythmPresent(int pattern) { return bytes[rhythmPresentOffset + (std::size_t) pattern]; }
    Byte rhythmPresent(int pattern) const { return bytes[rhythmPresentOffset + (std::size_t) pattern]; }
    Byte* block() { return bytes.data() + blockOffset; }
    const Byte* block() const { return bytes.data() + blockOffset; }
    Byte* melody(int track, int pattern)
    {
        // Track 1, pattern 0 starts at 580 + 16 × 3104 = 50244.
        return bytes.data() + melodyOffset + (std::size_t) (16 * track + pattern) * melodySize;
    }
    const Byte* melody(int track, int pattern) const
    {
        return bytes.data() + melodyOffset + (std::size_t) (16 * track + pattern) * melodySize;
    }
    // Pattern 15 starts at 149572 + 15 × 6176 = 242212 and ends at the record's last byte.
    Byte* rhythm(int pattern) { return bytes.data() + rhythmOffset + (std::size_t) pattern * rhythmSize; }
    const Byte* rhythm(int pattern) const
    {
        return bytes.data() + rhythmOffset + (std::size_t) pattern * rhythmSize;
    }
};
static_assert(sizeof(ProjectRecord) == ProjectRecord::size);
// The melody region, 48 × 3104 = 148992 bytes from 580, ends at 149572, which is where the rhythm
// images begin.
static_assert(ProjectRecord::rhythmOffset + 16 * ProjectRecord::rhythmSize == ProjectRecord::size);
} // namespace project

namespace scale
{
// One user scale: a 12-character name and an (enable, offset) pair per degree.
struct ScaleRecord
{
    // The name is in bytes 0-11, then come pairs from 12: degree d's enable byte is at 12 + 2d and
    // its offset at 13 + 2d, so degree 11 uses bytes 34 and 35.
    static constexpr std::size_t size = 36;
    static constexpr std::size_t nameSize = 12;
    static constexpr int degrees = 12;

    std::array<Byte, size> bytes;

    bool operator==(const ScaleRecord&) const = default;

    Byte& enable(int degree) { return bytes[12 + 2 * (std::size_t) degree]; }
    Byte enable(int degree) const { return bytes[12 + 2 * (std::size_t) degree]; }
    Byte& offset(int degree) { return bytes[13 + 2 * (std::size_t) degree]; }
    Byte offset(int degree) const { return bytes[13 + 2 * (std::size_t) degree]; }
    // Empty means no degree is enabled; the name and offsets are not looked at.
    bool isEmpty() const
    {
        for (int d = 0; d < degrees; ++d)
            if (enable(d) != 0)
                return false;
        return true;
    }
};
static_assert(sizeof(ScaleRecord) == ScaleRecord::size);
} // namespace scale

namespace data
{
// Control-mapping items: 0-15 knobs (four banks of four), 16-19 track
// controls, 20-83 pads.
constexpr int knobItems = 16;
constexpr int itemCount = 84;
constexpr std::size_t knobItemSize = 21;
constexpr std::size_t padItemSize = 17;

inline bool isKnobItem(int index)
{
    return index >= 0 && index < knobItems;
}
inline bool isPadItem(int index)
{
    // The track controls 16-19 count as pad items here and are stored in the pad region.
    return index >= knobItems && index < itemCount;
}

// One item as the control editor reads it: index, knob bytes, pad bytes.
struct ItemSnapshot
{
    // Index in bytes 0-3, knob data in 4-24 (21 bytes), pad data in 25-41 (17 bytes); no accessor
    // reaches bytes 42-43.
    static constexpr std::size_t size = 44;

    std::array<Byte, size> bytes;

    bool operator==(const ItemSnapshot&) const = default;

    int index() const
    {
        // Little-endian: the bytes 20, 0, 0, 0 read as item 20.
        return (int) ((std::uint32_t) bytes[0] | ((std::uint32_t) bytes[1] << 8) | ((std::uint32_t) bytes[2] << 16) |
                      ((std::uint32_t) bytes[3] << 24));
    }
    void setIndex(int index)
    {
        // Negative indices survive the round trip: -1 is stored as four 0xFF bytes and read back
        // as -1.
        const auto v = (std::uint32_t) index;
        for (int i = 0; i < 4; ++i)
            bytes[(std::size_t) i] = (Byte) (v >> (8 * i));
    }
    Byte* knob() { return bytes.data() + 4; }
    const Byte* knob() const { return bytes.data() + 4; }
    Byte* pad() { return bytes.data() + 25; }
    const Byte* pad() const { return bytes.data() + 25; }
};
static_assert(sizeof(ItemSnapshot) == ItemSnapshot::size);

// The editor's form of one control-mapping slot.
struct ControlMappingRecord
{
    // 16 knob entries of 21 bytes fill 4-339 and 68 track and pad entries of 17 bytes fill
    // 340-1495, which leaves 44 bytes from 1496 for the work area.
    static constexpr std::size_t size = 1540;
    static constexpr std::size_t knobsOffset = 4;
    static constexpr std::size_t padsOffset = 340;
    static constexpr std::size_t workAreaOffset = 1496;

    std::array<Byte, size> bytes;

    bool operator==(const ControlMappingRecord&) const = default;

    Byte* knob(int index) { return bytes.data() + knobsOffset + knobItemSize * (std::size_t) index; }
    const Byte* knob(int index) const { return bytes.data() + knobsOffset + knobItemSize * (std::size_t) index; }
    // Track and pad items, by item index 16-83.
    Byte* pad(int index) { return bytes.data() + padsOffset + padItemSize * (std::size_t) (index - knobItems); }
    const Byte* pad(int index) const
    {
        return bytes.data() + padsOffset + padItemSize * (std::size_t) (index - knobItems);
    }
    Byte* workArea() { return bytes.data() + workAreaOffset; }
};
static_assert(sizeof(ControlMappingRecord) == ControlMappingRecord::size);

// The device's form of one control-mapping slot.
struct ControlDeviceImage
{
    // 16 knob blocks of 30 bytes fill 4-483 and 68 pad blocks of 23 bytes fill 484-2047, so the
    // image is used up to its last byte.
    static constexpr std::size_t size = 2048;
    static constexpr std::size_t knobBlockSize = 30;
    static constexpr std::size_t padBlockSize = 23;

    std::array<Byte, size> bytes;

    bool operator==(const ControlDeviceImage&) const = default;

    Byte* knobBlock(int index) { return bytes.data() + 4 + knobBlockSize * (std::size_t) index; }
    const Byte* knobBlock(int index) const { return bytes.data() + 4 + knobBlockSize * (std::size_t) index; }
    // padBlock(16) is at 484 and padBlock(83) is at 484 + 67 × 23 = 2025.
    Byte* padBlock(int index) { return bytes.data() + 484 + padBlockSize * (std::size_t) (index - knobItems); }
    const Byte* padBlock(int index) const
    {
        return bytes.data() + 484 + padBlockSize * (std::size_t) (index - knobItems);
    }
};
static_assert(sizeof(ControlDeviceImage) == ControlDeviceImage::size);

// (minimum, maximum, value) of one global parameter.
struct GlobalTriple
{
    Byte minimum;
    Byte maximum;
    Byte value;

    bool operator==(const GlobalTriple&) const = default;
};
// The three bytes carry no padding, so a triple occupies exactly three bytes.
static_assert(sizeof(GlobalTriple) == 3);

constexpr int globalParameterCount = 173;
constexpr std::size_t globalImageSize = 512;
using GlobalImage = std::array<Byte, globalImageSize>;
} // namespace data
} // namespace tessary_editor::orlisk
