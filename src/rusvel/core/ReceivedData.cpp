/*
 * Turns data the device sent into undoable document changes: a unit image into a working slot, a
 * reported header into a header-only slot, and a program dump into the current program. Each
 * change goes through an undo action, and the current program's sync statuses are recomputed
 * against the Container's working bank before it is stored.
 */
#include "rusvel/core/ReceivedData.h"

#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitCheck.h"

namespace tessary_editor::rusvel::unit
{
int applyReceivedUnitData(const int32_t* module, const int32_t* slotIndex, const juce::MemoryBlock& image)
{
    // A null module pointer gives code 0 and a null slot pointer gives -1. An empty image skips
    // the check, so a known module stores an empty unit.
    const int code = module != nullptr ? *module : 0;
    const int32_t slot = slotIndex != nullptr ? *slotIndex : -1;
    rusvel_data::Rusvel_UserUnitData unit;
    if (!image.isEmpty())
    {
        int detail = 0;
        if (const int result = checkUnitImage(image, code, code, unit, detail); result != readOk)
            return result;
    }
    if (findModule(code) == nullptr)
        return errorUserUnitData;
    const data::UserUnitSlotRecord record(slot, unit.image, unit.header, true);
    performSetUnitAction(code, slot, record);
    return readOk;
}

void applyReceivedSlotStatus(int module, const int32_t* slotIndex, const UnitHeader& header)
{
    const auto* info = findModule(module);
    if (info == nullptr)
        return;
    data::UserUnitSlotRecord record;
    record.header = header;
    record.slotIndex = slotIndex != nullptr ? *slotIndex : -1;
    record.slotState = header.targetWord() == 0 ? emptySlot : info->onDeviceState;
    performSetUnitAction(module, record.slotIndex, record);
}
} // namespace tessary_editor::rusvel::unit

namespace tessary_editor::rusvel::program
{
void applyReceivedCurrentProgram(const uint8_t* record)
{
    auto program = data::Rusvel_ProgramData::fromRecord(1, record, programRecordSize);
    program.updateUnitSyncStatus();
    if (auto* undo = hostUndoManager())
    {
        undo->beginNewTransaction();
        undo->perform(new SetCurrentProgramDataAction(program));
    }
    data::notifyDataChanged();
}
} // namespace tessary_editor::rusvel::program
