#pragma once

#include "framework/DataCenter.h"
#include "framework/DefaultImageGlobalData.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/SceneSet.h"
#include "models/padkeyboard/IvraneModelSpec.h"

// One Ivrane scene of 640 bytes, made from and reset to the default scene.
class IvraneSceneData final : public DefaultImageSceneData
{
public:
    IvraneSceneData() : DefaultImageSceneData(ivrane::defaultScene().data(), ivrane::sceneSize) {}
};

// The sixteen scenes of an Ivrane, each at the default image.
class IvraneSceneSet final : public SceneSet
{
public:
    IvraneSceneSet()
    {
        for (int scene = 0; scene < ivrane::sceneCount; ++scene)
            add(new IvraneSceneData());
    }
};

// The Ivrane's 88 bytes of global settings.
class IvraneGlobalData final : public DefaultImageGlobalData
{
public:
    IvraneGlobalData() : DefaultImageGlobalData(ivrane::defaultGlobal().data(), ivrane::globalSize) {}
};

// An Ivrane document: sixteen default scenes and the default global data.
class IvraneDataCenter final : public DataCenter
{
public:
    IvraneDataCenter()
    {
        setSceneSet(new IvraneSceneSet());
        setGlobalData(new IvraneGlobalData());
    }

    SceneData* createSceneData() const override { return new IvraneSceneData(); }
    SceneSet* createSceneSet() const override { return new IvraneSceneSet(); }
};
