/*
 * Implements the undo actions that replace the current program, a library program, a global value
 * or one working unit slot, and the refreshes they trigger. Each perform snapshots the old content
 * and the document's modified flag before writing, marks the document edited, then refreshes the
 * views; each undo writes the snapshot back and restores the flag. Every action works on whatever
 * currentDocument() returns at the moment of the call, not on a document captured when the action
 * was built.
 */
#include "rusvel/core/UndoableActions.h"

#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"

namespace tessary_editor::rusvel
{
namespace
{
bool editFlag()
{
    return application::Rusvel_DataEditStatus::getInstance()->isModified();
}

void markEdited()
{
    application::Rusvel_DataEditStatus::getInstance()->setModified(true);
}

// Clears the modified flag only when it was clear before perform; a flag that was already set
// stays set.
void restoreEditFlag(bool before)
{
    if (!before)
        application::Rusvel_DataEditStatus::getInstance()->setModified(false);
}
} // namespace

void refreshProgramSyncStatus()
{
    data::notifyDataChanged();
    if (auto* doc = currentDocument())
        doc->updateAllProgramSyncStatus();
}

bool isModuleInSync(int module)
{
    const auto* info = findModule(module);
    auto* doc = currentDocument();
    // With no module entry or no document there is nothing to compare, so the module counts as in
    // sync.
    if (info == nullptr || doc == nullptr)
        return true;
    for (int s = 0; s < info->slotCount; ++s)
        if (!isInSyncState(module, doc->unitSlots.working.slot(module, s)->slotState))
            return false;
    return true;
}

void refreshUnitPage(int module)
{
    data::notifyDataChanged();
    if (auto* v = mainView())
        v->updateSyncState(module);
}

void refreshGlobalView()
{
    if (auto* v = mainView())
        v->refreshGlobalView();
    postWindowTitleRefresh();
}
} // namespace tessary_editor::rusvel

namespace tessary_editor::rusvel::program
{
void SetCurrentProgramDataAction::store(const data::Rusvel_ProgramData& program)
{
    auto& current = currentDocument()->currentProgram();
    current.assignContent(program);
    // The sync status is recomputed against the working slots, so the stored program matches them
    // after both perform and undo.
    current.updateUnitSyncStatus(currentDocument()->unitSlots.working);
}

bool SetCurrentProgramDataAction::perform()
{
    auto* doc = currentDocument();
    // Without a document nothing is stored, yet true is returned, so the undo manager keeps an
    // action whose undo does nothing.
    if (doc == nullptr)
        return true;
    oldProgram.assignContent(doc->currentProgram());
    oldProgram.updateUnitSyncStatus(doc->unitSlots.working);
    // Must be read before markEdited below, otherwise undo would always see the flag as set.
    editFlagBefore = editFlag();
    store(newProgram);
    markEdited();
    data::notifyDataChanged();
    return true;
}

bool SetCurrentProgramDataAction::undo()
{
    if (currentDocument() == nullptr)
        return true;
    store(oldProgram);
    restoreEditFlag(editFlagBefore);
    data::notifyDataChanged();
    return true;
}

bool SetProgramDataAction::perform()
{
    auto* doc = currentDocument();
    // Returning false makes the undo manager drop the action, so an out-of-range slot leaves no
    // undo step.
    if (doc == nullptr || slot < 0 || slot >= libraryProgramCount)
        return false;
    auto& target = doc->libraryProgram(slot);
    oldProgram.assignContent(target);
    oldProgram.updateUnitSyncStatus(doc->unitSlots.working);
    editFlagBefore = editFlag();
    target.assignContent(newProgram);
    markEdited();
    // Updates the sync status of all programs, not only the replaced one.
    refreshProgramSyncStatus();
    return true;
}

bool SetProgramDataAction::undo()
{
    auto* doc = currentDocument();
    if (doc == nullptr || slot < 0 || slot >= libraryProgramCount)
        return false;
    doc->libraryProgram(slot).assignContent(oldProgram);
    restoreEditFlag(editFlagBefore);
    refreshProgramSyncStatus();
    return true;
}
} // namespace tessary_editor::rusvel::program

namespace tessary_editor::rusvel::global
{
bool GlobalValueChangeAction::apply(int value)
{
    // An unknown index or a missing document skips the write but still refreshes and reports
    // success; global changes never touch the modified flag.
    if (auto* doc = currentDocument(); doc != nullptr && valueIndex >= 0 && valueIndex < globalValueCount)
        doc->setGlobalValue(valueIndex, value);
    refreshGlobalView();
    return true;
}

bool GlobalValueChangeAction::perform()
{
    return apply(newValue);
}

bool GlobalValueChangeAction::undo()
{
    return apply(oldValue);
}
} // namespace tessary_editor::rusvel::global

namespace tessary_editor::rusvel::unit
{
UnitSlotAction::UnitSlotAction(int unitModule, int32_t slotIndex, const data::UserUnitSlotRecord& record)
    : module(unitModule), slot(slotIndex), newRecord(record)
{
}

bool UnitSlotAction::inRange() const
{
    const auto* info = findModule(module);
    return info != nullptr && currentDocument() != nullptr && slot >= 0 && slot < info->slotCount;
}

void UnitSlotAction::afterChange()
{
    refreshUnitPage(module);
    // Only the oscillator module also tells the host that its command states changed.
    if (module == oscModule)
        if (auto* h = host())
            h->commandStatusChanged();
    refreshProgramSyncStatus();
}

bool UnitSlotAction::perform()
{
    if (!inRange())
        return false;
    auto& target = *currentDocument()->unitSlots.working.slot(module, slot);
    // The whole record is copied, so undo restores every field of the slot.
    oldRecord = target;
    editFlagBefore = editFlag();
    target = newRecord;
    markEdited();
    afterChange();
    return true;
}

bool UnitSlotAction::undo()
{
    if (!inRange())
        return false;
    *currentDocument()->unitSlots.working.slot(module, slot) = oldRecord;
    restoreEditFlag(editFlagBefore);
    afterChange();
    return true;
}

bool performSetUnitAction(int module, int32_t slot, const data::UserUnitSlotRecord& record)
{
    auto* undo = hostUndoManager();
    if (undo == nullptr || findModule(module) == nullptr)
        return false;
    // A new transaction makes each set its own undo step. The slot is not checked here; perform
    // does that, and the undo manager deletes the action when perform returns false.
    undo->beginNewTransaction();
    return undo->perform(new UnitSlotAction(module, slot, record));
}
} // namespace tessary_editor::rusvel::unit
