/*
 * Declares the undoable reset of one control in a scene, which keeps a whole-scene backup for
 * undo.
 */
#pragma once

#include "framework/ParameterBlockData.h"
#include "framework/ParameterInformation.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

class DeviceEnvironment;
class SceneData;

// Resets every parameter of one control of a scene to the model's default.
class InitializeBlockAction : public juce::UndoableAction
{
public:
    InitializeBlockAction(DeviceEnvironment* environment, int sceneIndex, const ParameterInformation& control);
    ~InitializeBlockAction() override;

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override;
    // No coalescing: each reset stays a separate undo step.
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    DeviceEnvironment* const environment;
    const int sceneIndex;
    // Held by value, so the action does not depend on the caller's control staying alive.
    const ParameterInformation control;
    std::unique_ptr<SceneData> backup; // made at construction
    bool savedModified = false;
};
