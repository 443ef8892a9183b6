#pragma once

#include "framework/ChunkFileAccessor.h"
#include "framework/ControllerConnectionManager.h"
#include "midi/SysExGenerator.h"

// Scene-data, scene-set and global-data files under the Fasko chunk ids.
class FaskoFileAccessor final : public ChunkFileAccessor
{
public:
    FaskoFileAccessor();
};

// First-generation transfers inside the mode check; a scene write leaves
// the device on the written scene.
class FaskoConnectionManager final : public ControllerConnectionManager
{
public:
    FaskoConnectionManager();
};

// Scene and global dumps for the SysEx file export.
class FaskoSysExGenerator final : public SysExGenerator
{
public:
    juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) override;
    juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) override;
};
