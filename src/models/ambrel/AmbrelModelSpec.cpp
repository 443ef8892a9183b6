#include "models/ambrel/AmbrelModelSpec.h"

#include "models/controller/DefaultImageBuilder.h"

#include <span>

namespace
{
constexpr int sceneSize = 256;

constexpr std::array<std::uint8_t, sceneSize> makeDefaultImage()
{
    auto image = filledImage<sceneSize>(0x00);
    setBytes(image, {{2, 0x02}, {8, 0x40}, {9, 0x01}, {10, 0x64}});

    // Mod Key at 16, then the 25 keys; key 18 on skips CC 84.
    constexpr std::uint8_t ccNumbers[26] = {0x01, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
                                            0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E,
                                            0x1F, 0x50, 0x51, 0x52, 0x53, 0x55, 0x56, 0x57};
    for (std::size_t block = 0; block < 26; ++block)
    {
        const std::size_t base = 16 + 8 * block;
        setBytes(image, {{base, 0x01}, {base + 1, ccNumbers[block]}, {base + 4, 0x7F}});
    }
    return image;
}

constexpr auto defaultImage = makeDefaultImage();

// clang-format off
//                                  id byte sh mask  min  max off kind list
constexpr ParameterRow commonRows[] = {
    {0,  0, 0, 255,   0,  15,  0, 1, "Value"},          // Global MIDI Channel
    {1,  1, 0, 255,   0,  15,  0, 1, "Value"},          // CC Mode MIDI Channel
    {2,  2, 0, 255,   0,   3,  0, 3, "PitchBendSpeed"}, // Pitch Bend Speed
};
constexpr ParameterRow keyboardRows[] = {
    {3,  8, 0, 255, -12,  12, 64, 1, "Value"},          // Transpose
    {4,  9, 0, 255,   0,   3,  0, 3, "VelocityCurve"},  // Velocity Curve
    {5, 10, 0, 255,   0, 127,  0, 1, "Value"},          // Const Velocity Value
};
// Relative to the Mod Key block (16) or key k's block (24 + 8k).
constexpr ParameterRow keyRows[] = {
    {6,  0, 0, 255,   0,   1,  0, 3, "AssignType"},     // Assign Type
    {7,  1, 0, 255,   0, 127,  0, 1, "Value"},          // CC Number
    {8,  2, 0, 255,   0,   1,  0, 3, "ButtonBehavior"}, // Key Behavior
    {9,  3, 0, 255,   0, 127,  0, 1, "Value"},          // Off Value
    {10, 4, 0, 255,   0, 127,  0, 1, "Value"},          // On Value
};

//  base stride elements rows
constexpr ParameterGroup groups[] = {
    {  0, 0,  1, commonRows},        // 0 Common
    {  0, 0,  1, keyboardRows},      // 1 Keyboard
    { 16, 8,  1, keyRows},           // 2 Mod Key
    { 24, 8, 25, keyRows},           // 3 Key
};

constexpr int commonList[] = {0, 1, 2};
constexpr int keyList[] = {0, 1, 3, 4, 2};
// Indexed by edit type: 1 Common, 2 Keyboard, 3 Mod Key and Keys.
constexpr std::span<const int> blockLists[] = {
    {},
    {commonList, 3},
    {commonList, 3},
    {keyList, 5},
};
// clang-format on
} // namespace

extern constexpr ControllerModelSpec ambrelModelSpec{
    15,     sceneSize,  defaultImage.data(), "AmbrelParameterStrings", ControllerSubIdSource::fixed, 0, 0,
    groups, blockLists, blockLists,
};
