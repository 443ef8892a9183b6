#pragma once

#include "framework/DataCenter.h"
#include "models/controller/ControllerModelSpec.h"

class GlobalData;

// The model-table row's scene count of the model (one without a row).
int controllerSceneCount(const ControllerModelSpec& spec);
// New global data at the model's default global image when its model-table
// row has global data, else null.
GlobalData* createControllerGlobalData(const ControllerModelSpec& spec);

// The data center of a controller model: it starts with a set of as many
// scenes as the model-table row gives, each at the model's default image,
// and the global data where the row has it; it makes new scenes and sets of
// the model for receives, undo backups, pastes and drops.
template <class Scene, class Set> class ControllerDataCenter : public DataCenter
{
public:
    explicit ControllerDataCenter(const ControllerModelSpec& spec) : sceneCount(controllerSceneCount(spec))
    {
        setSceneSet(createSceneSet());
        setGlobalData(createControllerGlobalData(spec));
    }

    SceneData* createSceneData() const override { return new Scene(); }

    SceneSet* createSceneSet() const override
    {
        auto* set = new Set();
        for (int i = 0; i < sceneCount; ++i)
            set->add(new Scene());
        return set;
    }

private:
    const int sceneCount;
};
