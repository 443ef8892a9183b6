#pragma once

#include "framework/ParameterBlockData.h"
#include "framework/ParameterInformation.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

class DeviceEnvironment;
class SceneData;

// Writes a block of parameters (from the clipboard or a drag) to one control of a scene.
class SetBlockDataAction : public juce::UndoableAction
{
public:
    SetBlockDataAction(DeviceEnvironment* environment, int sceneIndex, const ParameterBlockData& block, const ParameterInformation& control);
    ~SetBlockDataAction() override;

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    DeviceEnvironment* const environment;
    const int sceneIndex;
    const ParameterBlockData block;
    const ParameterInformation control;
    std::unique_ptr<SceneData> backup; // made at construction
    bool savedModified = false;
};
