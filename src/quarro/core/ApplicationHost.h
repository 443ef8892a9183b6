#pragma once

#include "quarro/core/FXEditor.h"
#include "quarro/core/QuarroModuleServices.h"
#include "quarro/core/Quarro_ProgramData.h"
#include "quarro/core/QuarroSingletonHolder.h"

#include <memory>
#include <vector>

class Quarro_MainComponent;

namespace tessary_editor::quarro
{
// The Quarro module's host: the edit copy of the 200 programs the FX editor
// works on, the current program, the loaded units offered as FX types, the
// transfer progress window and the module's document flags.
class ApplicationHost
{
public:
    // Created on first use (null only for a request made while it is being created).
    static ApplicationHost* getInstance();
    // For getters that already hold the host's lock.
    static ApplicationHost* getInstanceWithoutChecking(PriorityRecursiveMutex& lock);
    // Deletes the host (the main component does so when it goes).
    static void deleteInstance();

    virtual ~ApplicationHost();

    // 36 plus the loaded units: the SLOT FX choices.
    int getSlotFXChoiceCount() const { return 36 + int(unitChoiceSlots.size()); }

    // Resets the container (programs, user records, global values) and the edit copy.
    void resetAllData();

    // The edit copy's program `index`; 200 or more prints "Error edit program " and gives program 0.
    data::Quarro_ProgramData& editProgram(int index);
    data::Quarro_ProgramData& currentProgram() { return editProgram(currentProgramIndex); }
    bool hasCurrentProgram() const { return currentProgramIndex < noCurrentProgram; }

    // Rebuilds unitChoiceSlots: the user slots, ascending, that hold a unit
    // (state 2 or more), each unit once.
    void rebuildUnitChoiceSlots();

    Quarro_MainComponent* mainComponent = nullptr;
    fx::data::FXEditor fxEditor;
    std::array<data::Quarro_ProgramData, programCount> programs;
    uint8_t currentProgramIndex = noCurrentProgram;
    std::vector<int> unitChoiceSlots;
    std::unique_ptr<TransferProgressWindow> progressWindow;
    bool globalsReceivedUnsaved = false;
    bool globalsInSync = false;

private:
    friend class QuarroSingletonHolder<ApplicationHost>;
    ApplicationHost() = default;
};

// The application's undo manager, on which the module records its edits.
juce::UndoManager& getHostUndoManager();

// The edit copy of the current program, printing "Error edit program " and
// giving program 0 when none is current.
inline data::Quarro_ProgramData& currentEditProgram()
{
    return ApplicationHost::getInstance()->currentProgram();
}
} // namespace tessary_editor::quarro
