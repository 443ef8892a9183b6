#pragma once

#include "models/controller/ControllerModelSpec.h"

// Identity, default scene and parameter layout of the Elvint. Family id,
// sizes of the file, chunk ids and texts stay in the model table.
namespace elvint
{
constexpr int modelIndex = 10;
constexpr int sceneSize = 64;
constexpr int numDisplayTypes = 6;

extern const ControllerModelSpec spec;

// Scene groups.
enum SceneGroup
{
    commonGroup = 0,
    keyboardGroup = 1,
    modButtonGroup = 2,
    sustainButtonGroup = 3,
    pitchButtonGroup = 4,
};
} // namespace elvint
