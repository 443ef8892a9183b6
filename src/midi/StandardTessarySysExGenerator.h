#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

class Data;

// Builds first-generation dump messages:
// F0 42 4g [model id] ss 7F <length> ff <packed data> F7.
class StandardTessarySysExGenerator
{
public:
    StandardTessarySysExGenerator(int model, int sub) : modelId(model), subId(sub) {}
    virtual ~StandardTessarySysExGenerator() = default;

    juce::MemoryBlock createSceneDataDump(const Data* data, int channel) const;
    juce::MemoryBlock createGlobalDataDump(const Data* data, int channel) const;

    // A complete dump of `size` bytes with function 40 (scene) or 51 (global).
    juce::MemoryBlock createDump(int function, const std::uint8_t* bytes, int size, int channel) const;

    int getModelId() const { return modelId; }
    int getSubId() const { return subId; }

private:
    int modelId;
    int subId;
};
