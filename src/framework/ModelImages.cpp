#include "framework/ModelImages.h"

#include <BinaryData.h>

juce::Image getModelImage(const juce::String& name)
{
    int size = 0;
    auto* data = BinaryData::getNamedResource((name + "_png").toRawUTF8(), size);
    if (data == nullptr || size <= 0)
        return {};
    // The embedded bytes never move, so the cache can key on their address.
    return juce::ImageCache::getFromMemory(data, size);
}
