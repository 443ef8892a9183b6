/*
 * Builds the factory device image of a control slot, converts between a device image's block
 * layout and a record's item layout, and reads and writes single items through a record's work
 * area. makeDefaultControlImage is run once by factoryImage, and every entry of
 * defaultControlImages points at that one cached image; defaultControlImage copies it out for a
 * slot. Both conversions go through walkMappedBytes with one table per item kind, so a single
 * table serves both directions. Field addresses come from the group tables, each giving a first
 * offset and a field count.
 */
#include "orlisk/core/ControlMappings.h"

#include <algorithm>
#include <cstring>

namespace tessary_editor::orlisk::data
{
namespace
{
// A new record's item bytes.
constexpr std::array<Byte, knobItemSize> newKnob{0, 0, 0, 0, 0, 0, 127, 0, 0, 127, 0, 0, 127, 0, 0, 127, 0, 127, 0, 0, 128};
constexpr std::array<Byte, padItemSize> newPad{0, 0, 0, 0, 0, 127, 0, 0, 60, 64, 0, 0, 127, 0, 0, 0, 127};

// First field offset of each group, and its number of fields.
struct Group
{
    int offset;
    int fields;
};
// Each group starts where the previous one ends, so the knob groups cover offsets 0-20 without
// gaps and the pad groups below cover offsets 0-16.
constexpr std::array<Group, 7> knobGroups{{{0, 3}, {3, 4}, {7, 3}, {10, 3}, {13, 3}, {16, 2}, {18, 3}}};
constexpr std::array<Group, 5> padGroups{{{0, 3}, {3, 4}, {7, 3}, {10, 3}, {13, 4}}};

// Returns -1 for a group outside the table or a field beyond the group's count. Example: knob
// group 1, field 2 gives 3 + 2 = 5; knob group 1, field 4 gives -1 because that group has 4 fields
// (0-3).
template <std::size_t n> int fieldOffset(const std::array<Group, n>& groups, int group, int field)
{
    if (group < 0 || group >= (int) n)
        return -1;
    const auto& g = groups[(std::size_t) group];
    return field >= 0 && field < g.fields ? g.offset + field : -1;
}

// Factory control numbers of knob positions and track controls.
constexpr std::array<Byte, 4> factoryNumbers{43, 39, 16, 17};

// The fill with 0xFF comes first, so every byte that no block below writes keeps that value.
ControlDeviceImage makeDefaultControlImage()
{
    ControlDeviceImage image;
    image.bytes.fill(0xFF);
    std::memcpy(image.bytes.data(), "CTRL", 4);
    for (int n = 0; n < knobItems; ++n)
    {
        // Control numbers cycle through factoryNumbers by n % 4, so knob 5 gets factoryNumbers[1]
        // and knob 8 gets factoryNumbers[0].
        const std::array<Byte, 21> block{1, 0, 0, 0, factoryNumbers[(std::size_t) (n % 4)], 0, 127, 0, 0, 127, 0,
                                         0, 127, 0, 0, 127, 0, 127, 0, 0, 127};
        std::copy(block.begin(), block.end(), image.knobBlock(n));
    }
    for (int i = knobItems; i < itemCount; ++i)
    {
        // Items below 20 are tracks: track i takes factoryNumbers[i - 16] and note 48 + (i - 16);
        // the remaining items take number 0 and note 48 + (i - 20), so item 21 gets 49.
        const bool track = i < 20;
        const Byte number = track ? factoryNumbers[(std::size_t) (i - 16)] : 0;
        const Byte note = (Byte) (track ? 48 + (i - 16) : 48 + (i - 20));
        // Block bytes 0-9, then 11-17 (byte 10 and 18-22 stay unmapped).
        const std::array<Byte, 10> head{(Byte) (track ? 1 : 2), 0, 0, 1, number, 127, 0, 1, note, 64};
        const std::array<Byte, 7> tail{0, 0, 127, 0, 0, 0, 127};
        auto* block = image.padBlock(i);
        std::copy(head.begin(), head.end(), block);
        // The tail starts at byte 11, so block byte 10 keeps the 0xFF from the fill.
        std::copy(tail.begin(), tail.end(), block + 11);
    }
    return image;
}

// Where each record byte of an item sits in its device block: the three
// common fields in the opposite order, the rest in order (a pad block skips
// byte 10). Both conversions walk these tables, each in its own direction.
struct MappedByte
{
    int record;
    int block;
};

// Record bytes 0, 1 and 2 go to block bytes 2, 1 and 0; every later record byte r goes to block
// byte r below splitAt and to r + 1 from splitAt on. Pad example (splitAt 10): record byte 9 goes
// to block byte 9, record byte 10 to block byte 11, so block byte 10 is never read or written.
template <std::size_t n> constexpr std::array<MappedByte, n> mappedBytes(int splitAt)
{
    std::array<MappedByte, n> pairs{};
    pairs[0] = {0, 2};
    pairs[1] = {1, 1};
    pairs[2] = {2, 0};
    for (int r = 3; r < (int) n; ++r)
        pairs[(std::size_t) r] = {r, r < splitAt ? r : r + 1};
    return pairs;
}

// splitAt 1000 lies beyond every knob record byte, so knob bytes from 3 on keep their own
// positions.
constexpr auto knobMapping = mappedBytes<knobItemSize>(1000);
constexpr auto padMapping = mappedBytes<padItemSize>(10);

// Visits every mapped byte of every item, knobs first. The lambda's parameter constness sets the
// direction: one side is const, the other is written.
template <typename Record, typename Image, typename Copy> void walkMappedBytes(Record& record, Image& image, Copy copy)
{
    for (int n = 0; n < knobItems; ++n)
        for (const auto& pair : knobMapping)
            copy(record.knob(n)[pair.record], image.knobBlock(n)[pair.block]);
    for (int i = knobItems; i < itemCount; ++i)
        for (const auto& pair : padMapping)
            copy(record.pad(i)[pair.record], image.padBlock(i)[pair.block]);
}

// Built on the first call only; C++ makes this static's initialisation happen once even if several
// threads call at the same time.
const ControlDeviceImage& factoryImage()
{
    static const ControlDeviceImage image = makeDefaultControlImage();
    return image;
}
} // namespace

// The work area holds the index in bytes 0-3 (not written here), a knob part from byte 4 and a pad
// part from byte 25, the same layout readItem uses.
void initialiseControlMapping(ControlMappingRecord& record)
{
    std::memcpy(record.bytes.data(), "CTRL", 4);
    for (int n = 0; n < knobItems; ++n)
        std::copy(newKnob.begin(), newKnob.end(), record.knob(n));
    for (int i = knobItems; i < itemCount; ++i)
        std::copy(newPad.begin(), newPad.end(), record.pad(i));
    auto* work = record.workArea();
    std::copy(newKnob.begin(), newKnob.end(), work + 4);
    std::copy(newPad.begin(), newPad.end(), work + 25);
}

// Only the 4-byte tag and the mapped item bytes are copied; unmapped block bytes such as pad byte
// 10 have no place in the record.
void controlImageToRecord(const ControlDeviceImage& image, ControlMappingRecord& record)
{
    std::memcpy(record.bytes.data(), image.bytes.data(), 4);
    walkMappedBytes(record, image, [](Byte& inRecord, const Byte& inImage) { inRecord = inImage; });
}

void controlRecordToImage(const ControlMappingRecord& record, ControlDeviceImage& image)
{
    walkMappedBytes(record, image, [](const Byte& inRecord, Byte& inImage) { inImage = inRecord; });
}

// Every entry points into the one cached factory image, so its pointers stay valid as long as the
// program runs.
const std::array<DefaultControlImage, 16>& defaultControlImages()
{
    static const std::array<DefaultControlImage, 16> table = []
    {
        std::array<DefaultControlImage, 16> entries{};
        for (auto& entry : entries)
            entry = {factoryImage().bytes.data(), ControlDeviceImage::size};
        return entries;
    }();
    return table;
}

ControlDeviceImage defaultControlImage(int slot)
{
    // The slot is clamped to 0-15: slot -3 reads entry 0 and slot 20 reads entry 15.
    const auto& entry = defaultControlImages()[(std::size_t) std::clamp(slot, 0, 15)];
    ControlDeviceImage image;
    // std::min keeps a table entry larger than an image from writing past the image's bytes.
    std::memcpy(image.bytes.data(), entry.data, std::min(entry.size, ControlDeviceImage::size));
    return image;
}

int knobFieldOffset(int group, int field)
{
    return fieldOffset(knobGroups, group, field);
}

int padFieldOffset(int group, int field)
{
    return fieldOffset(padGroups, group, field);
}

// Returns 255 instead of reading when the address is outside the table, e.g. knob group 7 or group
// 5, field 2.
int knobItemField(const Byte* knob, int group, int field)
{
    const int offset = knobFieldOffset(group, field);
    return offset < 0 ? 255 : knob[offset];
}

int padItemField(const Byte* pad, int group, int field)
{
    const int offset = padFieldOffset(group, field);
    return offset < 0 ? 255 : pad[offset];
}

// Puts the index into work-area bytes 0-3 through an ItemSnapshot, copies the item into its kind's
// part, then returns the whole work area. The other kind's part keeps whatever an earlier read or
// initialiseControlMapping left there, so a snapshot carries both parts. The record is changed by
// this read.
ItemSnapshot readItem(ControlMappingRecord& record, int index)
{
    auto* work = record.workArea();
    ItemSnapshot index4;
    index4.setIndex(index);
    std::memcpy(work, index4.bytes.data(), 4);
    if (isKnobItem(index))
        std::memcpy(work + 4, record.knob(index), knobItemSize);
    else if (isPadItem(index))
        std::memcpy(work + 25, record.pad(index), padItemSize);
    ItemSnapshot snapshot;
    std::memcpy(snapshot.bytes.data(), work, ItemSnapshot::size);
    return snapshot;
}

// Uses only the snapshot part that matches the index's kind; an index that is neither knob nor pad
// writes nothing.
void writeItem(ControlMappingRecord& record, int index, const ItemSnapshot& snapshot)
{
    if (isKnobItem(index))
        std::memcpy(record.knob(index), snapshot.knob(), knobItemSize);
    else if (isPadItem(index))
        std::memcpy(record.pad(index), snapshot.pad(), padItemSize);
}
} // namespace tessary_editor::orlisk::data
