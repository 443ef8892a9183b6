#pragma once

#include <array>
#include <cstdint>

// The Cadrel's scene image: the name and scene channel, nine channel strips
// of 23 bytes (channel, slider, knob, two buttons) and six transport buttons.
namespace cadrel
{
constexpr int modelIndex = 17;
constexpr int sceneSize = 256;
constexpr int sceneNameLength = 12;
constexpr int numStrips = 9;
constexpr int stripBase = 16;
constexpr int stripSize = 23;
constexpr int transportChannelByte = 224;
constexpr int numTransportButtons = 6;
constexpr int transportBase = 225;
constexpr int transportSize = 5;

// Stored values the rules and texts name.
constexpr int sceneChannel = 16;  // a channel byte that follows the scene channel
constexpr int assignNone = 0;
constexpr int assignControlChange = 1;
constexpr int assignSecond = 2;   // a note on a button, MMC on a transport button

// The image a new or reset scene holds.
extern const std::array<std::uint8_t, sceneSize> defaultScene;
} // namespace cadrel
