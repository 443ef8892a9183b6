#include "models/galden/GaldenSceneDataParameterTable.h"

#include "models/galden/GaldenImages.h"

namespace
{
// clang-format off
//                                 id byte sh mask min max off kind list
constexpr ParameterRow commonRows[] = {
    { 0,  0, 0, 255, 0,  15, 0, 1, "Value"},             // Scene MIDI Channel
    { 1,  1, 0, 255, 0,   5, 0, 1, "Value"},             // Control Mode
    { 2,  2, 0, 255, 0, 127, 0, 1, "Value"},             // LED Mode
};
// Relative to the strip (3 + 31 × element).
constexpr ParameterRow groupCommonRows[] = {
    { 3,  0, 0, 255, 0,  16, 0, 1, "MidiCh"},            // Group MIDI Channel
};
constexpr ParameterRow knobRows[] = {
    { 8,  7, 0, 255, 0,   1, 0, 3, "AssignType"},        // Knob Enable
    { 9,  9, 0, 255, 0, 127, 0, 1, "Value"},             // CC Number
    {10, 10, 0, 255, 0, 127, 0, 1, "Value"},             // Left Value
    {11, 11, 0, 255, 0, 127, 0, 1, "Value"},             // Right Value
};
constexpr ParameterRow sliderRows[] = {
    { 4,  1, 0, 255, 0,   1, 0, 3, "AssignType"},        // Slider Enable
    { 5,  3, 0, 255, 0, 127, 0, 1, "Value"},             // CC Number
    { 6,  4, 0, 255, 0, 127, 0, 1, "Value"},             // Lower Value
    { 7,  5, 0, 255, 0, 127, 0, 1, "Value"},             // Upper Value
};
constexpr ParameterRow soloRows[] = {
    {12, 13, 0, 255, 0,   2, 0, 3, "AssignType"},        // Assign Type
    {13, 14, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
    {14, 15, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {15, 16, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {16, 17, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
};
constexpr ParameterRow muteRows[] = {
    {17, 19, 0, 255, 0,   2, 0, 3, "AssignType"},        // Assign Type
    {18, 20, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
    {19, 21, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {20, 22, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {21, 23, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
};
constexpr ParameterRow recRows[] = {
    {22, 25, 0, 255, 0,   2, 0, 3, "AssignType"},        // Assign Type
    {23, 26, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
    {24, 27, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {25, 28, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {26, 29, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
};
constexpr ParameterRow transportCommonRows[] = {
    {27, 251, 0, 255, 0, 16, 0, 1, "MidiCh"},            // Transport MIDI Channel
};
// Relative to the button (252 + 6 × element).
constexpr ParameterRow transportRows[] = {
    {28,  0, 0, 255, 0,   2, 0, 3, "TransportAssign"},   // Assign Type
    {29,  1, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
    {30,  2, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {31,  3, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {32,  4, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
    {33,  5, 0, 255, 0, 127, 0, 1, "Value"},             // DAW Function
};

using namespace galden;
//  base           stride         elements             rows
constexpr ParameterGroup galdenGroups[] = {
    {0,             0,             1,                   commonRows},          // 0 Common
    {stripBase,     stripSize,     numStrips,           groupCommonRows},     // 1 Group Common
    {stripBase,     stripSize,     numStrips,           knobRows},            // 2 Knob
    {stripBase,     stripSize,     numStrips,           sliderRows},          // 3 Slider
    {stripBase,     stripSize,     numStrips,           soloRows},            // 4 Solo Button
    {stripBase,     stripSize,     numStrips,           muteRows},            // 5 Mute Button
    {stripBase,     stripSize,     numStrips,           recRows},             // 6 Rec Button
    {0,             0,             1,                   transportCommonRows}, // 7 Transport Common
    {transportBase, transportSize, numTransportButtons, transportRows},       // 8 Transport
    {0,             0,             1,                   {}},                  // 9 (no parameters)
};
// clang-format on
} // namespace

GaldenSceneDataParameterTable::GaldenSceneDataParameterTable() : StaticParameterTable(galdenGroups) {}
