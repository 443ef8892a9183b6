#pragma once

#include "midi/SysExGenerator.h"

// The Bostin's scene and global dumps for the SysEx file export.
class BostinSysExGenerator final : public SysExGenerator
{
public:
    juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) override;
    juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) override;
};
