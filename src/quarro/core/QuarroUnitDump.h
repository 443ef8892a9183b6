#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace tessary_editor::quarro::midi_communication
{
// How a received block of a unit data dump (4A) leaves the slot's stream.
enum class UnitBlockOutcome
{
    emptySlot, // count field 0: the slot holds no unit
    needMore,  // the stream is shorter than announced: more blocks follow
    complete,  // the whole unit is in `stream`
    failed,    // `failure` holds the step's result code (23, 25 or 7)
};

// Takes one block into a slot's unit stream: the first block announces the
// length (bounded by the largest unit the device takes) in an 8-byte prefix;
// a stream that reaches that length before its last block, or passes it, is
// refused. Bytes are checked before they are read; nothing here allocates
// more than the block carries.
UnitBlockOutcome collectUnitBlock(const uint8_t* message, int length, uint64_t& expectedLength,
                                  juce::MemoryBlock& stream, int& slot, int& failure);
} // namespace tessary_editor::quarro::midi_communication
