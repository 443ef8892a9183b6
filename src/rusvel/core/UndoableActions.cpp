#include "rusvel/core/UndoableActions.h"

#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/ModuleState.h"

namespace tessary_editor::rusvel
{
namespace
{
data::Document* document()
{
    auto* container = data::Container::getInstance();
    return container != nullptr ? &container->document : nullptr;
}

MainView* view()
{
    auto* host = ApplicationHost::getInstance();
    return host != nullptr ? host->getMainComponent() : nullptr;
}

bool editFlag()
{
    return application::Rusvel_DataEditStatus::getInstance()->isModified();
}

void markEdited()
{
    application::Rusvel_DataEditStatus::getInstance()->setModified(true);
}

void restoreEditFlag(bool before)
{
    if (!before)
        application::Rusvel_DataEditStatus::getInstance()->setModified(false);
}
} // namespace

void refreshProgramSyncStatus()
{
    data::notifyDataChanged();
    if (auto* doc = document())
        doc->updateAllProgramSyncStatus();
}

bool isModuleInSync(int module)
{
    const auto* info = findModule(module);
    auto* doc = document();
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
    if (auto* v = view())
        v->updateSyncState(module);
}

void refreshGlobalView()
{
    if (auto* v = view())
        v->refreshGlobalView();
    // The title follows asynchronously, as the main component's kind-2 message does.
    juce::MessageManager::callAsync(
        []
        {
            if (auto* host = ApplicationHost::getInstance())
                host->updateWindowTitle();
        });
}
} // namespace tessary_editor::rusvel

namespace tessary_editor::rusvel::program
{
void SetCurrentProgramDataAction::store(const data::Rusvel_ProgramData& program)
{
    auto& current = document()->currentProgram();
    current.assignContent(program);
    current.updateUnitSyncStatus(document()->unitSlots.working);
}

bool SetCurrentProgramDataAction::perform()
{
    auto* doc = document();
    if (doc == nullptr)
        return true;
    oldProgram.assignContent(doc->currentProgram());
    oldProgram.updateUnitSyncStatus(doc->unitSlots.working);
    editFlagBefore = editFlag();
    store(newProgram);
    markEdited();
    data::notifyDataChanged();
    return true;
}

bool SetCurrentProgramDataAction::undo()
{
    if (document() == nullptr)
        return true;
    store(oldProgram);
    restoreEditFlag(editFlagBefore);
    data::notifyDataChanged();
    return true;
}

bool SetProgramDataAction::perform()
{
    auto* doc = document();
    if (doc == nullptr || slot < 0 || slot >= libraryProgramCount)
        return false;
    auto& target = doc->libraryProgram(slot);
    oldProgram.assignContent(target);
    oldProgram.updateUnitSyncStatus(doc->unitSlots.working);
    editFlagBefore = editFlag();
    target.assignContent(newProgram);
    markEdited();
    refreshProgramSyncStatus();
    return true;
}

bool SetProgramDataAction::undo()
{
    auto* doc = document();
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
    if (auto* doc = document(); doc != nullptr && valueIndex >= 0 && valueIndex < globalValueCount)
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
    return info != nullptr && document() != nullptr && slot >= 0 && slot < info->slotCount;
}

void UnitSlotAction::afterChange()
{
    refreshUnitPage(module);
    if (module == oscModule)
        if (auto* host = ApplicationHost::getInstance())
            host->commandStatusChanged();
    refreshProgramSyncStatus();
}

bool UnitSlotAction::perform()
{
    if (!inRange())
        return false;
    auto& target = *document()->unitSlots.working.slot(module, slot);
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
    *document()->unitSlots.working.slot(module, slot) = oldRecord;
    restoreEditFlag(editFlagBefore);
    afterChange();
    return true;
}

bool performSetUnitAction(int module, int32_t slot, const data::UserUnitSlotRecord& record)
{
    auto* host = ApplicationHost::getInstance();
    auto* undo = host != nullptr ? host->getUndoManager() : nullptr;
    if (undo == nullptr || findModule(module) == nullptr)
        return false;
    undo->beginNewTransaction();
    return undo->perform(new UnitSlotAction(module, slot, record));
}
} // namespace tessary_editor::rusvel::unit
