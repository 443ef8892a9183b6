#pragma once

#include "models/controller/ControllerModelSpec.h"

// Identity, default scene and parameter layout of the Nembra. Family id,
// sizes of the file, chunk ids and texts stay in the model table.
namespace nembra
{
constexpr int modelIndex = 7;
constexpr int sceneSize = 256;
constexpr int numDisplayTypes = 5;
constexpr int wirelessGroup = 7;

extern const ControllerModelSpec spec;
} // namespace nembra
