#pragma once

#include "midi/Data.h"

// The global-settings image of a controller model.
class GlobalData : public Data
{
public:
    // Copies the other image over this one when both have the same size.
    virtual bool copyFrom(const GlobalData& other);

    // Counts the times the whole image was replaced (copied, reset, read from
    // a file or received), so that an undo step taken from one image never
    // writes into the image that replaced it.
    int getImageGeneration() const { return imageGeneration; }
    void noteImageReplaced() { ++imageGeneration; }

private:
    int imageGeneration = 0;
};
