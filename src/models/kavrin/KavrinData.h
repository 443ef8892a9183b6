#pragma once

#include "framework/DataCenter.h"
#include "framework/DefaultImageGlobalData.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/SceneSet.h"
#include "models/kavrin/KavrinModelSpec.h"

// One Kavrin scene of 240 bytes, made from and reset to the default scene.
class KavrinSceneData : public DefaultImageSceneData
{
public:
    KavrinSceneData() : DefaultImageSceneData(kavrin::defaultSceneImage, kavrin::sceneSize) {}
};

// The 128 bytes of global settings, made from and reset to the default image.
class KavrinGlobalData : public DefaultImageGlobalData
{
public:
    KavrinGlobalData() : DefaultImageGlobalData(kavrin::defaultGlobalImage, kavrin::globalSize) {}
};

// The device's eight scenes, each at the default image.
class KavrinSceneSet : public SceneSet
{
public:
    static constexpr int numScenes = 8;

    KavrinSceneSet()
    {
        for (int i = 0; i < numScenes; ++i)
            add(new KavrinSceneData());
    }
};

// A Kavrin document: eight default scenes and the default global data.
class KavrinDataCenter : public DataCenter
{
public:
    KavrinDataCenter()
    {
        setSceneSet(createSceneSet());
        setGlobalData(new KavrinGlobalData());
    }

    SceneData* createSceneData() const override { return new KavrinSceneData(); }
    SceneSet* createSceneSet() const override { return new KavrinSceneSet(); }
};
