#pragma once

#include "framework/ParameterGroup.h"
#include "models/controller/ControllerModelSpec.h"

#include <array>
#include <cstdint>
#include <span>

// Identity, default images and parameter layout of the Fasko. Sizes, chunk
// ids and texts stay in the model table.
namespace fasko
{
constexpr int modelIndex = 11;
constexpr int sceneSize = 97;
constexpr int globalSize = 47;
constexpr int numScenes = 4;
constexpr int numPads = 16;
constexpr int padsPerRow = 8;
constexpr int padBytes = 6;

extern const std::array<std::uint8_t, sceneSize> defaultScene;
extern const std::array<std::uint8_t, globalSize> defaultGlobal;

// Scene groups: only the trigger pads hold parameters.
constexpr int padGroup = 1;
constexpr int sceneGroupCount = 6;
std::span<const ParameterGroup> sceneGroups();

// Pad parameters: four of them are bit fields of the pad's first byte.
enum PadParameter
{
    padAssignType = 0,
    padGateArp = 1,
    padBehavior = 2,
    padTouchScaleGateArp = 3,
    padNumber1 = 4,
    padNumber2 = 5,
    padNumber3 = 6,
    padNumber4 = 7,
    padChannel = 8,
};
constexpr int numPadParameters = 9;

enum PadAssignType
{
    assignNone = 0,
    assignControlChange = 1,
    assignNote = 2,
    assignProgramChange = 3,
};
constexpr int numberNone = 128;    // a number 2 to 4 that sends nothing
constexpr int globalChannel = 16;  // a channel byte that follows the global channel

// Global groups 2 to 5, one element each; 0 and 1 have no rows.
enum GlobalGroup
{
    commonGroup = 2,
    xyPadGroup = 3,
    touchScaleGroup = 4,
    userScaleGroup = 5,
};
std::span<const ParameterGroup> globalGroups();

extern const ControllerModelSpec spec;

// Common settings (group 2).
enum CommonParameter
{
    commonChannel = 0,
    commonVelocityCurve = 1,
    commonConstVelocity = 2,
    commonTempoHigh = 3,
    commonTempoLow = 4,
    commonMidiClock = 5,
};
constexpr int constCurve = 3;

constexpr int userScaleNotes = 12;
} // namespace fasko
