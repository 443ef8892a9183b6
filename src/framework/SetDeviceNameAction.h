#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <cstdint>
#include <vector>

class DeviceEnvironment;

// Renames the device, whose name lives in the global data. Undo puts back
// the exact bytes the rename replaced (zero padding included) and the
// global-modified flag.
class SetDeviceNameAction : public juce::UndoableAction
{
public:
    SetDeviceNameAction(DeviceEnvironment* environment, const juce::String& newName);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    DeviceEnvironment* const environment;
    const juce::String newName;
    juce::String oldName;              // the name found at the last perform
    std::vector<std::uint8_t> oldImage; // the global data before it
    bool savedModified = false;
};
