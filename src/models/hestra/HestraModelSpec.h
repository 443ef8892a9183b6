#pragma once

#include "models/controller/ControllerModelSpec.h"

// Identity, default scene and parameter layout of the Hestra. Family id,
// sizes of the file, chunk ids and texts stay in the model table.
namespace hestra
{
constexpr int modelIndex = 13;
constexpr int sceneSize = 256;
constexpr int numDisplayTypes = 5;

extern const ControllerModelSpec spec;
} // namespace hestra
