#pragma once

#include "framework/SceneSet.h"

// The Mivoss's scene set: it holds its one scene.
class MivossSceneSet final : public SceneSet
{
};
