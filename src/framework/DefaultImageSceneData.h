#pragma once

#include "framework/SceneData.h"

#include <vector>

// A scene that owns an image of fixed size, made from and reset to a default
// image of the model. A model's scene class only names its default:
//
//     class AmbrelSceneData : public DefaultImageSceneData
//     {
//     public:
//         AmbrelSceneData() : DefaultImageSceneData(ambrelDefaultScene, 256) {}
//     };
class DefaultImageSceneData : public SceneData
{
public:
    // defaultImage must hold size bytes and outlive the object.
    DefaultImageSceneData(const std::uint8_t* defaultImage, int size);

    int getSize() const override { return (int) image.size(); }
    void initialise() override;

protected:
    std::uint8_t* imageBytes() override { return image.empty() ? nullptr : image.data(); }

private:
    const std::uint8_t* defaultImage;
    std::vector<std::uint8_t> image;
};
