#pragma once

#include "rusvel/core/UnitHeader.h"

#include <juce_core/juce_core.h>

#include <array>

namespace tessary_editor::rusvel::data
{
// One unit slot record: the unit image (empty when none is held), its header,
// the device slot the content comes from (-1 for none) and the slot state.
struct UserUnitSlotRecord
{
    juce::MemoryBlock image;
    UnitHeader header;
    int32_t slotIndex = -1;
    int32_t slotState = clearPending;

    UserUnitSlotRecord() = default;
    // Device content: image -> slot, state 5; no image -> -1, state 1. Local
    // content: image with a target word -> -1, state 4; otherwise -1, state 0.
    UserUnitSlotRecord(int32_t slot, const juce::MemoryBlock& unitImage, const UnitHeader& unitHeader,
                       bool fromDevice);
    virtual ~UserUnitSlotRecord() = default;
    UserUnitSlotRecord(const UserUnitSlotRecord&) = default;
    UserUnitSlotRecord& operator=(const UserUnitSlotRecord&) = default;

    bool operator==(const UserUnitSlotRecord& other) const
    {
        return image == other.image && header == other.header && slotIndex == other.slotIndex &&
               slotState == other.slotState;
    }
};

// The four modules' records share their fields; the classes keep them apart.
struct Rusvel_UserOscData : UserUnitSlotRecord
{
    using UserUnitSlotRecord::UserUnitSlotRecord;
};
struct Rusvel_UserModFXData : UserUnitSlotRecord
{
    using UserUnitSlotRecord::UserUnitSlotRecord;
};
struct Rusvel_UserDelFXData : UserUnitSlotRecord
{
    using UserUnitSlotRecord::UserUnitSlotRecord;
};
struct Rusvel_UserRevFXData : UserUnitSlotRecord
{
    using UserUnitSlotRecord::UserUnitSlotRecord;
};

// One bank of slot records: 16 oscillator, 16 modulation, 8 delay and 8
// reverb slots, each array followed by a spare record.
struct UnitBank
{
    std::array<Rusvel_UserOscData, oscSlotCount + 1> osc;
    std::array<Rusvel_UserModFXData, modFXSlotCount + 1> modFX;
    std::array<Rusvel_UserDelFXData, delFXSlotCount + 1> delFX;
    std::array<Rusvel_UserRevFXData, revFXSlotCount + 1> revFX;

    // The record of a module's slot; out-of-range slots (compared unsigned)
    // print the module's index-error line and give the spare record. A module
    // code outside 1 to 4 gives null.
    UserUnitSlotRecord* slot(int module, int32_t index);
    const UserUnitSlotRecord* slot(int module, int32_t index) const;

    // Every record of every module, spares included, set to `record`.
    void fill(const UserUnitSlotRecord& record);

    bool operator==(const UnitBank& other) const = default;
};

// The working slots the pages edit and the sender sends, and the slots as
// last received from the device.
struct UserUnitSet
{
    UnitBank working;
    UnitBank received;

    // Every working record empty with state `state` (spares included); the
    // received bank is left alone.
    void clearWorkingSlots(int state = clearPending);
    // Copies a module's device slots (not the spare) from the working into the received bank.
    void copyModuleToReceived(int module);
};
} // namespace tessary_editor::rusvel::data
