#pragma once

#include "orlisk/core/Records.h"

#include <array>
#include <cstddef>

// Control-mapping records and device images and the conversions between them.
namespace tessary_editor::orlisk::data
{
// Writes the values of a new record (tag "CTRL", every item and the work
// area's two parts); the work area's index and last two bytes stay.
void initialiseControlMapping(ControlMappingRecord& record);

// Tag and all 84 items from the device image; the work area is not touched.
void controlImageToRecord(const ControlDeviceImage& image, ControlMappingRecord& record);
// The mapped bytes of all 84 blocks; the tag and unmapped bytes keep their content.
void controlRecordToImage(const ControlMappingRecord& record, ControlDeviceImage& image);

struct DefaultControlImage
{
    const Byte* data;
    std::size_t size;
};
// The factory image of each of the sixteen slots (all identical).
const std::array<DefaultControlImage, 16>& defaultControlImages();
ControlDeviceImage defaultControlImage(int slot);

// The byte at (group, field) of an item's bytes; 255 for an address not in its table.
int knobItemField(const Byte* knob, int group, int field);
int padItemField(const Byte* pad, int group, int field);
// Offset of (group, field) within the item's bytes; -1 when not in its table.
int knobFieldOffset(int group, int field);
int padFieldOffset(int group, int field);

// Reads item index of a record through its work area and returns the work
// area's bytes; an index outside 0-83 leaves the work area's parts alone.
ItemSnapshot readItem(ControlMappingRecord& record, int index);
// Writes the part of the snapshot that matches `index` into that item.
void writeItem(ControlMappingRecord& record, int index, const ItemSnapshot& snapshot);
} // namespace tessary_editor::orlisk::data
