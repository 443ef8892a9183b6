/*
 * Builds unit slot records and reaches into the two banks of slot records that UserUnitSet keeps,
 * one being edited and one as received. Each module's array ends with a spare record that
 * out-of-range lookups fall back to, so slot() never indexes past an array for a known module.
 */
#include "rusvel/core/UserUnitSlots.h"

#include <cstdio>

namespace tessary_editor::rusvel::data
{
UserUnitSlotRecord::UserUnitSlotRecord(int32_t slot, const juce::MemoryBlock& unitImage,
                                       const UnitHeader& unitHeader, bool fromDevice)
    : image(unitImage), header(unitHeader)
{
    // Example: a device record with an image for slot 3 gets index 3 and the loaded state; one
    // without an image gets -1 and the empty state.
    if (fromDevice)
    {
        slotIndex = image.isEmpty() ? -1 : slot;
        slotState = image.isEmpty() ? emptySlot : loaded;
    }
    else
    {
        slotIndex = -1;
        slotState = !image.isEmpty() && header.targetWord() != 0 ? loadPending : clearPending;
    }
}

namespace
{
template <typename Array> UserUnitSlotRecord* pick(Array& records, int32_t index, const char* errorLine)
{
    // The last element is the spare, so count is the number of real slots, and it is also the
    // spare's index.
    const auto count = uint32_t(records.size() - 1);
    // The unsigned compare also sends negative indices to the spare: -1 becomes 0xFFFFFFFF, which
    // is at or past 16.
    if (uint32_t(index) >= count)
    {
        std::printf(errorLine, index);
        return &records[count];
    }
    return &records[size_t(index)];
}
} // namespace

UserUnitSlotRecord* UnitBank::slot(int module, int32_t index)
{
    const auto* info = findModule(module);
    if (info == nullptr)
        return nullptr;
    switch (module)
    {
        case oscModule: return pick(osc, index, info->slotErrorLine);
        case modFXModule: return pick(modFX, index, info->slotErrorLine);
        case delFXModule: return pick(delFX, index, info->slotErrorLine);
        default: return pick(revFX, index, info->slotErrorLine);
    }
}

const UserUnitSlotRecord* UnitBank::slot(int module, int32_t index) const
{
    // Shares the non-const lookup; the result is handed back as const.
    return const_cast<UnitBank*>(this)->slot(module, index);
}

void UnitBank::fill(const UserUnitSlotRecord& record)
{
    // The cast assigns through the base, so only the shared record fields are copied into each
    // derived element.
    for (auto& r : osc)
        static_cast<UserUnitSlotRecord&>(r) = record;
    for (auto& r : modFX)
        static_cast<UserUnitSlotRecord&>(r) = record;
    for (auto& r : delFX)
        static_cast<UserUnitSlotRecord&>(r) = record;
    for (auto& r : revFX)
        static_cast<UserUnitSlotRecord&>(r) = record;
}

void UserUnitSet::clearWorkingSlots(int state)
{
    UserUnitSlotRecord empty;
    empty.slotState = state;
    working.fill(empty);
}

void UserUnitSet::copyModuleToReceived(int module)
{
    const auto* info = findModule(module);
    if (info == nullptr)
        return;
    // Stops at slotCount, so the spare record is not copied.
    for (int s = 0; s < info->slotCount; ++s)
        *received.slot(module, s) = *working.slot(module, s);
}
} // namespace tessary_editor::rusvel::data
