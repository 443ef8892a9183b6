#include "models/bostin/BostinSceneDataParameterTable.h"

#include "models/bostin/BostinImages.h"

namespace
{
constexpr int numGlobalParameters = 3;

constexpr ParameterRow nameCharacter(int index)
{
    return {index, index, 0, 255, 0, 127, 0, ParameterRow::kindCharacter, "Ascii"};
}

// clang-format off
constexpr ParameterRow nameRows[] = {
    nameCharacter(0), nameCharacter(1), nameCharacter(2),  nameCharacter(3),
    nameCharacter(4), nameCharacter(5), nameCharacter(6),  nameCharacter(7),
    nameCharacter(8), nameCharacter(9), nameCharacter(10), nameCharacter(11),
};
//                                   id byte sh mask min max off kind list
constexpr ParameterRow xyCommonRows[] = {
    {12, 16, 0, 255, 0,  16, 0, 1, "MidiCh"},          // MIDI Channel
    {13, 23, 0, 255, 0,   1, 0, 3, "TouchAssignType"}, // X-Y Pad Touch/Release Enable
    {14, 24, 0, 255, 0, 127, 0, 1, "Value"},           // Control Change Number
    {15, 25, 0, 255, 0, 127, 0, 1, "Value"},           // On Value (the page's Off Value)
    {16, 26, 0, 255, 0, 127, 0, 1, "Value"},           // Off Value (the page's On Value)
    {17, 27, 0, 255, 0, 127, 0, 1, "Value"},           // Attack Time
    {18, 28, 0, 255, 0, 127, 0, 1, "Value"},           // Release Time
};
// Relative to the axis (17 + 3 × element).
constexpr ParameterRow xyAxisRows[] = {
    {19,  0, 0, 255, 0,   2, 0, 3, "XyAssignType"},    // Assign Type
    {20,  1, 0, 255, 0, 127, 0, 1, "Value"},           // Control Change Number
    {21,  2, 0, 255, 0,   1, 0, 3, "Polarity"},        // Polarity
};
// Relative to the pad's block (32 + 16 × element).
constexpr ParameterRow padRows[] = {
    {22,  0, 0, 255, 0,  16, 0, 1, "MidiCh"},          // MIDI Channel
    {23,  1, 0, 255, 0,   2, 0, 3, "PadAssignType"},   // Assign Type
    {24,  2, 0, 255, 0, 128, 0, 1, "Value"},           // CC/Note Number 1
    {25,  3, 0, 255, 0, 128, 0, 1, "Value"},           // CC/Note Number 2
    {26,  4, 0, 255, 0, 128, 0, 1, "Value"},           // CC/Note Number 3
    {27,  5, 0, 255, 0, 128, 0, 1, "Value"},           // CC/Note Number 4
    {28,  6, 0, 255, 0, 128, 0, 1, "Value"},           // CC/Note Number 5
    {29,  7, 0, 255, 0, 128, 0, 1, "Value"},           // CC/Note Number 6
    {30,  8, 0, 255, 0, 128, 0, 1, "Value"},           // CC/Note Number 7
    {31,  9, 0, 255, 0, 128, 0, 1, "Value"},           // CC/Note Number 8
    {32, 10, 0, 255, 0,   1, 0, 3, "SwitchType"},      // Pad Behavior
    {33, 11, 0, 255, 0, 127, 0, 1, "Value"},           // Off Value
    {34, 12, 0, 255, 0, 127, 0, 1, "Value"},           // On Value
    {35, 13, 0, 255, 0,   1, 0, 3, "EnaDis"},          // Roll/Flam Enable
};

//  base stride elements rows
constexpr ParameterGroup bostinGroups[] = {
    {  0,  0,               1, nameRows},      // 0 Common
    {  0,  0,               1, xyCommonRows},  // 1 X-Y Pad Common
    { 17,  3,               2, xyAxisRows},    // 2 X-Y Pad axes X and Y
    { 32, 16, bostin::numPads, padRows},       // 3 Trigger Pads
    {  0,  0,               1, {}},            // 4 global parameters, counted only
};
// clang-format on
} // namespace

BostinSceneDataParameterTable::BostinSceneDataParameterTable() : StaticParameterTable(bostinGroups) {}

int BostinSceneDataParameterTable::getParameterCount(int group) const
{
    return group == global ? numGlobalParameters : StaticParameterTable::getParameterCount(group);
}
