#pragma once

#include "framework/DataCenter.h"
#include "framework/DefaultImageGlobalData.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/SceneSet.h"
#include "models/pelvoy/PelvoyImages.h"

// One Pelvoy scene: 500 bytes, made from and reset to the default scene.
class PelvoySceneData final : public DefaultImageSceneData
{
public:
    PelvoySceneData() : DefaultImageSceneData(pelvoy::defaultScene().data(), pelvoy::sceneSize) {}
};

// The sixteen scenes of a Pelvoy; item i is the device's scene i + 1.
class PelvoySceneSet final : public SceneSet
{
public:
    PelvoySceneSet()
    {
        for (int scene = 0; scene < pelvoy::sceneCount; ++scene)
            add(new PelvoySceneData());
    }
};

// The Pelvoy's 3667 bytes of global settings and user chord sets.
class PelvoyGlobalData final : public DefaultImageGlobalData
{
public:
    PelvoyGlobalData() : DefaultImageGlobalData(pelvoy::defaultGlobal().data(), pelvoy::globalSize) {}
};

// A Pelvoy document: sixteen default scenes and default global data.
class PelvoyDataCenter final : public DataCenter
{
public:
    PelvoyDataCenter()
    {
        setSceneSet(new PelvoySceneSet());
        setGlobalData(new PelvoyGlobalData());
    }

    SceneData* createSceneData() const override { return new PelvoySceneData(); }
    SceneSet* createSceneSet() const override { return new PelvoySceneSet(); }
};
