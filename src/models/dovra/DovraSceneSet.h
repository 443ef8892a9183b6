#pragma once

#include "framework/SceneSet.h"

// The Dovra's scene set: it holds its one scene.
class DovraSceneSet final : public SceneSet
{
};
