#pragma once

#include "midi/Data.h"

// The image of one scene of a controller model.
class SceneData : public Data
{
public:
    // Copies the other image over this one when both have the same size;
    // images of different sizes are left alone. Returns whether it copied.
    virtual bool copyFrom(const SceneData& other);
};
