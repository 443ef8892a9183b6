#pragma once

#include "models/controller/ControllerModelSpec.h"

#include <array>
#include <cstdint>

// The Cadrel's scene size, default image and parameter layout: the name and
// scene channel, nine channel strips of 23 bytes (channel, slider, knob, two
// buttons) and six transport buttons. Family id, scene count, chunk ids and
// texts stay in the model table; the Cadrel has no global data.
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
constexpr int sceneChannel = 16; // a channel byte that follows the scene channel
constexpr int assignNone = 0;
constexpr int assignControlChange = 1;
constexpr int assignSecond = 2; // a note on a button, MMC on a transport button

// Scene groups.
enum SceneGroup
{
    commonGroup = 0,
    groupCommonGroup = 1,
    knobGroup = 2,
    sliderGroup = 3,
    button1Group = 4,
    button2Group = 5,
    transportCommonGroup = 6,
    transportGroup = 7,
};

// The image a new or reset scene holds.
extern const std::array<std::uint8_t, sceneSize> defaultScene;

std::span<const ParameterGroup> sceneGroups();

extern const ControllerModelSpec spec;
} // namespace cadrel
