#include "models/nembra/NembraModelSpec.h"

#include "models/keyboard/KeyboardImageBuilder.h"

#include <span>

namespace
{
constexpr int sceneSize = 256;

constexpr std::array<std::uint8_t, sceneSize> makeDefaultImage()
{
    auto image = filledImage<sceneSize>(0xFF);
    setBytes(image, {{0, 0x00}, {8, 0x40}, {9, 0x03}, {10, 0x64}});
    setBytes(image, {{16, 0x01}, {17, 0x01}, {19, 0x00}, {20, 0x7F}});
    setBytes(image, {{24, 0x01}, {25, 0x02}, {27, 0x00}, {28, 0x7F}});
    setBytes(image, {{32, 0x01}, {33, 0x43}, {34, 0x00}, {35, 0x00}, {36, 0x7F}});
    setBytes(image, {{40, 0x01}, {41, 0x40}, {42, 0x00}, {43, 0x00}, {44, 0x7F}});
    setBytes(image, {{128, 0x02}, {129, 0x00}, {130, 0x01}, {131, 0x40}, {132, 0x00}});
    setBytes(image, {{136, 0x00}, {137, 0xB0}, {138, 0x04}});
    setRange(image, 208, 233, 0x00);
    setBytes(image, {{234, 0x01}, {240, 0x01}, {241, 0x00}});
    return image;
}

constexpr auto defaultImage = makeDefaultImage();

// clang-format off
//                                   id byte sh mask   min  max off kind list
constexpr ParameterRow commonRows[] = {
    {0,    0, 0, 255,    0,  15,  0, 1, "Value"},          // MIDI Channel
};
constexpr ParameterRow keyboardRows[] = {
    {1,    8, 0, 255,  -12,  12, 64, 1, "Value"},          // Transpose
    {2,    9, 0, 255,    0,   8,  0, 3, "VelocityCurve"},  // Velocity Curve (8 = Const)
    {3,   10, 0, 255,    0, 127,  0, 1, "Value"},          // Const Velocity Value
};
constexpr ParameterRow joystickUpperRows[] = {
    {4,   16, 0, 255,    0,   1,  0, 3, "AssignType"},     // Assign Type
    {5,   17, 0, 255,    0, 127,  0, 1, "Value"},          // CC Number
    {6,   19, 0, 255,    0, 127,  0, 1, "Value"},          // Center Value
    {7,   20, 0, 255,    0, 127,  0, 1, "Value"},          // Top Value
};
constexpr ParameterRow joystickLowerRows[] = {
    {8,   24, 0, 255,    0,   1,  0, 3, "AssignType"},     // Assign Type
    {9,   25, 0, 255,    0, 127,  0, 1, "Value"},          // CC Number
    {10,  27, 0, 255,    0, 127,  0, 1, "Value"},          // Center Value
    {11,  28, 0, 255,    0, 127,  0, 1, "Value"},          // Top Value
};
constexpr ParameterRow joystickButtonRows[] = {
    {12,  32, 0, 255,    0,   1,  0, 3, "AssignType"},     // Assign Type
    {13,  33, 0, 255,    0, 127,  0, 1, "Value"},          // CC Number
    {14,  34, 0, 255,    0,   1,  0, 3, "ButtonBehavior"}, // Button Behavior
    {15,  35, 0, 255,    0, 127,  0, 1, "Value"},          // Off Value
    {16,  36, 0, 255,    0, 127,  0, 1, "Value"},          // On Value
};
constexpr ParameterRow sustainButtonRows[] = {
    {17,  40, 0, 255,    0,   1,  0, 3, "AssignType"},     // Assign Type
    {18,  41, 0, 255,    0, 127,  0, 1, "Value"},          // CC Number
    {19,  42, 0, 255,    0,   1,  0, 3, "ButtonBehavior"}, // Button Behavior
    {20,  43, 0, 255,    0, 127,  0, 1, "Value"},          // Off Value
    {21,  44, 0, 255,    0, 127,  0, 1, "Value"},          // On Value
};
constexpr ParameterRow arpeggiatorRows[] = {
    {22, 128, 0, 255,    0,   8,  0, 3, "Resolution"},     // Resolution
    {23, 129, 0, 255,    0,   3,  0, 3, "OctaveRange"},    // Octave Range
    {24, 130, 0, 255,    0,   1,  0, 3, "OnOff"},          // Key Sync
    {25, 131, 0, 255, -100, 100,  0, 1, "Value"},          // Swing (shown 2s - 128)
    {28, 132, 0, 255,    0,   3,  0, 3, "ArpType"},        // Arpeggiator Type
    {26, 136, 0, 255,    0,   2,  0, 3, "MidiClock"},      // MIDI Clock
    {27, 137, 0, 255,    0, 127,  0, 1, "BPM"},            // tempo, low byte
    {27, 138, 0, 255,    0, 127,  0, 1, "BPM"},            // tempo, high byte
};

constexpr ParameterRow wirelessRows[] = {
    {29, 240, 0, 255,    0,   1,  0, 3, "AutoPowerOff"},   // Auto Power Off
    {30, 241, 0, 255,    0,   1,  0, 3, "BatteryType"},    // Battery Type
    {31, 208, 0, 255,    0, 127,  0, 1, "Value"},   // Device Name, character 1
    {31, 209, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 210, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 211, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 212, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 213, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 214, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 215, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 216, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 217, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 218, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 219, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 220, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 221, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 222, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 223, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 224, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 225, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 226, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 227, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 228, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 229, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 230, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 231, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 232, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 233, 0, 255,    0, 127,  0, 1, "Value"},   // Device Name, character 26 (always 0)
    {32, 234, 0, 255,    0,   1,  0, 3, "Encryption"},     // Encryption
};

//  base stride elements rows
constexpr ParameterGroup groups[] = {
    {  0, 0,  1, commonRows},        // 0 Common
    {  0, 0,  1, keyboardRows},      // 1 Keyboard
    {  0, 0,  1, joystickUpperRows}, // 2 Joystick Upper
    {  0, 0,  1, joystickLowerRows}, // 3 Joystick Lower
    {  0, 0,  1, joystickButtonRows}, // 4 Joystick Button
    {  0, 0,  1, sustainButtonRows}, // 5 Sustain Button
    {  0, 0,  1, arpeggiatorRows},   // 6 Arpeggiator
    {  0, 0,  1, wirelessRows},      // 7 Wireless
};

// The wireless block leaves out the encryption (parameter 28).
constexpr int inOrder[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr int arpeggiatorInitialise[] = {0, 1, 2, 3, 5, 4, 6, 7};
// Indexed by edit type: 1 Common, 2 Keyboard, 3 Joystick Upper, 4 Joystick Lower,
// 5 Joystick and Sustain Button, 6 (no panel control), 7 Arpeggiator, 8 Wireless.
constexpr std::span<const int> blockLists[] = {
    {},
    {inOrder, 1},
    {inOrder, 3},
    {inOrder, 4},
    {inOrder, 4},
    {inOrder, 5},
    {inOrder, 5},
    {inOrder, 8},
    {inOrder, 28},
};
constexpr std::span<const int> initialiseLists[] = {
    {},
    {inOrder, 1},
    {inOrder, 3},
    {inOrder, 4},
    {inOrder, 4},
    {inOrder, 5},
    {inOrder, 5},
    {arpeggiatorInitialise, 8},
    {inOrder, 28},
};
// clang-format on
} // namespace

extern constexpr KeyboardModelSpec nembraModelSpec{
    7, sceneSize, defaultImage.data(), "NembraParameterStrings", KeyboardSubIdSource::currentMemberId, 0,
    1, groups,    blockLists,          initialiseLists,
};
