#pragma once

#include "midi/SysExGenerator.h"
#include "models/keyboard/KeyboardModelSpec.h"

// The scene dump of a keyboard controller for the SysEx file export: the
// first-generation dump with the model's family id and sub id. Models that
// use the member id give an empty block without a current environment;
// there is no global dump.
class KeyboardSysExGenerator : public SysExGenerator
{
public:
    explicit KeyboardSysExGenerator(const KeyboardModelSpec& spec);

    juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) override;
    juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) override;

private:
    const KeyboardModelSpec& spec;
};
