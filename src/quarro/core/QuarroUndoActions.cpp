/*
 * Undoable changes to the module's container, edit copy and global settings, each saving what it
 * replaces on perform and putting it back on undo. SetProgramDataAction and the user-slot actions
 * also record whether the document was edited before, so undo clears the edited mark only when it
 * had been clear. The FX parameter edit swaps the edit copy's body and, when the program is on the
 * device, sends the changed parameter or the whole program, with extra freeze-target messages
 * around a freeze switch. Each perform and undo that gets past its index check notifies or
 * refreshes the views.
 */
#include "quarro/core/QuarroUndoActions.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/FXEditor.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroParameterMap.h"
#include "quarro/core/QuarroViews.h"
#include "quarro/core/Quarro_DataChangeBroadcaster.h"

#include <cstdio>

namespace tessary_editor::quarro
{
namespace
{
bool isEdited()
{
    return application::Quarro_DataEditStatus::getInstance()->isEdited();
}

void markEdited()
{
    application::Quarro_DataEditStatus::getInstance()->setEdited(true);
}

// After an undo: the document is unedited again only if it was before the action.
void unmarkEdited(bool wasEdited)
{
    if (!wasEdited && isEdited())
        application::Quarro_DataEditStatus::getInstance()->setEdited(false);
}

// True when parameterId is the sub-id-0 id of main id 10 + slotMainStride × kind, e.g. kind 2
// gives main id 46 and id 0x2E00; a negative kind or one at or past fxSlotCount never matches.
bool isFreezeId(int kind, uint16_t parameterId)
{
    return kind >= 0 && kind < fxSlotCount && parameterId == uint16_t((10 + slotMainStride * kind) << 8);
}

uint8_t slotFlags(const ProgramBody& body, int s)
{
    return fxSlot(body.data(), s)[slot::flags];
}

// A user unit chosen as FX type goes to the device as its SLOT FX choice, not its unit id.
int64_t asSlotFXChoice(int kind, uint16_t parameterId, const ProgramBody& body, int64_t value)
{
    if (kind != program::FXParameterEditAction::wholeProgramKind)
        return value;
    for (int s = 0; s < fxSlotCount; ++s)
    {
        // Only the id with main id 8 + slotMainStride × s and sub id 0 is rewritten; e.g. slot 1
        // is id 0x1A00.
        if (parameterId != uint16_t((8 + slotMainStride * s) << 8))
            continue;
        const int position = fx::data::FXEditor::findLoadedUnitPosition(fxSlot(body.data(), s));
        // When the slot holds a loaded user unit at list position p, the low 16 bits become 35 + p
        // and higher bits stay, so position 2 sends 37; a negative position leaves the value
        // unchanged.
        if (position >= 0)
            value = (value & ~int64_t(0xFFFF)) | int64_t(35 + position);
    }
    return value;
}
} // namespace

namespace program
{
SetProgramDataAction::SetProgramDataAction(int index, const data::Quarro_ProgramData& newRecord, bool follows,
                                           const data::Quarro_ProgramData& newEditRecord)
    : programIndex(index), newProgram(newRecord), newEditProgram(newEditRecord), editCopyFollows(follows)
{
}

bool SetProgramDataAction::perform()
{
    // The unsigned comparison rejects negative indices as well as those at or past programCount.
    if (uint32_t(programIndex) >= uint32_t(programCount))
        return false;
    auto* container = data::Container::getInstance();
    auto* host = ApplicationHost::getInstance();
    auto& stored = container->programs[size_t(programIndex)];
    // The stored record and the edited mark are saved before anything is overwritten, so undo can
    // restore both.
    oldProgram = stored;
    wasEdited = isEdited();
    data::copyProgram(stored, newProgram);
    markEdited();

    auto& edited = host->programs[size_t(programIndex)];
    // The edit copy's state is downgraded before it is saved, so undo restores notOnDevice rather
    // than inStep for it.
    if (newProgram.state == data::Quarro_ProgramData::notOnDevice &&
        edited.state == data::Quarro_ProgramData::inStep)
        edited.state = data::Quarro_ProgramData::notOnDevice;
    oldEditProgram = edited;
    // stored already holds newProgram here, so with editCopyFollows both copies end up identical.
    data::copyProgram(edited, editCopyFollows ? stored : newEditProgram);
    data::notifyDataChanged();
    return true;
}

bool SetProgramDataAction::undo()
{
    if (uint32_t(programIndex) >= uint32_t(programCount))
        return false;
    auto* container = data::Container::getInstance();
    auto* host = ApplicationHost::getInstance();
    auto& stored = container->programs[size_t(programIndex)];
    data::copyProgram(stored, oldProgram);
    // The device no longer holds what is restored.
    if (stored.state == data::Quarro_ProgramData::inStep)
        stored.state = data::Quarro_ProgramData::notOnDevice;
    // Clears the edited mark only if perform found it clear.
    unmarkEdited(wasEdited);
    data::copyProgram(host->programs[size_t(programIndex)], oldEditProgram);
    // The saved copies lose inStep too, so no record this action still holds carries that state.
    for (auto* kept : {&oldProgram, &oldEditProgram})
        if (kept->state == data::Quarro_ProgramData::inStep)
            kept->state = data::Quarro_ProgramData::notOnDevice;
    data::notifyDataChanged();
    return true;
}

FXParameterEditAction::FXParameterEditAction(const ProgramBody& oldBodyIn, const ProgramBody& newBodyIn, int kindIn,
                                             uint16_t id, int64_t oldValueIn, int64_t newValueIn, int index,
                                             bool fromDeviceIn)
    : oldBody(oldBodyIn),
      newBody(newBodyIn),
      kind(kindIn),
      parameterId(id),
      oldValue(oldValueIn),
      newValue(newValueIn),
      programIndex(index),
      fromDevice(fromDeviceIn)
{
}

bool FXParameterEditAction::perform()
{
    auto& edited = ApplicationHost::getInstance()->editProgram(programIndex);
    // The state is read before the body changes; every later send decision uses it.
    const int32_t state = edited.state;
    edited.body = newBody;
    std::printf("new value %d \n", int(newValue & 0xFFFF));
    // The value sent differs from newValue only for a whole-program FX type choice naming a loaded
    // user unit.
    const int64_t value = asSlotFXChoice(kind, parameterId, newBody, newValue);

    bool depthFreezeSwitchedOn = false;
    if (isFreezeId(kind, parameterId))
    {
        // Only a change that turns the slot's depthFreeze bit on counts; the freeze target then
        // gets the value before the parameter and 0 after it.
        depthFreezeSwitchedOn = (slotFlags(newBody, kind) & slot::depthFreeze) != 0 &&
                                (slotFlags(oldBody, kind) & slot::depthFreeze) == 0;
        if (depthFreezeSwitchedOn && state != data::Quarro_ProgramData::notOnDevice)
            device_communicator::sendProgramParameterCC(freezeTargetId, int16_t(value));
    }
    data::notifyDataChanged();

    if (state == data::Quarro_ProgramData::notOnDevice)
        return true;
    // An edit reported by the device is not sent back, except when it is replayed by undo or redo.
    if (fromDevice && !getHostUndoManager().isPerformingUndoRedo())
        return true;
    // With noParameter the whole current program is transmitted instead of one Control Change.
    if (parameterId == noParameter)
    {
        device_communicator::transmitCurrentProgram();
        return true;
    }
    device_communicator::sendProgramParameterCC(parameterId, int16_t(value));
    if (depthFreezeSwitchedOn)
        device_communicator::sendProgramParameterCC(freezeTargetId, 0);
    return true;
}

bool FXParameterEditAction::undo()
{
    auto& edited = ApplicationHost::getInstance()->editProgram(programIndex);
    const int32_t state = edited.state;
    edited.body = oldBody;
    data::notifyDataChanged();
    // Undo sends nothing for a program not on the device; unlike perform it does not check
    // fromDevice.
    if (state == data::Quarro_ProgramData::notOnDevice)
        return true;

    bool restoresDepthFreeze = false;
    bool restoresXYFreeze = false;
    if (isFreezeId(kind, parameterId))
    {
        const uint8_t before = slotFlags(oldBody, kind);
        const uint8_t after = slotFlags(newBody, kind);
        // Each flag counts only when undo turns it back on: set in oldBody, clear in newBody.
        restoresDepthFreeze = (after & slot::depthFreeze) == 0 && (before & slot::depthFreeze) != 0;
        restoresXYFreeze = (after & slot::xyFreeze) == 0 && (before & slot::xyFreeze) != 0;
    }
    // The sent value is derived from oldBody, so a user unit is looked up where it was before the
    // edit.
    const int64_t value = asSlotFXChoice(kind, parameterId, oldBody, oldValue);
    // Message order when depthFreeze returns: freeze target with the old value, the parameter,
    // then the freeze target with newValue; when xyFreeze returns the parameter is sent a second
    // time.
    if (restoresDepthFreeze)
        device_communicator::sendProgramParameterCC(freezeTargetId, int16_t(value));
    if (parameterId == noParameter)
    {
        device_communicator::transmitCurrentProgram();
        return true;
    }
    device_communicator::sendProgramParameterCC(parameterId, int16_t(value));
    if (restoresDepthFreeze)
        device_communicator::sendProgramParameterCC(freezeTargetId, int16_t(newValue));
    if (restoresXYFreeze)
        device_communicator::sendProgramParameterCC(parameterId, int16_t(value));
    return true;
}
} // namespace program

namespace global
{
GlobalValueChangeAction::GlobalValueChangeAction(int index, int oldValueIn, int newValueIn)
    : valueIndex(index), oldValue(oldValueIn), newValue(newValueIn)
{
}

void GlobalValueChangeAction::apply(int value)
{
    if (valueIndex >= 0 && valueIndex < globalSettingCount)
    {
        auto* container = data::Container::getInstance();
        const uint8_t min = container->globalMin(valueIndex);
        const uint8_t max = container->globalMax(valueIndex);
        // The value is cut to 8 bits before clamping, so 300 becomes 44; with a range of 1-10 that
        // stores 10, and 0 or 256 store 1. Only the third byte of the setting's three-byte group
        // is written.
        const uint8_t c = uint8_t(value);
        container->globalValues[size_t(3 * valueIndex + 2)] = c < min ? min : c <= max ? c : max;
    }
    // The views refresh even when valueIndex is out of range and nothing was written.
    refreshGlobals();
    postWindowTitleRefresh();
}

bool GlobalValueChangeAction::perform()
{
    apply(newValue);
    return true;
}

bool GlobalValueChangeAction::undo()
{
    apply(oldValue);
    return true;
}
} // namespace global

namespace unit
{
namespace
{
void refreshAfterUserRecordChange()
{
    refreshSlotList();
    services().commandStatusChanged();
    postWindowTitleRefresh();
    refreshPrograms();
}
} // namespace

SetUserGenericFXDataAction::SetUserGenericFXDataAction(int index, const data::Quarro_UserGenericFXData& record)
    : slotIndex(index), newRecord(record)
{
}

bool SetUserGenericFXDataAction::perform()
{
    if (uint32_t(slotIndex) >= uint32_t(userSlotCount))
        return false;
    auto& stored = data::Container::getInstance()->userRecords[size_t(slotIndex)];
    // The old record and the edited mark are saved first, and undo restores them the same way
    // SetProgramDataAction does.
    oldRecord = stored;
    wasEdited = isEdited();
    stored = newRecord;
    markEdited();
    refreshAfterUserRecordChange();
    return true;
}

bool SetUserGenericFXDataAction::undo()
{
    if (uint32_t(slotIndex) >= uint32_t(userSlotCount))
        return false;
    data::Container::getInstance()->userRecords[size_t(slotIndex)] = oldRecord;
    unmarkEdited(wasEdited);
    refreshAfterUserRecordChange();
    return true;
}

// Performs as a set with a default-constructed record, so undo restores whatever the slot held.
ClearUserGenericFXDataAction::ClearUserGenericFXDataAction(int index)
    : SetUserGenericFXDataAction(index, data::Quarro_UserGenericFXData())
{
}
} // namespace unit
} // namespace tessary_editor::quarro
