#pragma once

#include "models/controller/ControllerModelSpec.h"

#include <array>
#include <cstdint>
#include <span>

// Identity, default images and parameter layout of the Lomadi. Family id,
// scene count, sizes, chunk ids and texts stay in the model table.
namespace lomadi
{
constexpr int modelIndex = 5;
constexpr int sceneCount = 5;
constexpr int sceneSize = 560;
constexpr int globalSize = 128;

const std::array<std::uint8_t, sceneSize>& defaultScene();
const std::array<std::uint8_t, globalSize>& defaultGlobal();

// Groups 0 to 8 of a scene; 0 to 4 of the global data (only 0 and 3 hold rows).
std::span<const ParameterGroup> sceneGroups();
std::span<const ParameterGroup> globalGroups();

extern const ControllerModelSpec spec;

// Scene groups.
enum SceneGroup
{
    commonGroup = 0,
    knobGroup = 1,
    sliderGroup = 2,
    trackSoloGroup = 3,
    trackMuteGroup = 4,
    trackRecGroup = 5,
    trackSelectGroup = 6,
    transportGroup = 7,
    jogGroup = 8,
};
constexpr int sceneGroupCount = 9;
constexpr int transportButtons = 12;

// Byte offsets within a scene.
constexpr int ledModeOffset = 12;
constexpr int knobOffset = 16;
constexpr int blockSize = 8;
constexpr int transportOffset = 400;
constexpr int jogOffset = 512;

// Global parameters of group 0 the Common tab addresses.
enum GlobalCommonParameter
{
    globalChannel = 0,
    controllerMode = 1,
    batteryType = 29,
    sceneButtonScrub = 30,
};
constexpr int powerGroup = 3;
} // namespace lomadi
