/*
 * Builds the default program image once and applies it to program records, and accepts an image
 * only when its start and end markers and its format version match. A record's body is the image
 * followed by trailing bytes that are kept at zero.
 */
#include "quarro/core/Quarro_ProgramData.h"

#include <algorithm>

namespace tessary_editor::quarro::data
{
namespace
{
Quarro_ProgramImage makeDefaultImage()
{
    Quarro_ProgramImage bytes{};
    std::memcpy(bytes.data() + image::magic, "PROG", 4);
    put32(bytes.data() + image::version, 0x00010000);
    std::memcpy(bytes.data() + image::name, "---", 3);
    put16(bytes.data() + image::routing, 0);
    bytes[30] = 0xFF;

    // (value, min, max, curve, options) of the eight parameters.
    static constexpr int16_t parameters[parameterCount][5] = {
        {0, 0, 1023, 0, 0}, {0, 0, 800, 0, 0}, {512, 0, 1023, 0, 0}, {1, 0, 3, 0, 0},
        {0, 0, 1023, 0, 0}, {4, 0, 5, 0, 0},   {0, 0, 1, 0, 0},      {1023, 0, 1023, 0, 0},
    };
    for (int s = 0; s < fxSlotCount; ++s)
    {
        uint8_t* p = fxSlot(bytes.data(), s);
        put32(p + slot::developerId, builtInDeveloperId);
        put32(p + slot::unitId, 0);
        put32(p + slot::version, 0xFFFFFFFF);
        std::memcpy(p + slot::unitName, "LPF", 3);
        // Only slot 0 starts with its FX switched on; every slot otherwise gets the same LPF unit,
        // gains, assign masks and parameter table.
        p[slot::flags] = s == 0 ? slot::fxOn : 0;
        put16(p + slot::outGain, 512);
        put16(p + slot::depthAssignMask, 0x0080);
        put16(p + slot::xAssignMask, 0x0001);
        put16(p + slot::yAssignMask, 0x0002);
        put16(p + slot::depth, 1023);
        p[50] = 0xFF;
        for (int n = 0; n < parameterCount; ++n)
        {
            uint8_t* entry = parameterEntry(p, n);
            put16(entry + param::value, uint16_t(parameters[n][0]));
            put16(entry + param::min, uint16_t(parameters[n][1]));
            put16(entry + param::max, uint16_t(parameters[n][2]));
            entry[param::curve] = uint8_t(parameters[n][3]);
            entry[param::options] = uint8_t(parameters[n][4]);
        }
    }
    put32(bytes.data() + image::endFiller, 0xFFFFFFFF);
    std::memcpy(bytes.data() + image::endMagic, "PRED", 4);
    return bytes;
}
} // namespace

const Quarro_ProgramImage& getDefaultProgramImage()
{
    // Built on the first call. C++ initialises the static exactly once, so every later call
    // returns the same bytes.
    static const Quarro_ProgramImage image = makeDefaultImage();
    return image;
}

bool isValidProgramImage(const uint8_t* imageBytes)
{
    // The mask keeps only bits 8 to 14 and 16 to 22 of the version word, so 0x000100FF passes
    // while 0x00010100 fails.
    return std::memcmp(imageBytes + image::magic, "PROG", 4) == 0 &&
           std::memcmp(imageBytes + image::endMagic, "PRED", 4) == 0 &&
           (get32(imageBytes + image::version) & 0x007F7F00) == 0x00010000;
}

Quarro_ProgramData::Quarro_ProgramData()
{
    reset();
}

void Quarro_ProgramData::reset()
{
    // The constructor runs reset too, so a new record and a reset one match: state notOnDevice,
    // every slot built-in, and the default image.
    state = notOnDevice;
    fxStatus.fill(builtIn);
    setImage(getDefaultProgramImage().data());
}

void Quarro_ProgramData::setImage(const uint8_t* imageBytes)
{
    std::copy(imageBytes, imageBytes + programImageSize, body.begin());
    // Zeroing the tail keeps bytes from an earlier image from surviving past the new one.
    std::fill(body.begin() + programImageSize, body.end(), 0);
}
} // namespace tessary_editor::quarro::data
