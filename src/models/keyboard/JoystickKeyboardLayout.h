#pragma once

#include "framework/ParameterRow.h"
#include "models/controller/DefaultImageBuilder.h"

// The scene layout that the two joystick keyboards share: the same bytes,
// rows and defaults for every group up to the arpeggiator.
namespace joystick_keyboard
{
template <std::size_t N> constexpr void setDefaultBytes(std::array<std::uint8_t, N>& image)
{
    setBytes(image, {{0, 0x00}, {8, 0x40}, {9, 0x03}, {10, 0x64}});
    setBytes(image, {{16, 0x01}, {17, 0x01}, {19, 0x00}, {20, 0x7F}});
    setBytes(image, {{24, 0x01}, {25, 0x02}, {27, 0x00}, {28, 0x7F}});
    setBytes(image, {{32, 0x01}, {33, 0x43}, {34, 0x00}, {35, 0x00}, {36, 0x7F}});
    setBytes(image, {{40, 0x01}, {41, 0x40}, {42, 0x00}, {43, 0x00}, {44, 0x7F}});
    setBytes(image, {{128, 0x02}, {129, 0x00}, {130, 0x01}, {131, 0x40}, {132, 0x00}});
    setBytes(image, {{136, 0x00}, {137, 0xB0}, {138, 0x04}});
}

// clang-format off
//                                   id byte sh mask   min  max off kind list
inline constexpr ParameterRow commonRows[] = {
    {0,    0, 0, 255,    0,  15,  0, 1, "Value"},          // MIDI Channel
};
inline constexpr ParameterRow keyboardRows[] = {
    {1,    8, 0, 255,  -12,  12, 64, 1, "Value"},          // Transpose
    {2,    9, 0, 255,    0,   8,  0, 3, "VelocityCurve"},  // Velocity Curve (8 = Const)
    {3,   10, 0, 255,    0, 127,  0, 1, "Value"},          // Const Velocity Value
};
inline constexpr ParameterRow joystickUpperRows[] = {
    {4,   16, 0, 255,    0,   1,  0, 3, "AssignType"},     // Assign Type
    {5,   17, 0, 255,    0, 127,  0, 1, "Value"},          // CC Number
    {6,   19, 0, 255,    0, 127,  0, 1, "Value"},          // Center Value
    {7,   20, 0, 255,    0, 127,  0, 1, "Value"},          // Top Value
};
inline constexpr ParameterRow joystickLowerRows[] = {
    {8,   24, 0, 255,    0,   1,  0, 3, "AssignType"},     // Assign Type
    {9,   25, 0, 255,    0, 127,  0, 1, "Value"},          // CC Number
    {10,  27, 0, 255,    0, 127,  0, 1, "Value"},          // Center Value
    {11,  28, 0, 255,    0, 127,  0, 1, "Value"},          // Top Value
};
inline constexpr ParameterRow joystickButtonRows[] = {
    {12,  32, 0, 255,    0,   1,  0, 3, "AssignType"},     // Assign Type
    {13,  33, 0, 255,    0, 127,  0, 1, "Value"},          // CC Number
    {14,  34, 0, 255,    0,   1,  0, 3, "ButtonBehavior"}, // Button Behavior
    {15,  35, 0, 255,    0, 127,  0, 1, "Value"},          // Off Value
    {16,  36, 0, 255,    0, 127,  0, 1, "Value"},          // On Value
};
inline constexpr ParameterRow sustainButtonRows[] = {
    {17,  40, 0, 255,    0,   1,  0, 3, "AssignType"},     // Assign Type
    {18,  41, 0, 255,    0, 127,  0, 1, "Value"},          // CC Number
    {19,  42, 0, 255,    0,   1,  0, 3, "ButtonBehavior"}, // Button Behavior
    {20,  43, 0, 255,    0, 127,  0, 1, "Value"},          // Off Value
    {21,  44, 0, 255,    0, 127,  0, 1, "Value"},          // On Value
};
inline constexpr ParameterRow arpeggiatorRows[] = {
    {22, 128, 0, 255,    0,   8,  0, 3, "Resolution"},     // Resolution
    {23, 129, 0, 255,    0,   3,  0, 3, "OctaveRange"},    // Octave Range
    {24, 130, 0, 255,    0,   1,  0, 3, "OnOff"},          // Key Sync
    {25, 131, 0, 255, -100, 100,  0, 1, "Value"},          // Swing (shown 2s - 128)
    {28, 132, 0, 255,    0,   3,  0, 3, "ArpType"},        // Arpeggiator Type
    {26, 136, 0, 255,    0,   2,  0, 3, "MidiClock"},      // MIDI Clock
    {27, 137, 0, 255,    0, 127,  0, 1, "BPM"},            // tempo, low byte
    {27, 138, 0, 255,    0, 127,  0, 1, "BPM"},            // tempo, high byte
};
// clang-format on
} // namespace joystick_keyboard
