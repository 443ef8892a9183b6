#pragma once

#include "framework/SceneSet.h"

// The Elvint's scene set: it holds its one scene.
class ElvintSceneSet final : public SceneSet
{
};
