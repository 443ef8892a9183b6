#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

class DeviceEnvironment;
class SceneData;

// Replaces a whole scene (received, pasted, dragged or loaded from a file).
class SetSceneDataAction : public juce::UndoableAction
{
public:
    // Copies source now; a source of another size than the model's scenes
    // (or none) makes an action that refuses to perform.
    SetSceneDataAction(DeviceEnvironment* environment, int sceneIndex, const SceneData* source);
    ~SetSceneDataAction() override;

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    DeviceEnvironment* const environment;
    const int sceneIndex;
    std::unique_ptr<SceneData> newScene; // made at construction
    std::unique_ptr<SceneData> backup;   // made at construction
    bool savedModified = false;
};
