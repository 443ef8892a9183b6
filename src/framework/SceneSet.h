#pragma once

#include "midi/DataSet.h"

class SceneData;

// All scenes of a device; item i is scene i.
class SceneSet : public DataSet
{
public:
    // Scene i takes the bytes of the other set's scene i, for every scene the
    // two sets share.
    virtual void copyFrom(const SceneSet& other);

    int getNumScenes() const { return getNumItems(); }
    // Scene index, or nullptr when it is outside the set or not scene data.
    SceneData* getScene(int index) const;
};
