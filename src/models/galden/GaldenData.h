#pragma once

#include "framework/DataCenter.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/SceneSet.h"
#include "models/galden/GaldenImages.h"

// The Galden's one scene of 339 bytes, made at and reset to the default image.
class GaldenSceneData final : public DefaultImageSceneData
{
public:
    GaldenSceneData() : DefaultImageSceneData(galden::defaultScene.data(), galden::sceneSize) {}
};

// The Galden holds a single scene.
class GaldenSceneSet final : public SceneSet
{
public:
    GaldenSceneSet() { add(new GaldenSceneData()); }
};

// A Galden document: its scene at the default image; no global data.
class GaldenDataCenter final : public DataCenter
{
public:
    GaldenDataCenter() { setSceneSet(createSceneSet()); }

    SceneData* createSceneData() const override { return new GaldenSceneData(); }
    SceneSet* createSceneSet() const override { return new GaldenSceneSet(); }
};
