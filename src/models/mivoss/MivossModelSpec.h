#pragma once

#include "models/controller/ControllerModelSpec.h"

// Identity, default scene and parameter layout of the Mivoss. Family id,
// sizes of the file, chunk ids and texts stay in the model table.
namespace mivoss
{
constexpr int modelIndex = 6;
constexpr int sceneSize = 256;
constexpr int numDisplayTypes = 4;

extern const ControllerModelSpec spec;

// Scene groups.
enum SceneGroup
{
    commonGroup = 0,
    keyboardGroup = 1,
    modWheelGroup = 2,
    assignableSwitchGroup = 3,
    wirelessGroup = 4,
};
} // namespace mivoss
