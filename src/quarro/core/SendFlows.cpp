/*
 * Writes editor state to the device: the global block, user slot changes (swaps first, then loads
 * and clears), a queue of programs, or the current program, and starts the send-all chain with an
 * identity request. Each send follows one pattern. detail::awaitReply installs the reply handler
 * and arms the watchdog, and then the request goes out. The handler stops the watchdog and checks
 * byte 6 for the acknowledge. It then either sends the next queued item or ends the step through
 * detail::endStep with a result code. The program handlers share the queue, counter and retry
 * count held in transfer().
 */
#include "quarro/core/TransferSteps.h"

#include "midi/CZQBMidiMessage.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroUndoActions.h"
#include "quarro/core/QuarroViews.h"

#include <cstdio>

namespace tessary_editor::quarro::device_communicator
{
namespace
{
namespace mc = midi_communication;
using data::Quarro_ProgramData;
using data::Quarro_UserGenericFXData;

// Reply handler for the global block. The module channel follows the container's MIDI channel
// setting only on an acknowledge, and only then does the host mark globals as in sync.
bool onWriteGlobalData(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    if (m.length <= 7)
    {
        detail::endStep(result::notThisDevice);
        return true;
    }
    std::printf("OnWriteGlobalData: status = %d\n", int(m.data[6]));
    if (m.data[6] != mc::function::acknowledge)
    {
        detail::endStep(result::refused);
        return true;
    }
    // The device holds these settings only once it has said so.
    mc::setModuleChannel(data::Container::getInstance()->globalValue(midiChannelSetting));
    ApplicationHost::getInstance()->globalsInSync = true;
    detail::endStep(result::done);
    return true;
}

// Runs only when a slot write ends or had nothing to send, because the user slot records may have
// changed.
void slotsChanged()
{
    refreshSlotList();
    services().commandStatusChanged();
    postWindowTitleRefresh();
}

// Every user slot whose record is clear-pending or load-pending goes to the front of the
// load-and-clear queue, so the highest matching index ends up first. Move states are left to the
// swap pass.
void queueLoadsAndClears()
{
    auto* container = data::Container::getInstance();
    auto& queue = mc::getLoadAndClearQueue();
    for (int i = 0; i < userSlotCount; ++i)
    {
        const int state = container->userRecords[size_t(i)].syncState;
        if (state == Quarro_UserGenericFXData::clearPending || state == Quarro_UserGenericFXData::loadPending)
            queue.push_front(i);
    }
}

// Declared ahead because sendLoadOrClear installs it as the reply handler before its definition.
bool onSendUserLoadClear(CZQBMidiMessage& m);

// Sends the head clear or unit block; false when nothing could be sent.
bool sendLoadOrClear()
{
    if (mc::getLoadAndClearQueue().empty())
        return false;
    // The handler goes in before the send, so a reply that comes at once already finds it.
    detail::awaitReply(onSendUserLoadClear, mc::function::acknowledge);
    mc::sendNextLoadOrClear();
    return true;
}

// The acknowledge of a swap, a clear or a unit block: false when it ended the
// step (too short: 1, the queues kept only for a swap; refused: 2, the queues emptied).
bool slotMessageAcknowledged(CZQBMidiMessage& m, const char* label, bool keepQueuesWhenShort)
{
    detail::stopWatchdog();
    if (m.length <= 7)
    {
        if (!keepQueuesWhenShort)
            mc::clearSlotQueues();
        detail::endStep(result::notThisDevice);
        return false;
    }
    std::printf("%s = %d\n", label, int(m.data[6]));
    if (m.data[6] != mc::function::acknowledge)
    {
        mc::clearSlotQueues();
        detail::endStep(result::refused);
        return false;
    }
    // Removes the handler that just fired; the caller installs the next one before it sends again.
    mc::clearReplyHandler();
    return true;
}

// Goes on with the next clear or unit block, or ends the slot write.
void continueLoadsAndClears()
{
    if (sendLoadOrClear())
        return;
    mc::clearSlotQueues();
    detail::endStep(result::done);
    slotsChanged();
}

// Each acknowledged swap is completed before the next is sent. When the swap queue runs out, or
// sendNextSwap sends nothing, the loads and clears are queued only now, after all swaps, and the
// pass moves on to them.
bool onSendSwap(CZQBMidiMessage& m)
{
    if (!slotMessageAcknowledged(m, "OnSendSwap status", true))
        return true;
    mc::completeSwap();
    if (!mc::getSwapQueue().empty())
    {
        detail::awaitReply(onSendSwap, mc::function::acknowledge);
        if (mc::sendNextSwap())
            return true;
    }
    queueLoadsAndClears();
    continueLoadsAndClears();
    return true;
}

bool onSendUserLoadClear(CZQBMidiMessage& m)
{
    if (!slotMessageAcknowledged(m, "OnSendUserLoadClear status", false))
        return true;
    mc::completeLoadOrClear();
    continueLoadsAndClears();
    return true;
}

// The edit copy goes into the container first, as one undo step, when it differs.
void storeBeforeSend(int n)
{
    if (isProgramEditUnchanged(n))
        return;
    auto& undo = getHostUndoManager();
    undo.beginNewTransaction();
    // perform runs the action at once inside the new transaction, so a single undo reverts the
    // store.
    undo.perform(new program::SetProgramDataAction(n, ApplicationHost::getInstance()->editProgram(n), true));
}

bool onProgramWriteAck(CZQBMidiMessage& m);

// The front of the queue is not popped here but only on its acknowledge, so a resend after
// sendAgain sends the same program. counter holds its number for the progress display.
void sendFrontProgram()
{
    auto& t = transfer();
    t.counter = t.programQueue.front();
    detail::awaitReply(onProgramWriteAck, mc::function::acknowledge);
    mc::sendProgramDump(t.counter);
}

bool onProgramWriteAck(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    auto& t = transfer();
    // With an empty queue no program is outstanding, so the reply cannot belong to this step.
    if (m.length <= 7 || t.programQueue.empty())
    {
        detail::endStep(result::notThisDevice);
        return true;
    }
    if (m.data[6] == mc::function::acknowledge)
    {
        // Only an acknowledged program is marked written and popped. The next program's edit copy
        // is stored before its dump goes out, as in startProgramSend.
        detail::markProgramWritten(t.programQueue.front());
        t.programQueue.pop_front();
        if (t.programQueue.empty())
        {
            detail::endStep(result::done);
            return true;
        }
        storeBeforeSend(t.programQueue.front());
        sendFrontProgram();
        return true;
    }
    if (m.data[6] == mc::function::sendAgain)
    {
        // Trace from 0: the first sendAgain gives 3 and a resend, then 2 and 1 with resends, and
        // the fourth gives 0 and ends the step as refused.
        t.retriesLeft = t.retriesLeft == 0 ? 3 : uint8_t(t.retriesLeft - 1);
        if (t.retriesLeft == 0)
        {
            detail::endStep(result::refused);
            return true;
        }
        // Waits on the message thread's timer; the MIDI input keeps flowing.
        mc::clearReplyHandler();
        detail::scheduleResend(sendFrontProgram);
        return true;
    }
    // Any other function byte ends the step as refused, with the queue left as it is.
    detail::endStep(result::refused);
    return true;
}

// Precondition: programQueue is not empty, since front() is read at once, and both callers check
// this. counted decides whether getTransferProgress shows counter out of 200 or a full bar.
bool startProgramSend(bool counted)
{
    auto& t = transfer();
    detail::openWindow("quarro_menu_communication_tx_programs");
    t.state = step::sendPrograms;
    t.countedProgress = counted;
    storeBeforeSend(t.programQueue.front());
    sendFrontProgram();
    return true;
}

// A single-message step. Any reply that gets past the stale filter ends it, with the code from
// acknowledgeResult.
bool onCurrentProgramWriteAck(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    detail::endStep(detail::acknowledgeResult(m));
    return true;
}
} // namespace

// Compares the host's edit copy of program n with the container's copy in two ranges and leaves
// out the bytes from image::endFiller up to image::endMagic. An index outside 0..programCount-1 is
// printed and replaced by 0.
bool isProgramEditUnchanged(int n)
{
    if (n < 0 || n >= programCount)
    {
        std::printf("Error edit program \n");
        std::printf("Program slot index error: %d\n", n);
        n = 0;
    }
    const auto& edited = ApplicationHost::getInstance()->programs[size_t(n)].body;
    const auto& stored = data::Container::getInstance()->programs[size_t(n)].body;
    return std::equal(edited.begin(), edited.begin() + image::endFiller, stored.begin()) &&
           std::equal(edited.begin() + image::endMagic, edited.begin() + programImageSize,
                      stored.begin() + image::endMagic);
}

// The write confirmation is asked once, and sendAll stays set so that later steps skip their own
// prompts. The identity reply sets deviceIdentified, and continueTransfer goes on to the globals
// only when it is set.
void sendAllData()
{
    if (!detail::canStartTransfer())
        return;
    auto& t = transfer();
    if (!t.sendAll && !confirmDeviceWrite())
        return;
    detail::openWindow("rusvel_menu_communication_send_all_data");
    t.sendAll = true;
    t.state = step::sendAll;
    t.countedProgress = false;
    detail::awaitReply(onIdentityReply, detail::identityReply);
    mc::sendIdentityRequest();
}

// Returns false only when no transfer could start or the user cancelled. On true the block is on
// its way and onWriteGlobalData ends the step.
bool transmitGlobalData()
{
    if (!detail::canStartTransfer())
        return false;
    auto& t = transfer();
    if (!t.sendAll && !confirmDeviceWrite())
        return false;
    t.state = step::sendGlobals;
    detail::openWindow("orlisk_menu_communication_write_globals");
    auto* container = data::Container::getInstance();
    // Setting k is written at byte 4 + k, so k = 0 lands just after the four marker bytes at the
    // start.
    for (int k = 0; k < globalSettingCount; ++k)
        container->rawGlobals[size_t(4 + k)] = container->globalValue(k);
    // The device takes the block only with its markers, also when it never sent one.
    RawGlobalBlock outgoing = container->rawGlobals;
    // Stamped on the copy only, so the container's rawGlobals keeps its own bytes 0..3 and 28..31.
    std::memcpy(outgoing.data(), "GLOB", 4);
    std::memcpy(outgoing.data() + 28, "GLED", 4);
    detail::awaitReply(onWriteGlobalData, mc::function::acknowledge);
    mc::sendGlobalDataDump(outgoing);
    return true;
}

// Returns 1 when a swap, load or clear went out and a reply handler will end the step, and 0
// otherwise. continueTransfer uses 0 to move straight on to programs.
int transmitUserGenericFX()
{
    if (!detail::canStartTransfer())
        return 0;
    auto& t = transfer();
    detail::openWindow("quarro_menu_communication_tx_genericfx");
    t.state = step::sendUserSlots;
    t.countedProgress = true;
    t.counter = 0;

    auto* container = data::Container::getInstance();
    for (int i = 0; i < userSlotCount; ++i)
    {
        // A record becomes a swap only if it is in a move state and its slot is 0 or more; it is
        // queued as the pair of that slot and its own index.
        const auto& record = container->userRecords[size_t(i)];
        if ((record.syncState == Quarro_UserGenericFXData::movePending ||
             record.syncState == Quarro_UserGenericFXData::loadedMovePending) &&
            record.slot >= 0)
            mc::getSwapQueue().push_front({record.slot, i});
    }
    // Installed before sendNextSwap; if that sends nothing, sendLoadOrClear puts its own handler
    // in its place.
    detail::awaitReply(onSendSwap, mc::function::acknowledge);
    if (mc::sendNextSwap())
        return 1;
    queueLoadsAndClears();
    if (sendLoadOrClear())
        return 1;

    // Nothing to send: no completion, so a send of all data goes on at once.
    detail::settleStep();
    // settleStep reports nothing, so the window opened above is closed here by hand.
    ApplicationHost::getInstance()->progressWindow.reset();
    slotsChanged();
    return 0;
}

// Queues every host program whose state is not invalid, in index order. Returns
// result::noProgramToSend when none qualifies, and 0 both when the send started and when it was
// refused or cancelled.
int transmitPrograms()
{
    if (!detail::canStartTransfer())
        return 0;
    auto& t = transfer();
    if (!t.sendAll && !confirmProgramWrite())
        return 0;
    // Rebuilt from empty so that no program is queued twice.
    t.programQueue.clear();
    auto* host = ApplicationHost::getInstance();
    for (int i = 0; i < programCount; ++i)
        if (host->programs[size_t(i)].state != Quarro_ProgramData::invalid)
            t.programQueue.push_back(uint8_t(i));
    if (t.programQueue.empty())
    {
        // Within a send of all data the chain ends here, and says why.
        if (t.sendAll)
            detail::endStep(result::noProgramToSend);
        return result::noProgramToSend;
    }
    startProgramSend(true);
    return 0;
}

// Queues the selected rows that are in range and hold a valid program, then sends them without
// counted progress. Returns false when nothing was queued or the start was refused.
bool transmitSelectedPrograms()
{
    if (!detail::canStartTransfer())
        return false;
    auto& t = transfer();
    if (!t.sendAll && !confirmProgramWrite())
        return false;
    auto* host = ApplicationHost::getInstance();
    for (int row : services().getSelectedProgramRows())
        if (row >= 0 && row < programCount && host->programs[size_t(row)].state != Quarro_ProgramData::invalid)
            t.programQueue.push_back(uint8_t(row));
    if (t.programQueue.empty())
        return false;
    return startProgramSend(false);
}

// Sends the host's current edit program as one dump; step::sendCurrentProgram lets
// continueTransfer end a send-all chain after it.
bool transmitCurrentProgram()
{
    if (!detail::canStartTransfer())
        return false;
    auto& t = transfer();
    detail::openWindow("rusvel_menu_communication_tx_current_prog");
    t.state = step::sendCurrentProgram;
    detail::awaitReply(onCurrentProgramWriteAck, mc::function::acknowledge);
    mc::sendCurrentProgramDump(currentEditProgram().body.data());
    return true;
}
} // namespace tessary_editor::quarro::device_communicator
