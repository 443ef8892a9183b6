#include "models/cadrel/CadrelSceneDataParameterTable.h"

#include "models/cadrel/CadrelImages.h"

namespace
{
constexpr ParameterRow nameCharacter(int index)
{
    return {index, index, 0, 255, 0, 127, 0, ParameterRow::kindCharacter, "Ascii"};
}

// clang-format off
//                                 id byte sh mask min max off kind list
constexpr ParameterRow commonRows[] = {
    nameCharacter(0), nameCharacter(1), nameCharacter(2),  nameCharacter(3),
    nameCharacter(4), nameCharacter(5), nameCharacter(6),  nameCharacter(7),
    nameCharacter(8), nameCharacter(9), nameCharacter(10), nameCharacter(11),
    {12, 12, 0, 255, 0,  15, 0, 1, "Value"},             // Scene MIDI Channel
};
// Relative to the strip (16 + 23 × element).
constexpr ParameterRow groupCommonRows[] = {
    {13,  0, 0, 255, 0,  16, 0, 1, "MidiCh"},            // Group MIDI Channel
};
constexpr ParameterRow knobRows[] = {
    {18,  5, 0, 255, 0,   1, 0, 3, "AssignType"},        // Knob Enable
    {19,  6, 0, 255, 0, 127, 0, 1, "Value"},             // CC Number
    {20,  7, 0, 255, 0, 127, 0, 1, "Value"},             // Left Value
    {21,  8, 0, 255, 0, 127, 0, 1, "Value"},             // Right Value
};
constexpr ParameterRow sliderRows[] = {
    {14,  1, 0, 255, 0,   1, 0, 3, "AssignType"},        // Slider Enable
    {15,  2, 0, 255, 0, 127, 0, 1, "Value"},             // CC Number
    {16,  3, 0, 255, 0, 127, 0, 1, "Value"},             // Upper Value
    {17,  4, 0, 255, 0, 127, 0, 1, "Value"},             // Lower Value
};
constexpr ParameterRow button1Rows[] = {
    {22,  9, 0, 255, 0,   2, 0, 3, "AssignType"},        // Assign Type
    {23, 10, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {24, 11, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {25, 12, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
    {26, 13, 0, 255, 0, 127, 0, 1, "Value"},             // Attack Time
    {27, 14, 0, 255, 0, 127, 0, 1, "Value"},             // Release Time
    {28, 15, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
};
constexpr ParameterRow button2Rows[] = {
    {29, 16, 0, 255, 0,   2, 0, 3, "AssignType"},        // Assign Type
    {30, 17, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {31, 18, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {32, 19, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
    {33, 20, 0, 255, 0, 127, 0, 1, "Value"},             // Attack Time
    {34, 21, 0, 255, 0, 127, 0, 1, "Value"},             // Release Time
    {35, 22, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
};
constexpr ParameterRow transportCommonRows[] = {
    {36, 224, 0, 255, 0, 16, 0, 1, "MidiCh"},            // Transport MIDI Channel
};
// Relative to the button (225 + 5 × element).
constexpr ParameterRow transportRows[] = {
    {37,  0, 0, 255, 0,   2, 0, 3, "TransportAssign"},   // Assign Type
    {38,  1, 0, 255, 0, 127, 0, 1, "Value"},             // CC Number
    {39,  2, 0, 255, 0,  12, 0, 3, "MmcCommand"},        // MMC Command
    {40,  3, 0, 255, 0, 127, 0, 1, "Value"},             // MMC Device ID
    {41,  4, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
};

using namespace cadrel;
//  base           stride         elements             rows
constexpr ParameterGroup cadrelGroups[] = {
    {0,             0,             1,                   commonRows},          // 0 Common
    {stripBase,     stripSize,     numStrips,           groupCommonRows},     // 1 Group Common
    {stripBase,     stripSize,     numStrips,           knobRows},            // 2 Knob
    {stripBase,     stripSize,     numStrips,           sliderRows},          // 3 Slider
    {stripBase,     stripSize,     numStrips,           button1Rows},         // 4 Button 1
    {stripBase,     stripSize,     numStrips,           button2Rows},         // 5 Button 2
    {0,             0,             1,                   transportCommonRows}, // 6 Transport Common
    {transportBase, transportSize, numTransportButtons, transportRows},       // 7 Transport
};
// clang-format on
} // namespace

CadrelSceneDataParameterTable::CadrelSceneDataParameterTable() : StaticParameterTable(cadrelGroups) {}
