#pragma once

#include "quarro/core/QuarroLayout.h"

#include <juce_core/juce_core.h>

namespace tessary_editor::quarro::data
{
// One user generic-FX slot: the unit's ELF image (when held here), a copy of
// its unit header, the device slot it sits in and where it stands against
// the device.
class Quarro_UserGenericFXData
{
public:
    // Sync states.
    static constexpr int32_t clearPending = 0; // no unit; the device slot is to be cleared
    static constexpr int32_t empty = 1;        // no unit, in step with the device
    static constexpr int32_t onDevice = 2;     // on the device, known by its header only
    static constexpr int32_t movePending = 3;  // as 2, to move to this record's place
    static constexpr int32_t loadPending = 4;  // held here, to be loaded into the device
    static constexpr int32_t loaded = 5;       // held here and on the device
    static constexpr int32_t loadedMovePending = 6;

    // The reset record: no data, header 0, slot -1, state 0.
    Quarro_UserGenericFXData() = default;

    // A record for a unit read from a file or received: state 4 (load pending)
    // with slot -1; with alreadyInDeviceSlot, state 5 in `slotNumber`, or 1
    // when the data is empty; without it, state 0 when the data is empty or
    // the header's target word is 0. header may be null (all zero then).
    Quarro_UserGenericFXData(int slotNumber, const juce::MemoryBlock& data, const uint8_t* headerBytes,
                             bool alreadyInDeviceSlot);

    virtual ~Quarro_UserGenericFXData() = default;
    Quarro_UserGenericFXData(const Quarro_UserGenericFXData&) = default;
    Quarro_UserGenericFXData& operator=(const Quarro_UserGenericFXData&) = default;

    // The record an emptied slot takes: like the reset record but in state 1,
    // so that writing it to the device sends nothing.
    static Quarro_UserGenericFXData makeEmpty();

    bool holdsLocalData() const { return syncState >= loadPending && syncState <= loadedMovePending; }

    juce::MemoryBlock unitData;
    UnitHeader header{};
    int32_t slot = -1;
    int32_t syncState = clearPending;
};
} // namespace tessary_editor::quarro::data

namespace tessary_editor::quarro_data
{
// A unit image as the unit reader parsed it: the whole file, the first 312
// bytes of its unit header as loaded, and the bytes it occupies once loaded.
class Quarro_UserUnitData
{
public:
    Quarro_UserUnitData() = default;
    virtual ~Quarro_UserUnitData() = default;
    Quarro_UserUnitData(const Quarro_UserUnitData&) = default;
    Quarro_UserUnitData& operator=(const Quarro_UserUnitData&) = default;

    juce::MemoryBlock unitData;
    juce::String message{"Uninitialized data."};
    std::array<uint8_t, quarro::loadedHeaderSize> loadedHeader{};
    uint64_t loadSize = 0;
};
} // namespace tessary_editor::quarro_data
