#pragma once

#include "framework/SceneSet.h"
#include "models/bostin/BostinSceneData.h"

// The Bostin's four scenes, each at the default image.
class BostinSceneSet final : public SceneSet
{
public:
    static constexpr int numScenes = 4;

    BostinSceneSet()
    {
        for (int scene = 0; scene < numScenes; ++scene)
            add(new BostinSceneData());
    }
};
