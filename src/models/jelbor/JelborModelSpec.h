#pragma once

#include "framework/ParameterGroup.h"
#include "models/controller/ControllerModelSpec.h"

#include <array>
#include <cstdint>
#include <span>

// Identity, default images and global layout of the Jelbor. Its scenes have
// the Ivrane's layout; sizes, chunk ids and texts stay in the model table.
namespace jelbor
{
constexpr int modelIndex = 9;
constexpr int sceneCount = 16;
constexpr int sceneSize = 640;
constexpr int globalSize = 104;

// The Ivrane's default scene with its own numbers on pads A 7, 8, 15 and 16.
const std::array<std::uint8_t, sceneSize>& defaultScene();
// The Ivrane's first 64 global bytes with local control on, then the
// favourite programs and the sound controls.
const std::array<std::uint8_t, globalSize>& defaultGlobal();

// Groups 0 to 4 of the global data.
std::span<const ParameterGroup> globalGroups();

extern const ControllerModelSpec spec;

enum GlobalGroup
{
    midiGroup = 0,
    velocityGroup = 1,
    commonGroup = 2,
    favoriteGroup = 3,
    soundGroup = 4,
};
constexpr int globalGroupCount = 5;

// Edit types of the global page's tabs, by group.
constexpr int globalEditTypes[globalGroupCount] = {14, 15, 16, 18, 19};

// Sixteen favourite slots of two bytes, low byte first, from byte 64; a slot
// holds a program index, 0 to programCount - 1.
constexpr int favoriteOffset = 64;
constexpr int favoriteSlots = 16;
constexpr int programCount = 512;
} // namespace jelbor
