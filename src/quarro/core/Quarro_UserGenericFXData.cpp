/*
 * Builds user generic-FX slot records and picks each record's sync state from where its unit data
 * came from and what that data holds.
 */
#include "quarro/core/Quarro_UserGenericFXData.h"

namespace tessary_editor::quarro::data
{
Quarro_UserGenericFXData::Quarro_UserGenericFXData(int slotNumber, const juce::MemoryBlock& data,
                                                   const uint8_t* headerBytes, bool alreadyInDeviceSlot)
    : unitData(data)
{
    if (headerBytes != nullptr)
        std::memcpy(header.data(), headerBytes, unitHeaderSize);
    slot = -1;
    syncState = loadPending;
    // In a device slot the record is loaded in slotNumber only when it has data. Elsewhere, empty
    // data or a zero target word marks a slot to clear, and anything else stays load pending with
    // no slot.
    if (alreadyInDeviceSlot)
    {
        syncState = empty;
        if (!unitData.isEmpty())
        {
            slot = slotNumber;
            syncState = loaded;
        }
    }
    else if (unitData.isEmpty() || get32(header.data() + header::target) == 0)
    {
        syncState = clearPending;
    }
}

Quarro_UserGenericFXData Quarro_UserGenericFXData::makeEmpty()
{
    Quarro_UserGenericFXData record;
    record.syncState = empty;
    return record;
}
} // namespace tessary_editor::quarro::data
