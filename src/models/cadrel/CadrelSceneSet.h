#pragma once

#include "framework/SceneSet.h"
#include "models/cadrel/CadrelSceneData.h"

// The Cadrel's four scenes, each at the default image.
class CadrelSceneSet final : public SceneSet
{
public:
    static constexpr int numScenes = 4;

    CadrelSceneSet()
    {
        for (int scene = 0; scene < numScenes; ++scene)
            add(new CadrelSceneData());
    }
};
