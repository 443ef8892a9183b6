#pragma once

#include "framework/DataCenter.h"

// The data center of a one-scene keyboard controller: it starts with a set
// holding one scene at the model's default image, and makes new scenes and
// sets of the model for receives, undo backups, pastes and drops.
template <class Scene, class Set> class KeyboardDataCenter : public DataCenter
{
public:
    KeyboardDataCenter() { setSceneSet(createSceneSet()); }

    SceneData* createSceneData() const override { return new Scene(); }

    SceneSet* createSceneSet() const override
    {
        auto* set = new Set();
        set->add(new Scene());
        return set;
    }
};
