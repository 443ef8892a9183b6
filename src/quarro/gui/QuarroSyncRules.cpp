/*
 * Answers the sync questions the header declares by reading the device communicator's edit check,
 * the container's stored records and the host's globals flag; each call reads the current state
 * fresh and keeps nothing of its own.
 */
#include "quarro/gui/QuarroSyncRules.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroContainer.h"

namespace tessary_editor::quarro::sync
{
bool isProgramInSync(int p)
{
    return device_communicator::isProgramEditUnchanged(p) &&
           data::Container::getInstance()->program(p).state == data::Quarro_ProgramData::inStep;
}

bool anyProgramNeedsWrite()
{
    // Stops at the first program that is out of sync; with programCount at zero the answer is
    // false.
    for (int p = 0; p < programCount; ++p)
        if (!isProgramInSync(p))
            return true;
    return false;
}

bool allUserSlotsInSync()
{
    auto* container = data::Container::getInstance();
    for (int i = 0; i < userSlotCount; ++i)
    {
        const int state = container->userRecords[size_t(i)].syncState;
        // Any other state makes the whole answer false at once.
        if (state != 1 && state != 2 && state != 5)
            return false;
    }
    return true;
}

bool canWriteGlobalData()
{
    return data::Container::getInstance()->hasReceivedGlobals() && !ApplicationHost::getInstance()->globalsInSync;
}
} // namespace tessary_editor::quarro::sync
