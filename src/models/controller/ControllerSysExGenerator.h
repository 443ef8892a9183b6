#pragma once

#include "midi/SysExGenerator.h"
#include "models/controller/ControllerModelSpec.h"

// The dumps of a controller model for the SysEx file export. First
// generation: the scene dump with the model's family id and sub id (models
// that use the member id give an empty block without a current environment)
// and no global dump. Second generation (without the member byte): scene and
// global dumps with the family id as model id.
class ControllerSysExGenerator : public SysExGenerator
{
public:
    explicit ControllerSysExGenerator(const ControllerModelSpec& spec);

    juce::MemoryBlock createSceneDataDump(Data* sceneData, int channel) override;
    juce::MemoryBlock createGlobalDataDump(Data* globalData, int channel) override;

private:
    const ControllerModelSpec& spec;
};
