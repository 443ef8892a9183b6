/*
 * Copies one global image over another of the same size and counts the copy as a replacement.
 */
#include "framework/GlobalData.h"

#include <cstring>

bool GlobalData::copyFrom(const GlobalData& other)
{
    // Copying an image onto itself succeeds without raising the generation.
    if (&other == this)
        return true;
    const int size = getSize();
    if (other.getSize() != size || size <= 0 || getData() == nullptr || other.getData() == nullptr)
        return false;
    std::memcpy(getData(), other.getData(), (size_t) size);
    noteImageReplaced();
    return true;
}
