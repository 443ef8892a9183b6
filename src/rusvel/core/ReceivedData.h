#pragma once

#include "rusvel/core/UnitHeader.h"

#include <juce_core/juce_core.h>

namespace tessary_editor::rusvel::unit
{
// A unit image the device sent for a slot: checked like a unit for that
// module, then stored (state 5) as one undo step; an empty image stores an
// empty slot. 0, or the read-error code of the failed check (nothing stored).
int applyReceivedUnitData(const int32_t* module, const int32_t* slotIndex, const juce::MemoryBlock& image);

// A slot's header as the device reported it, stored header-only (the module's
// on-device state, or empty for a zero target word) as one undo step.
void applyReceivedSlotStatus(int module, const int32_t* slotIndex, const UnitHeader& header);
} // namespace tessary_editor::rusvel::unit

namespace tessary_editor::rusvel::program
{
// The device's current program (504 bytes, already checked) as the current
// program with state 1, one undo step.
void applyReceivedCurrentProgram(const uint8_t* record);
} // namespace tessary_editor::rusvel::program
