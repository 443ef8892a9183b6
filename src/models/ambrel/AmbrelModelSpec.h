#pragma once

#include "models/controller/ControllerModelSpec.h"

// Identity, default scene and parameter layout of the Ambrel. Family id,
// sizes of the file, chunk ids and texts stay in the model table.
namespace ambrel
{
constexpr int modelIndex = 15;
constexpr int sceneSize = 256;
constexpr int numDisplayTypes = 5;
constexpr int numKeys = 25;

extern const ControllerModelSpec spec;

// Scene groups.
enum SceneGroup
{
    commonGroup = 0,
    keyboardGroup = 1,
    modKeyGroup = 2,
    keyGroup = 3,
};
} // namespace ambrel
