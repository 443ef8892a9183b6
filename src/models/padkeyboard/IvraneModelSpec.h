#pragma once

#include "framework/ParameterGroup.h"

#include <array>
#include <cstdint>
#include <span>

// Identity, default images and scene layout of the Ivrane. Sizes, chunk ids
// and texts stay in the model table.
namespace ivrane
{
constexpr int modelIndex = 8;
constexpr int sceneCount = 16;
constexpr int sceneSize = 640;
constexpr int globalSize = 88;

const std::array<std::uint8_t, sceneSize>& defaultScene();
const std::array<std::uint8_t, globalSize>& defaultGlobal();

// Groups 0 to 16 of a scene; group 16 (the model variant) has no rows.
std::span<const ParameterGroup> sceneGroups();

// The scene name: twelve bytes from the start of the scene.
constexpr int sceneNameOffset = 0;
constexpr int sceneNameSize = 12;

// Scene groups.
enum SceneGroup
{
    commonGroup = 0,
    keyboardGroup = 1,
    modWheelGroup = 2,
    padAGroup = 3,
    padBGroup = 4,
    chordScaleGroup = 5,
    touchPadGroup = 6,
    touchScaleGroup = 7,
    knobGroup = 8,
    sliderGroup = 9,
    soloGroup = 10,
    muteGroup = 11,
    recGroup = 12,
    transportGroup = 13,
    pedalSwitchGroup = 14,
    expressionGroup = 15,
    modelGroup = 16,
};
constexpr int sceneGroupCount = 17;

// The model variant of group 16: which panel the editor shows.
enum ModelVariant
{
    keys25 = 0,
    keys49 = 1,
};
// Pads 9 to 16 of each bank and every knob exist only on the 49-key variant.
constexpr int padsOn25Keys = 8;
} // namespace ivrane
