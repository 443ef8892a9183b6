#pragma once

#include "base/CZQBSingleton.h"

#include <juce_graphics/juce_graphics.h>

#include <map>

// Every picture decoded from the embedded PNG resources, kept by resource base
// name so each one is decoded once per process and shared afterwards. Entries
// are only added, never replaced; failures are not remembered. Message thread.
class ImageResourceManager : public CZQBSingleton<ImageResourceManager>
{
public:
    ImageResourceManager();
    ~ImageResourceManager();

    // The cached image of name, or a null image when none is cached.
    juce::Image find(const juce::String& name) const;
    // Keeps a valid image under name unless the name is present; returns the
    // cached image.
    juce::Image add(const juce::String& name, const juce::Image& image);
    int size() const { return (int) images.size(); }

private:
    struct NameOrder
    {
        bool operator()(const juce::String& a, const juce::String& b) const { return a.compare(b) < 0; }
    };
    std::map<juce::String, juce::Image, NameOrder> images;

    JUCE_LEAK_DETECTOR(ImageResourceManager)
};

// The embedded PNG resource <name>_png, decoded through the cache: null when
// the cache or the string-resource service is missing, or when the resource
// is missing or does not decode.
juce::Image getResourceImage(const juce::String& name);
