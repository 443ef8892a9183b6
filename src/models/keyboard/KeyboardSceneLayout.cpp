/*
 * Resolves a (group, element, parameter) address to a row of the model spec's tables, then reads
 * or writes that row's bits in a scene image. lookUp rejects unknown groups and parameters, and
 * also bad elements in relative groups. Relative rows get the group base and stride added.
 * readValue and writeValue apply shift, mask and offset, and leave the image alone when the row's
 * byte lies outside it.
 */
#include "models/keyboard/KeyboardSceneLayout.h"

namespace
{
const KeyboardParameterGroup* findGroup(const KeyboardModelSpec& spec, int group)
{
    // Taken as unsigned, so a negative group is outside the table too.
    if (static_cast<unsigned>(group) >= static_cast<unsigned>(spec.groupCount))
        return nullptr;
    return &spec.groups[group];
}

bool insideImage(const KeyboardParameterRow& row, const std::uint8_t* image, int imageSize)
{
    return image != nullptr && row.byteOffset >= 0 && row.byteOffset < imageSize;
}
} // namespace

bool KeyboardSceneLayout::lookUp(const KeyboardModelSpec& spec, int group, int element, int parameter,
                                 KeyboardParameterRow& out)
{
    const auto* g = findGroup(spec, group);
    if (g == nullptr)
        return false;
    if (parameter < 0 || parameter >= g->rowCount)
        return false;
    // Non-relative groups accept any element, since their offsets are already absolute.
    if (g->relative && (element < 0 || element >= g->elementCount))
        return false;

    out = g->rows[parameter];
    if (g->relative)
        out.byteOffset += g->baseOffset + g->elementStride * element;
    return true;
}

int KeyboardSceneLayout::getGroupCount(const KeyboardModelSpec& spec)
{
    return spec.groupCount;
}

int KeyboardSceneLayout::getElementCount(const KeyboardModelSpec& spec, int group)
{
    const auto* g = findGroup(spec, group);
    return g != nullptr ? g->elementCount : 0;
}

int KeyboardSceneLayout::getParameterCount(const KeyboardModelSpec& spec, int group)
{
    const auto* g = findGroup(spec, group);
    return g != nullptr ? g->rowCount : 0;
}

int KeyboardSceneLayout::readValue(const KeyboardParameterRow& row, const std::uint8_t* image, int imageSize)
{
    if (!insideImage(row, image, imageSize))
        return 0;
    const int stored = image[row.byteOffset];
    // A stored 76 with shift 0, mask 255 and offset 64 reads as 12.
    return ((stored >> row.bitShift) & row.bitMask) - row.valueOffset;
}

void KeyboardSceneLayout::writeValue(const KeyboardParameterRow& row, std::uint8_t* image, int imageSize,
                                     int value)
{
    if (!insideImage(row, image, imageSize))
        return;
    // There is no range check: value -1 with offset 0 and mask 255 stores 255.
    const int field = ((value + row.valueOffset) & row.bitMask) << row.bitShift;
    // Only the row's own bits are cleared, so other fields sharing the byte survive.
    const int kept = image[row.byteOffset] & ~(row.bitMask << row.bitShift);
    image[row.byteOffset] = static_cast<std::uint8_t>((field | kept) & 0xFF);
}
