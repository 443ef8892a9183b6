#pragma once

#include "models/controller/ControllerModelSpec.h"

#include <array>
#include <cstdint>
#include <span>

// The Bostin's sizes, default images and parameter layout: a scene of the
// name, the X-Y pad and twelve pad blocks; global data of the channel, the
// velocity curve and the constant velocity. Family id, scene count, chunk
// ids and texts stay in the model table.
namespace bostin
{
constexpr int modelIndex = 16;
constexpr int sceneSize = 240;
constexpr int globalSize = 64;
constexpr int numPads = 12;
constexpr int sceneNameLength = 12;

// Stored values the rules and texts name.
constexpr int globalChannel = 16; // a channel byte that follows the global channel
constexpr int numberOff = 128;    // a pad's CC/note number that sends nothing
constexpr int assignNone = 0;
constexpr int assignControlChange = 1;
constexpr int assignSecond = 2; // pitch bend on an axis, note on a pad

// Scene groups; group 4 stands for the three global parameters: it is
// counted but has no rows.
enum SceneGroup
{
    commonGroup = 0,
    xyCommonGroup = 1,
    xyAxisGroup = 2,
    triggerPadGroup = 3,
    globalGroup = 4,
};
constexpr int numGlobalParameters = 3;

// The global parameters, numbered 0 to 2, and the curve that uses the
// constant velocity.
enum GlobalParameter
{
    globalMidiChannel = 0,
    velocityCurve = 1,
    constVelocity = 2,
};
constexpr int constantCurve = 3;

// The image a new or reset scene holds.
extern const std::array<std::uint8_t, sceneSize> defaultScene;
// The image new or reset global data holds.
extern const std::array<std::uint8_t, globalSize> defaultGlobal;

// The global table, by global parameter.
std::span<const ParameterRow> globalRows();

extern const ControllerModelSpec spec;
} // namespace bostin
