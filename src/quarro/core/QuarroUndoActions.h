#pragma once

#include "quarro/core/Quarro_ProgramData.h"
#include "quarro/core/Quarro_UserGenericFXData.h"

#include <juce_data_structures/juce_data_structures.h>

// The module's undoable changes. Each looks its records up again by index
// on every perform and undo; none is ever merged with another.
namespace tessary_editor::quarro::program
{
// Puts one program into the container and the edit copy.
class SetProgramDataAction : public juce::UndoableAction
{
public:
    // editCopyFollows: the edit copy takes the same record as the container;
    // otherwise it takes newEditProgram.
    SetProgramDataAction(int programIndex, const data::Quarro_ProgramData& newProgram, bool editCopyFollows,
                         const data::Quarro_ProgramData& newEditProgram = {});

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

    int32_t programIndex;
    data::Quarro_ProgramData newProgram;
    data::Quarro_ProgramData oldProgram;
    data::Quarro_ProgramData newEditProgram;
    data::Quarro_ProgramData oldEditProgram;
    bool wasEdited = false;
    bool editCopyFollows;
};

// One edit of a program of the edit copy, and the matching message to the device.
class FXParameterEditAction : public juce::UndoableAction
{
public:
    FXParameterEditAction(const ProgramBody& oldBody, const ProgramBody& newBody, int kind, uint16_t parameterId,
                          int64_t oldValue, int64_t newValue, int programIndex, bool fromDevice);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

    static constexpr int wholeProgramKind = 4;

    ProgramBody oldBody;
    ProgramBody newBody;
    int32_t kind;
    uint16_t parameterId;
    int64_t oldValue;
    int64_t newValue;
    int32_t programIndex;
    bool fromDevice;
};
} // namespace tessary_editor::quarro::program

namespace tessary_editor::quarro::global
{
// One of the twelve global settings, clamped to its range. It sends nothing:
// writing globals is the write transfer's.
class GlobalValueChangeAction : public juce::UndoableAction
{
public:
    GlobalValueChangeAction(int valueIndex, int oldValue, int newValue);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

    int32_t valueIndex;
    int32_t oldValue;
    int32_t newValue;

private:
    void apply(int value);
};
} // namespace tessary_editor::quarro::global

namespace tessary_editor::quarro::unit
{
// Puts one record into a user slot of the container.
class SetUserGenericFXDataAction : public juce::UndoableAction
{
public:
    SetUserGenericFXDataAction(int slotIndex, const data::Quarro_UserGenericFXData& record);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 820; }
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

    int32_t slotIndex;
    data::Quarro_UserGenericFXData newRecord;
    data::Quarro_UserGenericFXData oldRecord;
    bool wasEdited = false;
};

// Empties a user slot with the reset record (state 0), so that the next
// write transfer clears the device's slot.
class ClearUserGenericFXDataAction : public SetUserGenericFXDataAction
{
public:
    explicit ClearUserGenericFXDataAction(int slotIndex);
};
} // namespace tessary_editor::quarro::unit
