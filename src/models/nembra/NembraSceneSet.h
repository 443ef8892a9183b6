#pragma once

#include "framework/SceneSet.h"

// The Nembra's scene set: it holds its one scene.
class NembraSceneSet final : public SceneSet
{
};
