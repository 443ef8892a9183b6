/*
 * Describes where each Pelvoy scene and global parameter sits in its data block as constexpr
 * tables. Each row gives a parameter id, a byte counted from its group's base, a shift and mask, a
 * range, an offset, a kind and the name of its value list. Rows are gathered into groups that
 * carry a base, a stride between repeated elements and an element count. The two table classes
 * hand these groups to StaticParameterTable, which does the lookups. The scene table redirects one
 * lookup, and the global table replaces the per-group parameter counts with a fixed array.
 */
#include "models/pelvoy/PelvoyParameterTables.h"

#include "models/pelvoy/PelvoyModelSpec.h"

namespace
{
using R = ParameterRow;
// Short names for the row kinds, so each table row fits on one line.
constexpr int number = R::kindNumber;
constexpr int character = R::kindCharacter;
constexpr int choice = R::kindChoice;

// clang-format off
//  id  byte shift mask min  max  offset kind       list
constexpr ParameterRow commonRows[] = {
    { 0,  0, 0, 255, 0, 127, 0, character, "Ascii" }, { 1,  1, 0, 255, 0, 127, 0, character, "Ascii" },
    { 2,  2, 0, 255, 0, 127, 0, character, "Ascii" }, { 3,  3, 0, 255, 0, 127, 0, character, "Ascii" },
    { 4,  4, 0, 255, 0, 127, 0, character, "Ascii" }, { 5,  5, 0, 255, 0, 127, 0, character, "Ascii" },
    { 6,  6, 0, 255, 0, 127, 0, character, "Ascii" }, { 7,  7, 0, 255, 0, 127, 0, character, "Ascii" },
    { 8,  8, 0, 255, 0, 127, 0, character, "Ascii" }, { 9,  9, 0, 255, 0, 127, 0, character, "Ascii" },
    {10, 10, 0, 255, 0, 127, 0, number, "Value" },    {11, 11, 0, 255, 0, 127, 0, number, "Value" },
    {12, 12, 0, 255, 0, 127, 0, number, "Value" },    {13, 13, 0, 255, 0, 127, 0, number, "Value" },
    {14, 14, 0, 255, 0, 127, 0, number, "Value" },    {15, 15, 0, 255, 0, 127, 0, number, "Value" },
    {16, 16, 0, 255, 0, 127, 0, number, "Value" },    {17, 17, 0, 255, 0, 127, 0, number, "Value" },
    {18, 18, 0, 255, 0,  16, 0, choice, "ArpParam" }, {19, 19, 0, 255, 0,  16, 0, choice, "ArpParam" },
    {20, 20, 0, 255, 0,  16, 0, choice, "ArpParam" }, {21, 21, 0, 255, 0,  16, 0, choice, "ArpParam" },
    {22, 22, 0, 255, 0,  16, 0, choice, "ArpParam" }, {23, 23, 0, 255, 0,  16, 0, choice, "ArpParam" },
    {24, 24, 0, 255, 0,  16, 0, choice, "ArpParam" }, {25, 25, 0, 255, 0,  16, 0, choice, "ArpParam" },
    {26, 26, 0, 255, 0, 127, 0, number, "Value" },    {27, 27, 0, 255, 0, 127, 0, number, "Value" },
    {28, 28, 0, 255, 0, 127, 0, number, "Value" },
};
// Both MIDI-CI switches are on/off choices, kept at bytes 0 and 1 of a two-byte block that starts
// at base 29.
constexpr ParameterRow midiCiRows[] = {
    {29, 0, 0, 255, 0, 1, 0, choice, "OnOff" },
    {30, 1, 0, 255, 0, 1, 0, choice, "OnOff" },
};
// Sixteen rows for a sixteen-byte group at base 31. The row order matches the arpeggiator page's
// parameter numbers 0 to 15. Rows 42, 43, 44 and 46 start at 1, not 0.
constexpr ParameterRow arpRows[] = {
    {31,  0, 0, 255, 0,   6, 0, choice, "ArpMode" },
    {32,  1, 0, 255, 0,   3, 0, number, "Value" },
    {33,  2, 0, 255, 0,   1, 0, choice, "OnOff" },
    {34,  3, 0, 255, 0,   1, 0, choice, "OnOff" },
    {35,  4, 0, 255, 0,  11, 0, number, "Value" },
    {36,  5, 0, 255, 0, 100, 0, number, "Value" },
    {37,  6, 0, 255, 0,  20, 0, number, "Value" },
    {38,  7, 0, 255, 0,  10, 0, number, "Value" },
    {39,  8, 0, 255, 0, 127, 0, number, "Value" },
    {40,  9, 0, 255, 0,  16, 0, number, "Value" },
    {41, 10, 0, 255, 0,   1, 0, choice, "OnOff" },
    {42, 11, 0, 255, 1, 200, 0, number, "Value" },
    {43, 12, 0, 255, 1,   4, 0, number, "Value" },
    {44, 13, 0, 255, 1, 200, 0, number, "Value" },
    {45, 14, 0, 255, 0, 127, 0, number, "Value" },
    {46, 15, 0, 255, 1, 100, 0, number, "Value" },
};
// Chord set, strum time and strum direction, at bytes 0 to 2 of the group at base 47.
constexpr ParameterRow chordRows[] = {
    {47, 0, 0, 255, 0,  63, 0, number, "Value" },
    {48, 1, 0, 255, 0, 100, 0, number, "Value" },
    {49, 2, 0, 255, 0,   4, 0, number, "Value" },
};
// The keyboard's channel and two offset values. A row's offset (3 and 12 here) is passed to
// StaticParameterTable together with its range.
constexpr ParameterRow keyboardRows[] = {
    {50, 0, 0, 255, 0, 16,  0, number, "MidiCh" },
    {51, 1, 0, 255, 0,  6,  3, number, "Value" },
    {52, 2, 0, 255, 0, 24, 12, number, "Value" },
};
// Channel and two values of the wheel block at base 53. The mod wheel's CC is not among them;
// lookUp fetches it from commonRows id 26 instead.
constexpr ParameterRow wheelRows[] = {
    {53, 0, 0, 255, 0,  16, 0, number, "MidiCh" },
    {54, 1, 0, 255, 0, 127, 0, number, "Value" },
    {55, 2, 0, 255, 0, 127, 0, number, "Value" },
};
// Two triples of channel, assign type and number. REW uses bytes 0 to 2 and FF uses bytes 3 to 5,
// which is why the encoder page builds its second section from parameter 3.
constexpr ParameterRow encoderRows[] = {
    {56, 0, 0, 255, 0,  16, 0, number, "MidiCh" },
    {57, 1, 0, 255, 0,   2, 0, number, "AssignType" },
    {58, 2, 0, 255, 0, 127, 0, number, "Value" },
    {59, 3, 0, 255, 0,  16, 0, number, "MidiCh" },
    {60, 4, 0, 255, 0,   2, 0, number, "AssignType" },
    {61, 5, 0, 255, 0, 127, 0, number, "Value" },
};
// One knob's three bytes, repeated knobCount times at knobStride apart from knobBase.
constexpr ParameterRow knobRows[] = {
    {62, 0, 0, 255, 0,  16, 0, number, "MidiCh" },
    {63, 1, 0, 255, 0, 127, 0, number, "Value" },
    {64, 2, 0, 255, 0, 127, 0, number, "Value" },
};
// One button's six bytes, repeated buttonCount times from buttonBase.
constexpr ParameterRow buttonRows[] = {
    {65, 0, 0, 255, 0,  16, 0, number, "MidiCh" },
    {66, 1, 0, 255, 0,   2, 0, choice, "AssignType" },
    {67, 2, 0, 255, 0,   1, 0, choice, "SwType" },
    {68, 3, 0, 255, 0, 127, 0, number, "Value" },
    {69, 4, 0, 255, 0, 127, 0, number, "Value" },
    {70, 5, 0, 255, 0, 127, 0, number, "Value" },
};

// base, stride, elements, rows
constexpr ParameterGroup sceneGroupTable[] = {
    {  0,  0,   1, commonRows },
    { 50,  3,   1, keyboardRows },
    { 29,  2,   1, midiCiRows },
    { 31, 16,   1, arpRows },
    { 47,  3,   1, chordRows },
    { 53,  3,   1, wheelRows },
    { 56,  6,   1, encoderRows },
    { pelvoy::knobBase, pelvoy::knobStride, pelvoy::knobCount, knobRows },
    { pelvoy::buttonBase, pelvoy::buttonStride, pelvoy::buttonCount, buttonRows },
    {  0,  0,   1, {} },
};

// Group 0 names the bytes themselves (16 to 18 lie apart from 0 and 1).
constexpr ParameterRow generalRows[] = {
    { 0,  0, 0, 255, 0, 15, 0, number, "MidiCh" },
    { 1,  1, 0, 255, 0,  9, 0, choice, "ControllerMode" },
    {16, 16, 0, 255, 0,  9, 0, choice, "Contrast" },
    {17, 17, 0, 255, 0,  4, 0, choice, "AutoPowerOff" },
    {18, 18, 0, 255, 0,  8, 0, choice, "AutoScreenOff" },
};
// This group's base is 2, so its byte 0 is block byte 2, the same as its id.
constexpr ParameterRow globalKeyboardRows[] = {
    {2, 0, 0, 255, 0,   1,  0, choice, "KnobMode" },
    {3, 1, 0, 255, 0,  20, 10, number, "Value" },
    {4, 2, 0, 255, 0,   3,  0, choice, "ATMode" },
    {5, 3, 0, 255, 0,  20, 10, number, "Value" },
    {6, 4, 0, 255, 0, 127,  0, number, "Value" },
    {7, 5, 0, 255, 0, 127,  0, number, "Value" },
};
// This group shares base 2 with the keyboard group, so bytes 6 to 13 land on block bytes 8 to 15,
// again the same as the ids. The rows form two pedals of four parameters each.
constexpr ParameterRow pedalRows[] = {
    { 8,  6, 0, 255, 0,   1,  0, choice, "AssignType" },
    { 9,  7, 0, 255, 0,   4,  0, choice, "AssignMode" },
    {10,  8, 0, 255, 0, 119,  0, number, "Value" },
    {11,  9, 0, 255, 0,  20, 10, number, "Value" },
    {12, 10, 0, 255, 0,   1,  0, choice, "AssignType" },
    {13, 11, 0, 255, 0,   4,  0, choice, "AssignMode" },
    {14, 12, 0, 255, 0, 119,  0, number, "Value" },
    {15, 13, 0, 255, 0,  20, 10, number, "Value" },
};
// The six ASCII bytes of one user chord-set name. The group repeats them chordSetCount times,
// chordSetNameBytes apart.
constexpr ParameterRow chordSetNameRows[] = {
    {19, 0, 0, 255, 0, 127, 0, character, "Ascii" }, {20, 1, 0, 255, 0, 127, 0, character, "Ascii" },
    {21, 2, 0, 255, 0, 127, 0, character, "Ascii" }, {22, 3, 0, 255, 0, 127, 0, character, "Ascii" },
    {23, 4, 0, 255, 0, 127, 0, character, "Ascii" }, {24, 5, 0, 255, 0, 127, 0, character, "Ascii" },
};
// Nine bytes per user chord: a first value from 0 to 7, followed by eight values from 0 to 127.
constexpr ParameterRow userChordRows[] = {
    {25, 0, 0, 255, 0,   7, 0, number, "Value" },
    {26, 1, 0, 255, 0, 127, 0, number, "Value" }, {27, 2, 0, 255, 0, 127, 0, number, "Value" },
    {28, 3, 0, 255, 0, 127, 0, number, "Value" }, {29, 4, 0, 255, 0, 127, 0, number, "Value" },
    {30, 5, 0, 255, 0, 127, 0, number, "Value" }, {31, 6, 0, 255, 0, 127, 0, number, "Value" },
    {32, 7, 0, 255, 0, 127, 0, number, "Value" }, {33, 8, 0, 255, 0, 127, 0, number, "Value" },
};

// Group indices 3 and 4 here are the chordSetNameGroup and chordGroup constants the header
// declares, so the order of these entries must not change.
constexpr ParameterGroup globalGroupTable[] = {
    { 0, 0, 1, generalRows },
    { 2, 0, 1, globalKeyboardRows },
    { 2, 0, 1, pedalRows },
    { pelvoy::chordSetNameBase, pelvoy::chordSetNameBytes, pelvoy::chordSetCount, chordSetNameRows },
    { pelvoy::chordBase, pelvoy::chordStride, pelvoy::chordCount, userChordRows },
};
// clang-format on

constexpr int globalParameterCounts[] = {5, 6, 8, 9, 9};
} // namespace

// Exposes the same scene groups the scene table is built from, including the last, rowless group,
// without needing a table instance.
std::span<const ParameterGroup> pelvoy::sceneGroups()
{
    return sceneGroupTable;
}

PelvoySceneDataParameterTable::PelvoySceneDataParameterTable() : StaticParameterTable(sceneGroupTable) {}

// For example, group 5, any element, parameter 26 is answered from group 0, element 0, which finds
// commonRows id 26 at byte 26. Group 5 with parameter 54 still resolves in wheelRows.
bool PelvoySceneDataParameterTable::lookUp(ParameterRow& row, int group, int element, int parameter) const
{
    // The mod wheel's CC lives with the mod mapping, whatever the element.
    if (group == wheelGroup && parameter == wheelModCc)
        return StaticParameterTable::lookUp(row, 0, 0, wheelModCc);
    return StaticParameterTable::lookUp(row, group, element, parameter);
}

PelvoyGlobalDataParameterTable::PelvoyGlobalDataParameterTable() : StaticParameterTable(globalGroupTable) {}

int PelvoyGlobalDataParameterTable::getParameterCount(int group) const
{
    // An out-of-range group such as -1 or 5 reports no parameters rather than reading past the
    // array. Group 3 reports 9.
    if (group < 0 || group >= (int) std::size(globalParameterCounts))
        return 0;
    return globalParameterCounts[group];
}
