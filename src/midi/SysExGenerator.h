#pragma once

#include <juce_core/juce_core.h>

class Data;

// Builds a model's dump messages for the SysEx file export: one complete
// message from F0 to F7, or an empty block when the model has no such dump.
class SysExGenerator
{
public:
    virtual ~SysExGenerator() = default;
    virtual juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) = 0;
    virtual juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) = 0;
};
