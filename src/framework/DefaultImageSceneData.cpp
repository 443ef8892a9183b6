/*
 * The image size is fixed at construction, with negative sizes becoming zero. initialise refills
 * the image from the default image, or with zeros when the default is null.
 */
#include "framework/DefaultImageSceneData.h"

#include <algorithm>

DefaultImageSceneData::DefaultImageSceneData(const std::uint8_t* defaultBytes, int size)
    : defaultImage(defaultBytes), image((size_t) std::max(size, 0), 0)
{
    initialise();
}

void DefaultImageSceneData::initialise()
{
    if (defaultImage != nullptr)
        std::copy(defaultImage, defaultImage + image.size(), image.begin());
    else
        std::fill(image.begin(), image.end(), 0);
}
