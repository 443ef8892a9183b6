#pragma once

#include "framework/DataCenter.h"
#include "models/cadrel/CadrelSceneSet.h"

// The Cadrel document: four scenes at their defaults and no global data.
class CadrelDataCenter final : public DataCenter
{
public:
    CadrelDataCenter() { setSceneSet(createSceneSet()); }

    SceneData* createSceneData() const override { return new CadrelSceneData(); }
    SceneSet* createSceneSet() const override { return new CadrelSceneSet(); }
};
