#pragma once

#include "midi/SysExGenerator.h"

// The Cadrel's scene dumps for the SysEx file export; it has no global dump.
class CadrelSysExGenerator final : public SysExGenerator
{
public:
    juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) override;
    juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) override;
};
