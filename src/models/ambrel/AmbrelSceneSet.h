#pragma once

#include "framework/SceneSet.h"

// The Ambrel's scene set: it holds its one scene.
class AmbrelSceneSet final : public SceneSet
{
};
