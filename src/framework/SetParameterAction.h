/*
 * Declares an undoable action that sets one parameter, addressed by scene, group, element and
 * parameter id, and keeps a scene backup for undo.
 */
#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

class DeviceEnvironment;
class SceneData;

// Sets one parameter of one control in a scene.
class SetParameterAction : public juce::UndoableAction
{
public:
    SetParameterAction(DeviceEnvironment* environment, int sceneIndex, int group, int element, int parameterId, int value);
    ~SetParameterAction() override;

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    DeviceEnvironment* const environment;
    const int sceneIndex, group, element, parameterId, value;
    bool savedModified = false;
    // Stays null when the backup cannot be made, and is reset when copying the scene into it
    // fails.
    std::unique_ptr<SceneData> backup; // made at the first perform
};
