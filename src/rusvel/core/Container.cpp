/*
 * Holds the editor's document (current and library programs, user-unit slots and global values)
 * and the singleton Container that owns it. Global settings live in a block of byte triples
 * (minimum, maximum, value) that valueOffset indexes. setGlobalValue and globalRecordToValues both
 * clamp into a triple's bounds, and globalValuesToRecord copies the values back into record bytes
 * 4 upward. Resets and sync-status updates pass the working unit slots to every program.
 */
#include "rusvel/core/Container.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace tessary_editor::rusvel::data
{
// 48 bytes: the unused first triple, then one minimum, maximum and value triple per global value,
// laid out in valueOffset order.
const std::array<uint8_t, globalValueBlockSize> defaultGlobalValues{
    0, 1, 1, // not read by any page
    0, 7, 3, 0, 1, 1, 0, 1, 0, 0, 15, 6, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1,
    0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 15, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1,
};

Document::Document()
{
    globalValues = defaultGlobalValues;
    // A fresh document asks nothing of the device's slots.
    unitSlots.clearWorkingSlots(emptySlot);
}

Rusvel_ProgramData& Document::libraryProgram(int slot)
{
    if (slot < 0 || slot >= libraryProgramCount)
    {
        std::printf("Program slot index error: %d\n", slot);
        slot = 0;
    }
    // Element 0 is the current program, so library slot n lives at element n + 1. An out-of-range
    // slot falls back to library slot 0 instead of failing.
    return programs[size_t(slot + 1)];
}

void Document::resetToDefaults()
{
    // Empty rather than "clear pending": a new document must not wipe the
    // device's slots at the next send.
    unitSlots.clearWorkingSlots(emptySlot);
    // Element 0 is skipped here and rebuilt below as the default current program.
    for (size_t i = 1; i < programs.size(); ++i)
    {
        programs[i].state = 0;
        programs[i].record.fill(0);
        programs[i].updateUnitSyncStatus(unitSlots.working);
    }
    programs[0].makeDefaultCurrentProgram();
    programs[0].updateUnitSyncStatus(unitSlots.working);
    globalValues = defaultGlobalValues;
}

void Document::updateAllProgramSyncStatus()
{
    programs[0].updateUnitSyncStatus(unitSlots.working);
    // Each library program is checked against the element before it, so library program 0 is
    // compared with the current program.
    for (size_t i = 1; i < programs.size(); ++i)
        programs[i].updateUnitSyncStatus(unitSlots.working, programs[i - 1]);
}

int Document::valueOffset(int valueIndex)
{
    // Worked numbers: index 0 gives triple 1 and offset 5; index 2 gives triple 4 and offset 14;
    // index 3 gives triple 3 and offset 11; index 14 gives triple 15 and offset 47, the last byte
    // of the block.
    const int triple = valueIndex == 2 ? 4 : valueIndex == 3 ? 3 : valueIndex + 1;
    return triple * 3 + 2;
}

void Document::setGlobalValue(int valueIndex, int value)
{
    if (valueIndex < 0 || valueIndex >= globalValueCount)
        return;
    const int offset = valueOffset(valueIndex);
    // The bounds are the two bytes just ahead of the value in its triple.
    const uint8_t minimum = globalValues[size_t(offset - 2)];
    const uint8_t maximum = globalValues[size_t(offset - 1)];
    // Only the low byte counts before clamping: 300 becomes 44, and -1 becomes 255, which then
    // clamps down to the maximum.
    auto byte = uint8_t(value & 0xFF);
    if (byte < minimum)
        byte = minimum;
    else if (byte > maximum)
        byte = maximum;
    globalValues[size_t(offset)] = byte;
}

bool Document::isGlobalRecordValid() const
{
    // Tags are checked at record bytes 0 and 28.
    return std::memcmp(globalRecord.data(), "GLOB", 4) == 0 && std::memcmp(globalRecord.data() + 28, "GLED", 4) == 0;
}

void globalRecordToValues(const uint8_t* record, uint8_t* values)
{
    for (int i = 0; i < globalValueCount; ++i)
    {
        const int offset = Document::valueOffset(i);
        auto byte = record[4 + i];
        // The bounds are read from the destination block itself, so it must already hold each
        // triple's minimum and maximum.
        if (byte < values[offset - 2])
            byte = values[offset - 2];
        else if (byte > values[offset - 1])
            byte = values[offset - 1];
        values[offset] = byte;
    }
}

void globalValuesToRecord(const uint8_t* values, uint8_t* record)
{
    for (int i = 0; i < globalValueCount; ++i)
        record[4 + i] = values[Document::valueOffset(i)];
}

Container::~Container()
{
    LockedInstance<Container>::forget(this);
}

Container* Container::getInstance()
{
    return LockedInstance<Container>::get();
}

Rusvel_UserOscData& Container::workingOscSlot(const int32_t& index)
{
    // The slot is looked up in the working bank and cast to the module's derived slot type.
    return static_cast<Rusvel_UserOscData&>(*document.unitSlots.working.slot(oscModule, index));
}

Rusvel_UserModFXData& Container::workingModFXSlot(const int32_t& index)
{
    return static_cast<Rusvel_UserModFXData&>(*document.unitSlots.working.slot(modFXModule, index));
}

Rusvel_UserDelFXData& Container::workingDelFXSlot(const int32_t& index)
{
    return static_cast<Rusvel_UserDelFXData&>(*document.unitSlots.working.slot(delFXModule, index));
}

Rusvel_UserRevFXData& Container::workingRevFXSlot(const int32_t& index)
{
    return static_cast<Rusvel_UserRevFXData&>(*document.unitSlots.working.slot(revFXModule, index));
}

void resetToDefaults()
{
    // Does nothing when no Container can be had.
    if (auto* container = Container::getInstance())
        container->document.resetToDefaults();
}
} // namespace tessary_editor::rusvel::data
