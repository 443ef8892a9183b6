/*
 * Declares the undoable reset of one scene, backed by a full copy of the scene for undo.
 */
#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

class DeviceEnvironment;
class SceneData;

// Resets a whole scene to the model's default image.
class InitializeSceneDataAction : public juce::UndoableAction
{
public:
    InitializeSceneDataAction(DeviceEnvironment* environment, int sceneIndex);
    ~InitializeSceneDataAction() override;

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    DeviceEnvironment* const environment;
    const int sceneIndex;
    std::unique_ptr<SceneData> backup; // made at construction
    // The scene's modified flag from before perform, which undo puts back.
    bool savedModified = false;
};
