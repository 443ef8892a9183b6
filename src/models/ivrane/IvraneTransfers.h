#pragma once

#include "framework/ChunkFileAccessor.h"
#include "framework/ControllerConnectionManager.h"
#include "midi/SysExGenerator.h"

// Scene-data, scene-set and global-data files under the Ivrane chunk ids.
class IvraneFileAccessor final : public ChunkFileAccessor
{
public:
    IvraneFileAccessor();
};

// All six transfers, first generation with sub id 0, each inside the mode check.
class IvraneConnectionManager final : public ControllerConnectionManager
{
public:
    IvraneConnectionManager();
};

// First-generation scene and global dumps (model id 0x11C, sub id 0) for the
// SysEx file export. The global dump is the one the global write sends.
class IvraneSysExGenerator final : public SysExGenerator
{
public:
    juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) override;
    juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) override;
};
