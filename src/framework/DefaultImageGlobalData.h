#pragma once

#include "framework/GlobalData.h"

#include <vector>

// Global data that owns an image of fixed size, made from and reset to a
// default image of the model (see DefaultImageSceneData).
class DefaultImageGlobalData : public GlobalData
{
public:
    // defaultImage must hold size bytes and outlive the object.
    DefaultImageGlobalData(const std::uint8_t* defaultImage, int size);

    int getSize() const override { return (int) image.size(); }
    void initialise() override;

protected:
    std::uint8_t* imageBytes() override { return image.empty() ? nullptr : image.data(); }

private:
    const std::uint8_t* defaultImage;
    std::vector<std::uint8_t> image;
};
