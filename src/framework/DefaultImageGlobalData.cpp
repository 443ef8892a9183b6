/*
 * The image size is fixed at construction, with negative sizes becoming zero. initialise copies
 * the default image in, or zeroes the image when there is no default, then calls
 * noteImageReplaced.
 */
#include "framework/DefaultImageGlobalData.h"

#include <algorithm>

DefaultImageGlobalData::DefaultImageGlobalData(const std::uint8_t* defaultBytes, int size)
    : defaultImage(defaultBytes), image((size_t) std::max(size, 0), 0)
{
    initialise();
}

void DefaultImageGlobalData::initialise()
{
    if (defaultImage != nullptr)
        std::copy(defaultImage, defaultImage + image.size(), image.begin());
    else
        std::fill(image.begin(), image.end(), 0);
    noteImageReplaced();
}
