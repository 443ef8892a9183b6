/*
 * Decodes embedded PNG resources on demand and keeps each result under its base name;
 * getResourceImage looks in the cache first and decodes only on a miss.
 */
#include "base/ImageResourceManager.h"

#include "base/CZQBResource.h"

ImageResourceManager::ImageResourceManager() = default;
ImageResourceManager::~ImageResourceManager() = default;

juce::Image ImageResourceManager::find(const juce::String& name) const
{
    const auto it = images.find(name);
    return it != images.end() ? it->second : juce::Image();
}

juce::Image ImageResourceManager::add(const juce::String& name, const juce::Image& image)
{
    if (!image.isValid())
        return {};
    // try_emplace leaves an existing entry in place, so a second add for the same name returns the
    // first image.
    return images.try_emplace(name, image).first->second;
}

juce::Image getResourceImage(const juce::String& name)
{
    auto* cache = ImageResourceManager::getInstance();
    auto* resource = CZQBResource::getInstance();
    if (cache == nullptr || resource == nullptr)
        return {};

    if (auto cached = cache->find(name); cached.isValid())
        return cached;

    // Decoding goes through the resource service's one reusable buffer.
    int size = 0;
    const char* bytes = resource->copyIntoBuffer(name, "png", size);
    if (bytes == nullptr || size <= 0)
        return {};
    // An image that fails to decode is invalid and is not kept, so the next call tries again.
    return cache->add(name, juce::ImageFileFormat::loadFrom(bytes, (size_t) size));
}
