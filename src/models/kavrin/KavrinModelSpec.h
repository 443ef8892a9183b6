#pragma once

#include "framework/ParameterGroup.h"

#include <cstdint>
#include <span>

// Identity, default images and parameter layout of the Kavrin. Sizes, chunk
// ids and texts stay in the model table.
namespace kavrin
{
constexpr int modelIndex = 4;
constexpr int sceneSize = 240;
constexpr int globalSize = 128;

extern const std::uint8_t defaultSceneImage[sceneSize];
extern const std::uint8_t defaultGlobalImage[globalSize];

// Groups 0 to 8 of a scene; group 9 has no rows.
std::span<const ParameterGroup> sceneGroups();
// Groups 0 to 5 of the global data; 1, 3 and 5 have no rows.
std::span<const ParameterGroup> globalGroups();

// Scene groups.
enum SceneGroup
{
    commonGroup = 0,
    keyboardGroup = 1,
    padGroup = 2,
    chordScaleGroup = 3,
    knobGroup = 4,
    xyGroup = 5,
    pitchModGroup = 6,
    touchScaleGroup = 7,
    sustainGroup = 8,
    emptyGroup = 9,
};
constexpr int sceneGroupCount = 10;
constexpr int emptyGroupParameterCount = 3;

// Global parameters of group 0 the pages address.
enum GlobalCommonParameter
{
    globalChannel = 0,
    clockSource = 27,
    tempoLow = 28,
    tempoHigh = 29,
    batteryType = 30,
    chordPadOctave = 31,
    easyScaleOctave = 32,
};
} // namespace kavrin
