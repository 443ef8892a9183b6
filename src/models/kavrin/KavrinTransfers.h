#pragma once

#include "framework/ChunkFileAccessor.h"
#include "framework/ControllerConnectionManager.h"
#include "midi/SysExGenerator.h"

// Scene-data, scene-set and global-data files under the Kavrin chunk ids.
class KavrinFileAccessor : public ChunkFileAccessor
{
public:
    KavrinFileAccessor();
};

// All six transfers, second generation, each inside the mode check.
class KavrinConnectionManager : public ControllerConnectionManager
{
public:
    KavrinConnectionManager();
};

// Second-generation scene and global dumps for the SysEx file export.
class KavrinSysExGenerator : public SysExGenerator
{
public:
    juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) override;
    juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) override;
};
