#pragma once

#include "framework/ChunkFileAccessor.h"
#include "framework/ControllerConnectionManager.h"
#include "midi/SysExGenerator.h"

// The Pelvoy's settings files: ".pelvoy_data", ".pelvoy_set", ".pelvoy_glob".
class PelvoyFileAccessor final : public ChunkFileAccessor
{
public:
    PelvoyFileAccessor() : ChunkFileAccessor("PELVScnD", "PELVScnS", "PELVGlbD", true) {}
};

// The Pelvoy's transfers: second-generation frames with the member byte,
// every command inside the mode check.
class PelvoyConnectionManager final : public ControllerConnectionManager
{
public:
    PelvoyConnectionManager();
};

// The Pelvoy's scene and global dumps for the SysEx file export, with member
// byte 0: F0 42 4g 00 01 69 00 ...
class PelvoySysExGenerator final : public SysExGenerator
{
public:
    juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) override;
    juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) override;
};
