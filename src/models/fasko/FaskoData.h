#pragma once

#include "framework/DataCenter.h"
#include "framework/DefaultImageGlobalData.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/SceneSet.h"
#include "models/fasko/FaskoModelSpec.h"

// One Fasko scene of 97 bytes (sixteen pads of six bytes and a spare byte),
// made at and reset to the default image.
class FaskoSceneData final : public DefaultImageSceneData
{
public:
    FaskoSceneData() : DefaultImageSceneData(fasko::defaultScene.data(), fasko::sceneSize) {}
};

// The 47 bytes of global settings, made at and reset to the default image.
class FaskoGlobalData final : public DefaultImageGlobalData
{
public:
    FaskoGlobalData() : DefaultImageGlobalData(fasko::defaultGlobal.data(), fasko::globalSize) {}
};

// The device's four scenes, each at the default image.
class FaskoSceneSet final : public SceneSet
{
public:
    FaskoSceneSet()
    {
        for (int scene = 0; scene < fasko::numScenes; ++scene)
            add(new FaskoSceneData());
    }
};

// A Fasko document: four default scenes and the default global data.
class FaskoDataCenter final : public DataCenter
{
public:
    FaskoDataCenter()
    {
        setSceneSet(createSceneSet());
        setGlobalData(new FaskoGlobalData());
    }

    SceneData* createSceneData() const override { return new FaskoSceneData(); }
    SceneSet* createSceneSet() const override { return new FaskoSceneSet(); }
};
