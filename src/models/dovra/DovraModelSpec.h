#pragma once

#include "models/controller/ControllerModelSpec.h"

// Identity, default scene and parameter layout of the Dovra. Family id,
// sizes of the file, chunk ids and texts stay in the model table.
namespace dovra
{
constexpr int modelIndex = 14;
constexpr int sceneSize = 256;
constexpr int numDisplayTypes = 4;

extern const ControllerModelSpec spec;

// Scene groups.
enum SceneGroup
{
    commonGroup = 0,
    keyboardGroup = 1,
    modWheelGroup = 2,
};
} // namespace dovra
