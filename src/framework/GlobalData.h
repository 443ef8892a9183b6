#pragma once

#include "midi/Data.h"

// The global-settings image of a controller model.
class GlobalData : public Data
{
public:
    // Copies the other image over this one when both have the same size.
    virtual bool copyFrom(const GlobalData& other);
};
