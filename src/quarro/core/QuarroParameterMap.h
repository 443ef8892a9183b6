#pragma once

#include <cstdint>

// Parameter ids of a Quarro program (main id × 256 + sub id), their MIDI
// controller assignments and value ranges, and the table incoming Control
// Change is looked up in.
namespace tessary_editor::quarro
{
static constexpr int mainIdCount = 98;
static constexpr int slotMainStride = 18;
static constexpr uint16_t noControllerCode = 0x3FFF;
static constexpr uint16_t noParameter = 0xFFFF;
static constexpr uint16_t freezeTargetId = 0x5200;

// Flags of a MIDI entry.
namespace midiflag
{
static constexpr uint16_t stepped = 0x01;      // the value counts steps up to the entry's max
static constexpr uint16_t rangeElsewhere = 0x02; // FX type: the SLOT FX choices; min, max, value: the descriptor
static constexpr uint16_t fourteenBit = 0x04;  // a 10-bit value on a 14-bit pair
static constexpr uint16_t notControlChange = 0x08;
static constexpr uint16_t nrpn = 0x10;
} // namespace midiflag

// Kinds of a range record.
namespace rangekind
{
static constexpr uint8_t continuous = 1;
static constexpr uint8_t choice = 3;
static constexpr uint8_t numeric = 4;
static constexpr uint8_t toggle = 6;
static constexpr uint8_t text = 7;
static constexpr uint8_t fxType = 8;
static constexpr uint8_t descriptorRange = 9;
} // namespace rangekind

struct MidiEntry
{
    uint16_t code; // MSB controller × 128 + LSB controller, or NRPN high × 128 + low; 0x3FFF none
    uint16_t max;
    uint16_t flags;
};

struct RangeRecord
{
    int64_t min;
    int64_t max;
    int64_t third;
    int64_t fourth;
    uint8_t kind;
    uint8_t extra[7];
};

// Main id 0-97.
const MidiEntry& getMidiEntry(int mainId);
const RangeRecord& getRangeRecord(int mainId);

// The parameter id incoming Control Change `controller` (0-119) addresses, 0xFFFF for none.
uint16_t getControlChangeParameter(int controller);
} // namespace tessary_editor::quarro
