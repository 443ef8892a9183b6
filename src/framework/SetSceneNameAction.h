#pragma once

#include <juce_data_structures/juce_data_structures.h>

class DeviceEnvironment;

// Renames a scene through the model's scene accessor. Undo puts back the
// scene's exact bytes (a name field of zero bytes stays zero bytes), and a
// rename that changes no byte leaves the modified flag alone.
class SetSceneNameAction : public juce::UndoableAction
{
public:
    SetSceneNameAction(DeviceEnvironment* environment, int sceneIndex, const juce::String& newName);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    DeviceEnvironment* const environment;
    const int sceneIndex;
    const juce::String newName;
    juce::String oldName; // the name found at the last perform
    juce::MemoryBlock oldImage; // the scene's bytes before the last perform
    bool savedModified = false;
};
