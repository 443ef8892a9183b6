#include "models/elvint/ElvintModelSpec.h"

#include "models/controller/DefaultImageBuilder.h"

#include <span>

namespace
{
constexpr int sceneSize = 64;

constexpr std::array<std::uint8_t, sceneSize> makeDefaultImage()
{
    auto image = filledImage<sceneSize>(0xFF);
    setBytes(image, {{0, 0x00}, {2, 0x02}, {8, 0x40}, {9, 0x01}, {10, 0x7F}});
    setBytes(image, {{16, 0x01}, {17, 0x01}, {18, 0x00}, {19, 0x00}, {20, 0x7F}, {21, 0x02}});
    setBytes(image, {{24, 0x01}, {25, 0x40}, {26, 0x00}, {27, 0x00}, {28, 0x7F}, {29, 0x00}});
    return image;
}

constexpr auto defaultImage = makeDefaultImage();

// clang-format off
//                                  id byte sh mask  min  max off kind list
constexpr ParameterRow commonRows[] = {
    {0,  0, 0, 255,   0,  15,  0, 1, "Value"},          // Key Mode MIDI Channel
};
constexpr ParameterRow keyboardRows[] = {
    {2,  8, 0, 255, -12,  12, 64, 1, "Value"},          // Transpose
    {3,  9, 0, 255,   0,   3,  0, 3, "VelocityCurve"},  // Velocity Curve
    {4, 10, 0, 255,   0, 127,  0, 1, "Value"},          // Const Velocity Value
};
// Relative to the Mod Button (16) or the Sustain Button (24).
constexpr ParameterRow buttonRows[] = {
    {5,  0, 0, 255,   0,   1,  0, 3, "AssignType"},     // Assign Type
    {6,  1, 0, 255,   0, 127,  0, 1, "Value"},          // CC Number
    {7,  2, 0, 255,   0,   1,  0, 3, "ButtonBehavior"}, // Button Behavior
    {8,  3, 0, 255,   0, 127,  0, 1, "Value"},          // Off Value
    {9,  4, 0, 255,   0, 127,  0, 1, "Value"},          // On Value
    {10, 5, 0, 255,   0,   3,  0, 3, "OnOffSpeed"},     // OnOffSpeed (no such list: empty texts)
};
constexpr ParameterRow pitchRows[] = {
    {1,  2, 0, 255,   0,   3,  0, 3, "PitchBendSpeed"}, // Pitch Bend Speed
};

//  base stride elements rows
constexpr ParameterGroup groups[] = {
    {  0, 0,  1, commonRows},        // 0 Common
    {  0, 0,  1, keyboardRows},      // 1 Keyboard
    { 16, 8,  1, buttonRows},        // 2 Mod Button
    { 24, 8,  1, buttonRows},        // 3 Sustain Button
    {  0, 0,  1, pitchRows},         // 4 Pitch Button
};

constexpr int firstThree[] = {0, 1, 2};
constexpr int buttonList[] = {0, 1, 3, 4, 2, 5};
// Indexed by edit type: 1 Common, 2 Keyboard, 3 Mod and Sustain Button, 4 Pitch Button.
constexpr std::span<const int> blockLists[] = {
    {},
    {firstThree, 1},
    {firstThree, 3},
    {buttonList, 6},
    {firstThree, 1},
};
// clang-format on
} // namespace

extern constexpr ControllerModelSpec elvintModelSpec{
    10,     sceneSize,  defaultImage.data(), "ElvintParameterStrings", ControllerSubIdSource::fixed, 1, 1,
    groups, blockLists, blockLists,
};
