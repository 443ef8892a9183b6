#pragma once

#include <array>
#include <cstdint>

// The Bostin's two byte images: a scene (name, X-Y pad, twelve pad blocks)
// and the global data (channel, velocity curve, constant velocity).
namespace bostin
{
constexpr int modelIndex = 16;
constexpr int sceneSize = 240;
constexpr int globalSize = 64;
constexpr int numPads = 12;
constexpr int sceneNameLength = 12;

// Stored values the rules and texts name.
constexpr int globalChannel = 16;  // a channel byte that follows the global channel
constexpr int numberOff = 128;     // a pad's CC/note number that sends nothing
constexpr int assignNone = 0;
constexpr int assignControlChange = 1;
constexpr int assignSecond = 2;    // pitch bend on an axis, note on a pad

// The image a new or reset scene holds.
extern const std::array<std::uint8_t, sceneSize> defaultScene;
// The image new or reset global data holds.
extern const std::array<std::uint8_t, globalSize> defaultGlobal;
} // namespace bostin
