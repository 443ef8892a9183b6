#pragma once

#include "framework/ParameterInformation.h"
#include "models/pelvoy/PelvoyImages.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <cstdint>

class DeviceEnvironment;
class GlobalData;

// Renames one of the 32 user chord sets of the global data as an undo step.
// The name is global data, so the rename raises the global-modified flag.
// Undo puts back the exact name bytes the rename replaced, even bytes the
// name setter would refuse (a name received or opened may hold any byte).
// Undo and redo write only into the image the rename was made in: once
// another image has been received or opened, they leave it alone.
class SetChordSetNameAction : public juce::UndoableAction
{
public:
    SetChordSetNameAction(DeviceEnvironment* environment, const ParameterInformation& page,
                          const juce::String& newName, int chordSet);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

private:
    bool isSameImage(const GlobalData& data) const;

    DeviceEnvironment* const environment;
    const ParameterInformation page;
    const juce::String newName;
    juce::String oldName;
    // The set's name field before the last perform.
    std::array<std::uint8_t, pelvoy::chordSetNameBytes> oldBytes{};
    bool savedGlobalModified = false;
    const int chordSet;
    // The image renamed at the first perform.
    const GlobalData* image = nullptr;
    int imageGeneration = 0;
};
