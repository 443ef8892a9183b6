#pragma once

#include "framework/DataCenter.h"
#include "framework/DefaultImageGlobalData.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/SceneSet.h"
#include "models/jelbor/JelborModelSpec.h"

// One Jelbor scene of 640 bytes (the Ivrane's layout), made from and reset
// to the Jelbor's own default scene.
class JelborSceneData final : public DefaultImageSceneData
{
public:
    JelborSceneData() : DefaultImageSceneData(jelbor::defaultScene().data(), jelbor::sceneSize) {}
};

// The sixteen scenes of a Jelbor, each at the default image.
class JelborSceneSet final : public SceneSet
{
public:
    JelborSceneSet()
    {
        for (int scene = 0; scene < jelbor::sceneCount; ++scene)
            add(new JelborSceneData());
    }
};

// The Jelbor's 104 bytes of global settings.
class JelborGlobalData final : public DefaultImageGlobalData
{
public:
    JelborGlobalData() : DefaultImageGlobalData(jelbor::defaultGlobal().data(), jelbor::globalSize) {}
};

// A Jelbor document: sixteen default scenes and the default global data.
class JelborDataCenter final : public DataCenter
{
public:
    JelborDataCenter()
    {
        setSceneSet(new JelborSceneSet());
        setGlobalData(new JelborGlobalData());
    }

    SceneData* createSceneData() const override { return new JelborSceneData(); }
    SceneSet* createSceneSet() const override { return new JelborSceneSet(); }
};
