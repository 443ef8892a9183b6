#include "models/mivoss/MivossModelSpec.h"

#include "models/controller/DefaultImageBuilder.h"

#include <span>

namespace
{
constexpr int sceneSize = 256;

constexpr std::array<std::uint8_t, sceneSize> makeDefaultImage()
{
    auto image = filledImage<sceneSize>(0xFF);
    setBytes(image, {{0, 0x00}, {8, 0x40}, {9, 0x03}, {10, 0x64}});
    setBytes(image, {{16, 0x01}, {17, 0x01}, {19, 0x00}, {20, 0x7F}});
    setBytes(image, {{41, 0x40}, {45, 0x00}});
    setRange(image, 208, 233, 0x00);
    setBytes(image, {{234, 0x01}, {240, 0x01}, {241, 0x00}});
    return image;
}

constexpr auto defaultImage = makeDefaultImage();

// clang-format off
//                                  id byte sh mask  min  max off kind list
constexpr ParameterRow commonRows[] = {
    {0,   0, 0, 255,   0,  15,  0, 1, "Value"},         // MIDI Channel
};
constexpr ParameterRow keyboardRows[] = {
    {1,   8, 0, 255, -12,  12, 64, 1, "Value"},         // Transpose
    {2,   9, 0, 255,   0,   8,  0, 3, "VelocityCurve"}, // Velocity Curve (8 = Const)
    {3,  10, 0, 255,   0, 127,  0, 1, "Value"},         // Const Velocity Value
};
constexpr ParameterRow modWheelRows[] = {
    {4,  16, 0, 255,   0,   1,  0, 3, "AssignType"},    // Wheel Enable
    {5,  17, 0, 255,   0, 127,  0, 1, "Value"},         // CC Number
    {6,  19, 0, 255,   0, 127,  0, 1, "Value"},         // Bottom Value
    {7,  20, 0, 255,   0, 127,  0, 1, "Value"},         // Top Value
};
constexpr ParameterRow assignableSwitchRows[] = {
    {5,  41, 0, 255,   0, 127,  0, 1, "Value"},         // CC Number
    {8,  45, 0, 255,   0,   2,  0, 3, "PedalPolarity"}, // Pedal Polarity
};
constexpr ParameterRow wirelessRows[] = {
    {9,  240, 0, 255,  0,   1,  0, 3, "AutoPowerOff"},  // Auto Power Off
    {10, 241, 0, 255,  0,   1,  0, 3, "BatteryType"},   // Battery Type
    {11, 208, 0, 255,  0, 127,  0, 1, "Value"},         // Device Name, character 1
    {11, 209, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 210, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 211, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 212, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 213, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 214, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 215, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 216, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 217, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 218, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 219, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 220, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 221, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 222, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 223, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 224, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 225, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 226, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 227, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 228, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 229, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 230, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 231, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 232, 0, 255,  0, 127,  0, 1, "Value"},
    {11, 233, 0, 255,  0, 127,  0, 1, "Value"},         // Device Name, character 26 (always 0)
    {12, 234, 0, 255,  0,   1,  0, 3, "Encryption"},    // Encryption
};

//  base stride elements rows
constexpr ParameterGroup groups[] = {
    {  0, 0,  1, commonRows},        // 0 Common
    {  0, 0,  1, keyboardRows},      // 1 Keyboard
    {  0, 0,  1, modWheelRows},      // 2 Mod Wheel
    {  0, 0,  1, assignableSwitchRows}, // 3 Assignable Switch
    {  0, 0,  1, wirelessRows},      // 4 Wireless
};

// The wireless block leaves out the encryption (parameter 28).
constexpr int inOrder[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
// Indexed by edit type: 1 Common, 2 Keyboard, 3 Mod Wheel, 4 Assignable Switch, 5 Wireless.
constexpr std::span<const int> blockLists[] = {
    {},
    {inOrder, 1},
    {inOrder, 3},
    {inOrder, 4},
    {inOrder, 2},
    {inOrder, 28},
};
// clang-format on
} // namespace

extern constexpr ControllerModelSpec mivossModelSpec{
    6,
    sceneSize,
    defaultImage.data(),
    "MivossParameterStrings",
    ControllerSubIdSource::currentMemberId,
    0,
    1,
    groups,
    blockLists,
    blockLists,
};
