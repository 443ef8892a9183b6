#pragma once

#include "framework/ChunkFileAccessor.h"
#include "framework/ControllerConnectionManager.h"
#include "midi/SysExGenerator.h"

// Scene-data, scene-set and global-data files under the Ivrane chunk ids.
// The sizes come from the data, so a model on the Ivrane's layout with global
// data of another size uses it too.
class IvraneFileAccessor final : public ChunkFileAccessor
{
public:
    IvraneFileAccessor();
};

// All six transfers of a model on the Ivrane's protocol: first generation
// with sub id 0, each inside the mode check, the scene write plain.
class IvraneFamilyConnectionManager : public ControllerConnectionManager
{
public:
    explicit IvraneFamilyConnectionManager(int modelIndex);
};

class IvraneConnectionManager final : public IvraneFamilyConnectionManager
{
public:
    IvraneConnectionManager();
};

// First-generation scene and global dumps (the model's family id, sub id 0)
// for the SysEx file export. The global dump is the one the global write
// sends, so a saved global dump is never empty.
class IvraneFamilySysExGenerator : public SysExGenerator
{
public:
    explicit IvraneFamilySysExGenerator(int modelIndex);

    juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) override;
    juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) override;

private:
    const int modelIndex;
};

class IvraneSysExGenerator final : public IvraneFamilySysExGenerator
{
public:
    IvraneSysExGenerator();
};
