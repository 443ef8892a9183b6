#pragma once

#include "framework/SceneSet.h"

// The Hestra's scene set: it holds its one scene.
class HestraSceneSet final : public SceneSet
{
};
