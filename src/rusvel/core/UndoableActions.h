#pragma once

#include "rusvel/core/Container.h"

#include <juce_data_structures/juce_data_structures.h>

namespace tessary_editor::rusvel
{
// Refreshes that follow a change of the document: the programs' unit sync
// statuses and the broadcaster, a unit page's sync state, the global view.
void refreshProgramSyncStatus();
void refreshUnitPage(int module);
void refreshGlobalView();
// True when every device slot of the module is in one of its in-sync states.
bool isModuleInSync(int module);
} // namespace tessary_editor::rusvel

namespace tessary_editor::rusvel::program
{
class SetCurrentProgramDataAction : public juce::UndoableAction
{
public:
    explicit SetCurrentProgramDataAction(const data::Rusvel_ProgramData& program) : newProgram(program) {}

    bool perform() override;
    bool undo() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

    data::Rusvel_ProgramData newProgram;
    data::Rusvel_ProgramData oldProgram;
    bool editFlagBefore = false;

private:
    void store(const data::Rusvel_ProgramData& program);
};

// Replaces one library program (slot 0 to 99).
class SetProgramDataAction : public juce::UndoableAction
{
public:
    SetProgramDataAction(int librarySlot, const data::Rusvel_ProgramData& program)
        : slot(librarySlot), newProgram(program)
    {
    }

    bool perform() override;
    bool undo() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

    int32_t slot;
    data::Rusvel_ProgramData newProgram;
    data::Rusvel_ProgramData oldProgram;
    bool editFlagBefore = false;
};

class ProgramClearAction : public SetProgramDataAction
{
public:
    explicit ProgramClearAction(int librarySlot) : SetProgramDataAction(librarySlot, {}) {}
    int getSizeInUnits() override { return 1332; }
};
} // namespace tessary_editor::rusvel::program

namespace tessary_editor::rusvel::global
{
class GlobalValueChangeAction : public juce::UndoableAction
{
public:
    GlobalValueChangeAction(int index, int before, int after) : valueIndex(index), oldValue(before), newValue(after)
    {
    }

    bool perform() override;
    bool undo() override;
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

    int32_t valueIndex;
    int32_t oldValue;
    int32_t newValue;

private:
    bool apply(int value);
};
} // namespace tessary_editor::rusvel::global

namespace tessary_editor::rusvel::unit
{
// Replaces one working slot record of a module.
class UnitSlotAction : public juce::UndoableAction
{
public:
    UnitSlotAction(int module, int32_t slot, const data::UserUnitSlotRecord& record);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 884; }
    juce::UndoableAction* createCoalescedAction(juce::UndoableAction*) override { return nullptr; }

    const int module;
    int32_t slot;
    data::UserUnitSlotRecord newRecord;
    data::UserUnitSlotRecord oldRecord;
    bool editFlagBefore = false;

private:
    bool inRange() const;
    void afterChange();
};

template <int Module> class SetUserUnitDataAction : public UnitSlotAction
{
public:
    SetUserUnitDataAction(int32_t slotNumber, const data::UserUnitSlotRecord& record)
        : UnitSlotAction(Module, slotNumber, record)
    {
    }
};

template <int Module> class ClearUserUnitDataAction : public UnitSlotAction
{
public:
    explicit ClearUserUnitDataAction(int32_t slotNumber) : UnitSlotAction(Module, slotNumber, data::UserUnitSlotRecord())
    {
    }
};

using SetUserOscDataAction = SetUserUnitDataAction<oscModule>;
using SetUserModFXDataAction = SetUserUnitDataAction<modFXModule>;
using SetUserDelFXDataAction = SetUserUnitDataAction<delFXModule>;
using SetUserRevFXDataAction = SetUserUnitDataAction<revFXModule>;
using ClearUserOscDataAction = ClearUserUnitDataAction<oscModule>;
using ClearUserModFXDataAction = ClearUserUnitDataAction<modFXModule>;
using ClearUserDelFXDataAction = ClearUserUnitDataAction<delFXModule>;
using ClearUserRevFXDataAction = ClearUserUnitDataAction<revFXModule>;

// The set action of a module as one new undo transaction; false when the
// module is outside 1 to 4, there is no undo manager or the action refused.
bool performSetUnitAction(int module, int32_t slot, const data::UserUnitSlotRecord& record);
} // namespace tessary_editor::rusvel::unit
