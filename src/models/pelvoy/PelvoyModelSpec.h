#pragma once

#include "models/controller/ControllerModelSpec.h"

#include <array>
#include <cstdint>
#include <span>

// Identity, layout and default images of the Pelvoy; the default scene and
// global images are byte for byte what a new device holds.
namespace pelvoy
{
constexpr int sceneSize = 500;
constexpr int globalSize = 3667;
constexpr int sceneCount = 16;
constexpr int modelIndex = 3;

// Scene groups.
constexpr int commonGroup = 0;
constexpr int keyboardGroup = 1;
constexpr int midiCiGroup = 2;
constexpr int arpGroup = 3;
constexpr int chordGroup = 4;
constexpr int wheelGroup = 5;
constexpr int encoderGroup = 6;
constexpr int knobGroup = 7;
constexpr int buttonGroup = 8;
constexpr int knobSelectGroup = 9;
constexpr int knobsPerBank = 8;

// Scene layout.
constexpr int knobBase = 62;
constexpr int knobStride = 3;
constexpr int knobCount = 128;
constexpr int buttonBase = 446;
constexpr int buttonStride = 6;
constexpr int buttonCount = 9;
constexpr int sceneNameBytes = 10;

// Global layout.
constexpr int chordSetNameBase = 19;
constexpr int chordSetNameBytes = 6;
constexpr int chordSetCount = 32;
constexpr int chordBase = 211;
constexpr int chordStride = 9;
constexpr int chordsPerSet = 12;
constexpr int chordCount = chordSetCount * chordsPerSet;

const std::array<std::uint8_t, sceneSize>& defaultScene();
const std::array<std::uint8_t, globalSize>& defaultGlobal();

// The ten scene groups, the knob bank's without rows.
std::span<const ParameterGroup> sceneGroups();

extern const ControllerModelSpec spec;
} // namespace pelvoy
