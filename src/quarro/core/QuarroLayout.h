#pragma once

#include <array>
#include <cstdint>
#include <cstring>

// Sizes and byte offsets of the Quarro's data as it travels in dumps, files
// and libraries (all little-endian), and the small readers and writers of
// those bytes. Everything that touches a program body or a unit header goes
// through these, so the offsets are written once.
namespace tessary_editor::quarro
{
static constexpr int programCount = 200;
static constexpr int noCurrentProgram = 200;
static constexpr int userSlotCount = 50;
static constexpr int userRecordCount = 51; // the slots and one spare
static constexpr int spareUserRecord = 50;
static constexpr int builtInTypeCount = 35;
static constexpr uint32_t silentUnitId = 240;
static constexpr uint32_t builtInDeveloperId = 0xFFFFFFFF;

static constexpr int programImageSize = 504;
static constexpr int programBodySize = 512;
static constexpr int fxSlotCount = 4;
static constexpr int fxSlotSize = 116;
static constexpr int unitIdentitySize = 32;
static constexpr int parameterCount = 8;
static constexpr int parameterEntrySize = 8;

static constexpr int unitHeaderSize = 376;
static constexpr int loadedHeaderSize = 312; // the header up to the eighth parameter descriptor
static constexpr int globalTripleCount = 182;
static constexpr int globalValueBlockSize = 546;
static constexpr int globalSettingCount = 12;
static constexpr int rawGlobalBlockSize = 32;
static constexpr int midiChannelSetting = 9;
static constexpr int nrpnMessagesSetting = 7;

// The largest unit image the device takes, and the most it may occupy once loaded.
static constexpr uint64_t maxUnitPayloadSize = 0x7FF0;
static constexpr uint64_t maxUnitLoadSize = 0x8000;

using ProgramBody = std::array<uint8_t, programBodySize>;
using Quarro_ProgramImage = std::array<uint8_t, programImageSize>;
using UnitHeader = std::array<uint8_t, unitHeaderSize>;
using GlobalValueBlock = std::array<uint8_t, globalValueBlockSize>;
using RawGlobalBlock = std::array<uint8_t, rawGlobalBlockSize>;

// Program image.
namespace image
{
static constexpr int magic = 0;
static constexpr int version = 4;
static constexpr int name = 12;
static constexpr int nameSize = 16;
static constexpr int routing = 28;
static constexpr int firstSlot = 32;
static constexpr int endFiller = 496;
static constexpr int endMagic = 500;
} // namespace image

// One FX slot, from the slot's first byte.
namespace slot
{
static constexpr int developerId = 0;
static constexpr int unitId = 4;
static constexpr int version = 8;
static constexpr int unitName = 12;
static constexpr int unitNameSize = 16;
static constexpr int reserved = 28;
static constexpr int flags = 32;
static constexpr int inSelect = 33;
static constexpr int releaseTime = 34;
static constexpr int outGain = 36;
static constexpr int depthAssignMask = 38;
static constexpr int xAssignMask = 40;
static constexpr int yAssignMask = 42;
static constexpr int depth = 44;
static constexpr int padX = 46;
static constexpr int padY = 48;
static constexpr int params = 52;

static constexpr uint8_t fxOn = 0x01;
static constexpr uint8_t xyFreeze = 0x02;
static constexpr uint8_t depthFreeze = 0x04;
static constexpr uint8_t releaseMode = 0x08;
} // namespace slot

// One parameter entry, from the entry's first byte.
namespace param
{
static constexpr int value = 0;
static constexpr int min = 2;
static constexpr int max = 4;
static constexpr int curve = 6;
static constexpr int options = 7;
static constexpr uint8_t polarity = 0x01;
} // namespace param

// Unit header.
namespace header
{
static constexpr int size = 0;
static constexpr int target = 4;
static constexpr int api = 8;
static constexpr int developerId = 12;
static constexpr int unitId = 16;
static constexpr int version = 20;
static constexpr int name = 24;
static constexpr int nameSize = 20;
static constexpr int identity = 12; // developer id, unit id, version and name: 32 bytes
static constexpr int parameterCount = 52;
static constexpr int descriptors = 56;
static constexpr int descriptorSize = 32;
static constexpr int defaults = 312;
} // namespace header

// Parameter descriptor, from the descriptor's first byte.
namespace descriptor
{
static constexpr int min = 0;
static constexpr int max = 2;
static constexpr int center = 4;
static constexpr int init = 6;
static constexpr int type = 8;
static constexpr int format = 9;
static constexpr int name = 10;
static constexpr int nameSize = 22;
} // namespace descriptor

inline uint16_t get16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

inline int16_t get16s(const uint8_t* p)
{
    return int16_t(get16(p));
}

inline uint32_t get32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void put16(uint8_t* p, uint32_t value)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}

inline void put32(uint8_t* p, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(value >> (8 * i));
}

inline uint8_t* fxSlot(uint8_t* body, int s)
{
    return body + image::firstSlot + fxSlotSize * s;
}

inline const uint8_t* fxSlot(const uint8_t* body, int s)
{
    return body + image::firstSlot + fxSlotSize * s;
}

inline uint8_t* parameterEntry(uint8_t* slotBytes, int n)
{
    return slotBytes + slot::params + parameterEntrySize * n;
}

inline const uint8_t* parameterEntry(const uint8_t* slotBytes, int n)
{
    return slotBytes + slot::params + parameterEntrySize * n;
}

inline const uint8_t* headerDescriptor(const uint8_t* headerBytes, int n)
{
    return headerBytes + header::descriptors + header::descriptorSize * n;
}

// The unit names of a slot (16 bytes) and of a unit header (20 bytes) name
// the same unit when they agree as far as the slot's field reaches; a name of
// 16 to 19 characters is stored in a slot without its terminator.
inline bool sameSlotName(const uint8_t* nameA, const uint8_t* nameB)
{
    return std::strncmp(reinterpret_cast<const char*>(nameA), reinterpret_cast<const char*>(nameB),
                        slot::unitNameSize) == 0;
}
} // namespace tessary_editor::quarro
