#pragma once

#include "framework/DataCenter.h"
#include "models/bostin/BostinGlobalData.h"
#include "models/bostin/BostinSceneSet.h"

// The Bostin document: four scenes and the global data, all at their defaults.
class BostinDataCenter final : public DataCenter
{
public:
    BostinDataCenter()
    {
        setSceneSet(createSceneSet());
        setGlobalData(new BostinGlobalData());
    }

    SceneData* createSceneData() const override { return new BostinSceneData(); }
    SceneSet* createSceneSet() const override { return new BostinSceneSet(); }
};
