#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessary_editor::rusvel
{
// Module numbers as the device and the unit headers use them; 7 stands for
// any module where a module selector is expected.
enum ModuleCode : int
{
    modFXModule = 1,
    delFXModule = 2,
    revFXModule = 3,
    oscModule = 4,
    anyModule = 7,
};

static constexpr int oscSlotCount = 16;
static constexpr int modFXSlotCount = 16;
static constexpr int delFXSlotCount = 8;
static constexpr int revFXSlotCount = 8;

static constexpr int unitHeaderSize = 408;
static constexpr int programRecordSize = 504;
static constexpr int programAreaSize = 512;
static constexpr int programElementSize = 664;
static constexpr int programCount = 101; // current program, then library programs 0 to 99
static constexpr int libraryProgramCount = 100;
static constexpr int globalValueBlockSize = 48;
static constexpr int globalRecordSize = 32;
static constexpr int globalValueCount = 15;

// Slot states of a working slot record. The effect modules give 2 and 3 the
// opposite meanings of the oscillator module.
enum SlotState : int
{
    clearPending = 0,
    emptySlot = 1,
    oscOnDevice = 2,
    oscOnDeviceMoved = 3,
    effectOnDeviceMoved = 2,
    effectOnDevice = 3,
    loadPending = 4,
    loaded = 5,
    loadedMoved = 6,
};

// What differs between the four unit modules, one row each.
struct ModuleInfo
{
    int code;
    int slotCount;
    int offset;           // m of the per-module status codes: osc 0, modfx 1, delfx 2, revfx 3
    uint32_t largestImage; // bytes of the unit file
    uint32_t largestLoad;  // bytes from the load base to the end of the last segment
    uint32_t minParams;
    uint32_t maxParams;
    int onDeviceState;
    int onDeviceMovedState;
    const char* entryWord; // library entry names and diagnostics
    const char* slotErrorLine;
    const char* warningSuffix;
};

// Rows in module-code order 1 to 4.
inline constexpr std::array<ModuleInfo, 4> moduleTable{{
    {modFXModule, 16, 1, 16368, 16384, 2, 10, effectOnDevice, effectOnDeviceMoved, "modfx",
     "User modulation fx slot index error: %d\n", "(MOD FX)"},
    {delFXModule, 8, 2, 24560, 24576, 3, 11, effectOnDevice, effectOnDeviceMoved, "delfx",
     "User delay fx slot index error: %d\n", "(DEL FX)"},
    {revFXModule, 8, 3, 24560, 24576, 3, 11, effectOnDevice, effectOnDeviceMoved, "revfx",
     "User reverb fx slot index error: %d\n", "(REV FX)"},
    {oscModule, 16, 0, 49136, 49152, 2, 10, oscOnDevice, oscOnDeviceMoved, "osc",
     "User oscillator slot index error: %d\n", "(OSC)"},
}};

// The row of a module code, or null outside 1 to 4.
inline const ModuleInfo* findModule(int code)
{
    return code >= 1 && code <= 4 ? &moduleTable[std::size_t(code - 1)] : nullptr;
}

// The order in which the library file, the sync scan and the chains walk the modules.
inline constexpr std::array<int, 4> fileModuleOrder{oscModule, modFXModule, delFXModule, revFXModule};

inline bool isInSyncState(int module, int state)
{
    const auto* info = findModule(module);
    return state == emptySlot || state == loaded || (info != nullptr && state == info->onDeviceState);
}

inline bool holdsImageState(int state)
{
    return state == loadPending || state == loaded || state == loadedMoved;
}

inline bool isMovedState(int module, int state)
{
    const auto* info = findModule(module);
    return state == loadedMoved || (info != nullptr && state == info->onDeviceMovedState);
}

inline uint32_t readLE32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void writeLE32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

inline int16_t readLE16s(const uint8_t* p)
{
    return int16_t(uint16_t(p[0] | p[1] << 8));
}
} // namespace tessary_editor::rusvel
