#include "models/dovra/DovraModelSpec.h"

#include "models/controller/DefaultImageBuilder.h"

#include <span>

namespace
{
constexpr int sceneSize = 256;

constexpr std::array<std::uint8_t, sceneSize> makeDefaultImage()
{
    auto image = filledImage<sceneSize>(0xFF);
    setBytes(image,
             {{0, 0x00}, {8, 0x40}, {9, 0x03}, {10, 0x64}, {16, 0x01}, {17, 0x01}, {19, 0x00}, {20, 0x7F}});
    return image;
}

constexpr auto defaultImage = makeDefaultImage();

// clang-format off
//                                  id byte sh mask  min  max off kind list
constexpr ParameterRow commonRows[] = {
    {0,  0, 0, 255,   0,  15,  0, 1, "Value"},         // MIDI Channel
};
constexpr ParameterRow keyboardRows[] = {
    {1,  8, 0, 255, -12,  12, 64, 1, "Value"},         // Transpose
    {2,  9, 0, 255,   0,   8,  0, 3, "VelocityCurve"}, // Velocity Curve (8 = Const)
    {3, 10, 0, 255,   0, 127,  0, 1, "Value"},         // Const Velocity Value
};
constexpr ParameterRow modWheelRows[] = {
    {4, 16, 0, 255,   0,   1,  0, 3, "AssignType"},    // Wheel Enable
    {5, 17, 0, 255,   0, 127,  0, 1, "Value"},         // CC Number
    {6, 19, 0, 255,   0, 127,  0, 1, "Value"},         // Bottom Value
    {7, 20, 0, 255,   0, 127,  0, 1, "Value"},         // Top Value
};

//  base stride elements rows
constexpr ParameterGroup groups[] = {
    {  0, 0,  1, commonRows},        // 0 Common
    {  0, 0,  1, keyboardRows},      // 1 Keyboard
    {  0, 0,  1, modWheelRows},      // 2 Mod Wheel
};

constexpr int firstFour[] = {0, 1, 2, 3};
// Indexed by edit type: 1 Common, 2 Keyboard, 3 Mod Wheel.
constexpr std::span<const int> blockLists[] = {
    {},
    {firstFour, 1},
    {firstFour, 3},
    {firstFour, 4},
};
// clang-format on
} // namespace

extern constexpr ControllerModelSpec dovraModelSpec{
    14,
    sceneSize,
    defaultImage.data(),
    "DovraParameterStrings",
    ControllerSubIdSource::currentMemberId,
    0,
    1,
    groups,
    blockLists,
    blockLists,
};
