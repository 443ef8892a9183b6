/*
 * Runs the SysEx exchanges between the editor and the device. Each transfer claims the busy flag
 * in beginTransfer, which also opens the progress window and arms the WaitThread time-out. The
 * transfer then installs one reply handler on the listener and sends a request. Replies and
 * time-outs arrive off the message thread and are only queued by post. handleAsyncUpdate
 * dispatches them, and handlers either ask for the next slot or block or call endTransfer with a
 * status. That status is also queued, and handleStatus then shows any error, refreshes the views,
 * frees busy and, during a receive-all or send-all, starts the next step of the chain.
 */
#include "rusvel/core/DeviceCommunicator.h"

#include "platform/Dialogs.h"
#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/Container.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/ReceivedData.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitCheck.h"

#include <cstdio>

namespace tessary_editor::rusvel::device_communicator
{
namespace
{
// Indexed by a module's offset (osc 0, modfx 1, delfx 2, revfx 3), which transferStatusKey gets as
// status minus the group's first code.
const char* const moduleSuffix[] = {"_osc", "_mod", "_del", "_rev"};

struct StepTitle
{
    int operation;
    const char* key;
};

// Maps an operation code to the translation key of its progress-window title.
const StepTitle stepTitles[] = {
    {1, "rusvel_menu_communication_rx_current_prog"},
    {2, "rusvel_menu_communication_receive_all_data"},
    {3, "rusvel_menu_communication_receive_all_data"},
    {4, "rusvel_menu_communication_receive_osc_slot_status"},
    {5, "rusvel_menu_communication_receive_modfx_slot_status"},
    {6, "rusvel_menu_communication_receive_delfx_slot_status"},
    {7, "rusvel_menu_communication_receive_revfx_slot_status"},
    {8, "rusvel_menu_communication_receive_osc_data"},
    {9, "rusvel_menu_communication_receive_modfx_data"},
    {10, "rusvel_menu_communication_receive_delfx_data"},
    {11, "rusvel_menu_communication_receive_revfx_data"},
    {12, "rusvel_menu_communication_tx_current_prog"},
    {13, "rusvel_menu_communication_tx_osc"},
    {14, "rusvel_menu_communication_tx_osc"},
    {15, "rusvel_menu_communication_tx_mod"},
    {16, "rusvel_menu_communication_tx_dly"},
    {17, "rusvel_menu_communication_tx_rev"},
    {18, "rusvel_menu_communication_receive_globals"},
    {19, "orlisk_menu_communication_write_globals"},
};

const char* titleOf(int operation)
{
    for (const auto& row : stepTitles)
        if (row.operation == operation)
            return row.key;
    // Unknown operations get an empty title.
    return "";
}

// Operation codes of a module's walks and send, by m (osc 0, modfx 1, delfx 2, revfx 3).
uint8_t slotStatusOperation(int m) { return uint8_t(4 + m); }
uint8_t unitDataOperation(int m) { return uint8_t(8 + m); }
uint8_t sendOperation(int m) { return uint8_t(14 + m); }
} // namespace

juce::String transferStatusKey(int status)
{
    // Most error groups hold four codes, one per module: status 14 is the payload-size group's
    // second entry and gives "rusvel_read_error_failed_to_unit_payload_size_mod".
    const auto perModule = [status](const char* base, int first)
    { return juce::String(base) + moduleSuffix[status - first]; };
    if (status == 4)
        return "midi_timeout";
    if (status >= 5 && status <= 8)
        return perModule("rusvel_read_error_failed_to_parse_user_unit_data", 5);
    if (status >= 9 && status <= 12)
        return perModule("rusvel_read_error_failed_to_unit_header_size", 9);
    if (status >= 13 && status <= 16)
        return perModule("rusvel_read_error_failed_to_unit_payload_size", 13);
    if (status >= 17 && status <= 20)
        return perModule("rusvel_read_error_failed_to_unit_load_size", 17);
    if (status == 21)
        return "rusvel_read_error_different_target_device";
    if (status == 22)
        return "rusvel_read_error_user_unit_file_wrong_module";
    if (status >= 23 && status <= 26)
        return perModule("rusvel_read_error_failed_to_unit_api_version", 23);
    if (status >= 27 && status <= 30)
        return perModule("rusvel_read_error_failed_to_unit_version", 27);
    if (status >= 31 && status <= 34)
        return perModule("rusvel_read_error_failed_to_unit_name", 31);
    if (status >= 35 && status <= 38)
        return perModule("rusvel_read_error_failed_to_unit_num_params", 35);
    if (status >= 39 && status <= 42)
        return perModule("rusvel_read_error_failed_to_unit_parameters", 39);
    if (status >= 48 && status <= 51)
        return perModule("rusvel_read_error_failed_to_user_unit_data", 48);
    if (status == 52)
        return "rusvel_read_error_failed_program_data";
    if (status >= 53 && status <= 56)
        return perModule("rusvel_read_error_failed_to_user_unit_data_size", 53);
    if (status == 57)
        return "rusvel_read_error_failed_program_data_size";
    if (status >= 58 && status <= 61)
        return perModule("rusvel_failed_midi_exclusive_message", 58);
    if (status >= 62 && status <= 65)
        return perModule("rusvel_read_error_invalid_elf_file", 62);
    static const char* const elfKeys[] = {
        "rusvel_read_error_elf_error_invalid",  "rusvel_read_error_elf_error_format",
        "rusvel_read_error_elf_error_size",     "rusvel_read_error_elf_error_load_size",
        "rusvel_read_error_elf_error_relocate", "rusvel_read_error_elf_error_resolve",
        "rusvel_read_error_elf_error_memory"};
    // Codes 66 to 72 pick the seven ELF keys in order. Any code not listed above, such as 0 to 3
    // or 43 to 47, falls through to "midi_unknown_error".
    if (status >= 66 && status <= 72)
        return elfKeys[status - 66];
    return "midi_unknown_error";
}

// ---------------------------------------------------------------- wait thread

WaitThread::WaitThread() : juce::Thread({})
{
}

WaitThread::~WaitThread()
{
    {
        std::scoped_lock guard(callbackLock);
        // The callback is dropped under the lock first, so a tick racing the destructor cannot
        // call into its owner.
        timeoutCallback = nullptr;
    }
    signalThreadShouldExit();
    // Wakes an idle wait(50) so the exit request is seen at once.
    wake.signal();
    stopThread(10000);
}

void WaitThread::setTimeoutCallback(std::function<void(int)> callback)
{
    std::scoped_lock guard(callbackLock);
    timeoutCallback = std::move(callback);
}

void WaitThread::startWaiting()
{
    // Arming comes before the start and the wake, so the loop sees an armed wait as soon as it
    // runs. The thread is started lazily on the first wait.
    armed = true;
    if (!isThreadRunning())
        startThread();
    wake.signal();
}

void WaitThread::stopWaiting()
{
    // Only disarms: the count is left as is and the thread keeps idling.
    armed = false;
}

void WaitThread::run()
{
    while (!threadShouldExit())
    {
        // An idle thread polls every 50 ms or whenever startWaiting signals it.
        if (!armed.load())
        {
            wake.wait(50);
            continue;
        }
        const int32_t c = counter.load();
        counter = c + 1;
        // Each armed pass adds one tick of at least a millisecond. Once the count reaches
        // tickLimit, the wait disarms and fires the callback once with status 4, which maps to
        // "midi_timeout".
        if (c >= tickLimit.load())
        {
            armed = false;
            std::scoped_lock guard(callbackLock);
            // The callback runs while callbackLock is held, so setTimeoutCallback blocks until it
            // returns.
            if (timeoutCallback)
                timeoutCallback(4);
            continue;
        }
        // A real sleep: the toolkit's wait for a millisecond spins with yields,
        // which burns a core for the whole transfer and, on a busy machine,
        // stretches each tick to tens of milliseconds.
        juce::Thread::sleep(1);
    }
}

// ---------------------------------------------------------------- communicator

DeviceCommunicator::DeviceCommunicator(CZQBMidi& client) : midi(client)
{
    // Every callback that can fire off the message thread only posts an event, and the real work
    // happens in handleAsyncUpdate.
    listener.setSysExSink([this](std::vector<uint8_t> bytes) { post({Event::sysEx, std::move(bytes), 0, 0}); });
    listener.notificationHandler = [this](CZQBMidiMessage& m) { return onCurrentProgramChanged(m); };
    // Completion is queued as well, so handleStatus runs after the reply handler that ended the
    // transfer has returned, not inside it.
    completionCallback = [this](int status) { post({Event::status, {}, status, 0}); };
    // The generation tells a time-out that fired for a step already answered.
    waitThread.setTimeoutCallback([this](int status)
                                  { post({Event::timeout, {}, status, waitGeneration.load()}); });
    midi.addListener(&listener);
}

DeviceCommunicator::~DeviceCommunicator()
{
    // The listener is removed first, so no new SysEx can arrive while the rest is torn down.
    midi.removeListener(&listener);
    listener.setSysExSink(nullptr);
    waitThread.setTimeoutCallback(nullptr);
    waitThread.stopThread(10000);
    // Drops any queued update, so handleAsyncUpdate cannot run on a destroyed object.
    cancelPendingUpdate();
    listener.clearCallbacks();
    if (auto* h = host(); h != nullptr && h->getCommunicator() == this)
    {
        // Its progress window reads this communicator's state.
        h->closeProgressWindow();
        h->setCommunicator(nullptr);
    }
}

void DeviceCommunicator::post(Event event)
{
    {
        std::scoped_lock guard(eventLock);
        // The lock only guards the queue. triggerAsyncUpdate may merge several posts into one
        // call, which is why handleAsyncUpdate drains the whole queue.
        events.push_back(std::move(event));
    }
    triggerAsyncUpdate();
}

void DeviceCommunicator::handleAsyncUpdate()
{
    for (;;)
    {
        Event event;
        {
            std::scoped_lock guard(eventLock);
            if (events.empty())
                return;
            // One event is taken under the lock and handled outside it, so handlers may post
            // further events, and this loop picks them up in the same call.
            event = std::move(events.front());
            events.pop_front();
        }
        switch (event.kind)
        {
            case Event::sysEx:
            {
                CZQBMidiMessage message(event.bytes.data(), int(event.bytes.size()));
                // Goes to whichever reply or notification handler is installed at this moment.
                listener.dispatch(message);
                break;
            }
            case Event::timeout:
                // Only the wait that is still armed for this step may end it.
                if (event.generation == waitGeneration.load() && busy.load())
                {
                    listener.dropTransferHandlers();
                    // report, not endTransfer: the wait thread has already disarmed itself.
                    report(event.value);
                }
                break;
            case Event::status: handleStatus(event.value); break;
        }
    }
}

void DeviceCommunicator::send(const midi::Bytes& message)
{
    midi.send(message.data(), int(message.size()));
}

void DeviceCommunicator::startWait()
{
    // The count is reset first so the new step gets the full time. The generation is bumped before
    // arming so time-outs left from the previous step are ignored.
    waitThread.resetCount();
    ++waitGeneration;
    waitThread.startWaiting();
}

void DeviceCommunicator::stopWait()
{
    waitThread.stopWaiting();
    waitThread.resetCount();
    ++waitGeneration;
}

void DeviceCommunicator::openAndLaunchProgress(const char* titleKey)
{
    if (auto* h = host())
        if (auto* window = h->openProgressWindow(juce::translate(titleKey)))
            window->launch();
}

bool DeviceCommunicator::beginTransfer(uint8_t operation, bool perSlot, const char* titleKey)
{
    // exchange claims busy atomically. When another transfer holds it, nothing in state is touched
    // and false is returned.
    if (busy.exchange(true))
        return false;
    state.operation = operation;
    state.perSlotTransfer = perSlot;
    if (perSlot)
        state.slotCounter = 0;
    openAndLaunchProgress(titleKey);
    startWait();
    // Leftover handlers are dropped here, so callers must install their reply handler only after
    // this returns true.
    listener.dropTransferHandlers();
    return true;
}

void DeviceCommunicator::endTransfer(int status)
{
    stopWait();
    listener.dropTransferHandlers();
    // The status travels through completionCallback as a queued event and reaches handleStatus
    // later.
    report(status);
}

void DeviceCommunicator::report(int status)
{
    if (completionCallback)
        completionCallback(status);
}

// ---------------------------------------------------------------- requests

void DeviceCommunicator::sendIdentityRequest()
{
    send(midi::identityRequest());
}

void DeviceCommunicator::requestSlotStatus(int module, int slot)
{
    send(midi::slotRequest(state.sysExChannel, midi::slotStatusRequest, module, slot));
    // The log line is picked by module - 1, so it expects module codes 1 to 4, with osc printed
    // for code 4. findModule guards the lookup.
    static const char* const lines[] = {"req mod fx slot: %d \n", "req del fx slot: %d \n", "req rev fx slot: %d \n",
                                        "req osc slot: %d \n"};
    if (findModule(module) != nullptr)
        std::printf(lines[module - 1], slot);
}

void DeviceCommunicator::requestUnitData(int module, int slot)
{
    send(midi::slotRequest(state.sysExChannel, midi::unitDataRequest, module, slot));
    static const char* const lines[] = {"req modfx data: %d \n", "req delfx data: %d \n", "req revfx data: %d \n",
                                        "req osc data: %d \n"};
    if (findModule(module) != nullptr)
        std::printf(lines[module - 1], slot);
}

// ---------------------------------------------------------------- receive starters

void DeviceCommunicator::receiveSlotStatus(int module)
{
    const auto* info = findModule(module);
    // titleOf(4 + offset) is the same code slotStatusOperation gives. The walk starts at slot 0,
    // and onSlotStatus asks for every later slot.
    if (info == nullptr || !beginTransfer(slotStatusOperation(info->offset), true, titleOf(4 + info->offset)))
        return;
    listener.setReplyHandler([this, module](CZQBMidiMessage& m) { return onSlotStatus(module, m); });
    requestSlotStatus(module, 0);
}

void DeviceCommunicator::receiveUnitData(int module)
{
    const auto* info = findModule(module);
    if (info == nullptr)
        return;
    // The block buffer is reset before the walk, so blocks from an earlier transfer are not mixed
    // in.
    blockBuffer.clear();
    blockBuffer.moreBlocksExpected = false;
    if (!beginTransfer(unitDataOperation(info->offset), true, titleOf(8 + info->offset)))
        return;
    listener.setReplyHandler([this, module](CZQBMidiMessage& m) { return onUnitData(module, m); });
    requestUnitData(module, 0);
}

void DeviceCommunicator::receiveGlobalData()
{
    std::printf("start receive global data\n");
    if (!beginTransfer(opReceiveGlobals, false, titleOf(opReceiveGlobals)))
        return;
    listener.setReplyHandler([this](CZQBMidiMessage& m) { return onReceiveGlobalData(m); });
    send(midi::vendorRequest(state.sysExChannel, midi::globalDataRequest));
}

void DeviceCommunicator::receiveCurrentProgram()
{
    if (!beginTransfer(opReceiveCurrentProgram, false, titleOf(opReceiveCurrentProgram)))
        return;
    listener.setReplyHandler([this](CZQBMidiMessage& m) { return onReceiveCurrentProgram(m); });
    send(midi::vendorRequest(state.sysExChannel, midi::currentProgramRequest));
}

void DeviceCommunicator::receiveUnits(int module)
{
    if (findModule(module) == nullptr || busy.load())
        return;
    // Yes (1) receives full unit data, No (2) only slot status, and Cancel (0) nothing. busy is
    // checked first, so no question is asked during a transfer.
    const int answer = confirmReceiveUnitData();
    if (answer == 2)
        receiveSlotStatus(module);
    else if (answer == 1)
        receiveUnitData(module);
}

int DeviceCommunicator::receiveAllData()
{
    // -1 means nothing was started: busy, a send-all in progress, or cancelled. 0 means the
    // identity request went out.
    if (busy.load() || state.sendAllRunning.load())
        return -1;
    const int answer = confirmReceiveUnitData();
    if (answer == 0)
        return -1;
    std::printf("start receive all project\n");
    // The chain starts with the identity exchange under the chosen operation code, so its success
    // status leads startNextChainStep to either unit data or slot status for osc.
    if (!beginTransfer(answer == 1 ? opReceiveAllData : opReceiveAllStatus, false, titleOf(opReceiveAllData)))
        return -1;
    state.receiveAllRunning = true;
    // The chain begins with an identity exchange, which sets the SysEx channel before any module
    // is asked.
    listener.setReplyHandler([this](CZQBMidiMessage& m) { return onIdentityReply(m); });
    sendIdentityRequest();
    return 0;
}

void DeviceCommunicator::sendAllData()
{
    // One chain at a time: a receive-all or any other transfer keeps it out.
    if (busy.load() || state.receiveAllRunning.load() || !confirmDeviceWrite())
        return;
    if (!beginTransfer(opSendAll, false, titleOf(opSendAll)))
        return;
    state.sendAllRunning = true;
    listener.setReplyHandler([this](CZQBMidiMessage& m) { return onIdentityReply(m); });
    sendIdentityRequest();
}

void DeviceCommunicator::requestDeviceIdentity()
{
    // Sends the identity request outside a transfer: busy is not claimed and no wait is armed, but
    // the reply still reports a status through the completion path.
    if (busy.load())
        return;
    listener.dropTransferHandlers();
    listener.setReplyHandler([this](CZQBMidiMessage& m) { return onIdentityReply(m); });
    sendIdentityRequest();
}

// ---------------------------------------------------------------- ports and confirmations

void DeviceCommunicator::reopenMidiPorts()
{
    // Both ports are closed first, so every early return below leaves them closed.
    midi.closeInput();
    midi.closeOutput();
    auto* h = host();
    auto* services = h != nullptr ? h->getServices() : nullptr;
    if (services == nullptr)
        return;
    const auto preferences = services->getPreferences();
    // The manual-port preference picks the names from preferences; otherwise the names come from
    // the device environment.
    const juce::String in = preferences.midiPortManualSetting ? preferences.midiInPortName
                                                              : services->getDeviceInputPortName();
    const juce::String out = preferences.midiPortManualSetting ? preferences.midiOutPortName
                                                               : services->getDeviceOutputPortName();
    if (in.isEmpty() || out.isEmpty() || !midi.openInputByName(in))
        return;
    // A failed output closes the input again, so only both ports are ever left open together.
    if (!midi.openOutputByName(out))
        midi.closeInput();
}

bool DeviceCommunicator::confirmDeviceWrite()
{
    auto* h = host();
    auto* services = h != nullptr ? h->getServices() : nullptr;
    // The question is skipped only when preferences exist and turn the warning off. Without
    // services the user is still asked.
    if (services != nullptr && !services->getPreferences().warningBeforeWriting)
        return true;
    ui::ScopedModalDialog dialog;
    return platform::Dialogs::get().askOkCancel(platform::Dialogs::Icon::warning, juce::translate("warning"),
                                                juce::translate("warning_on_device_write"), juce::translate("OK"),
                                                juce::translate("Cancel"));
}

int DeviceCommunicator::confirmReceiveUnitData()
{
    ui::ScopedModalDialog dialog;
    const int answer = platform::Dialogs::get().askYesNoCancel(
        platform::Dialogs::Icon::warning, juce::translate("warning"),
        juce::translate("Rusvel_warning_on_device_receive_unit_data"), juce::translate("Yes"), juce::translate("No"),
        juce::translate("Cancel"));
    return answer == platform::Dialogs::yes ? 1 : answer == platform::Dialogs::no ? 2 : 0;
}

// ---------------------------------------------------------------- reply handlers

bool DeviceCommunicator::onCurrentProgramChanged(CZQBMidiMessage& message)
{
    // Returns false for any message that is not the current-program-changed notice.
    if (!midi::isCurrentProgramChanged(message.data, message.length))
        return false;
    if (auto* doc = currentDocument())
        doc->currentProgram().state = 2;
    data::notifyDataChanged();
    return true;
}

bool DeviceCommunicator::onIdentityReply(CZQBMidiMessage& message)
{
    // A negative channel means the reply was not accepted, which is reported as status 1.
    const int channel = midi::acceptIdentityReply(message.data, message.length);
    stopWait();
    listener.dropTransferHandlers();
    if (channel < 0)
    {
        report(1);
        return false;
    }
    // The channel is used by every later vendor message, and deviceIdentified lets a receive-all
    // or send-all chain go on past its first step.
    state.sysExChannel = channel;
    state.deviceIdentified = true;
    report(0);
    return true;
}

bool DeviceCommunicator::onSlotStatus(int module, CZQBMidiMessage& message)
{
    // info is not checked here: this handler is only installed after findModule found the module.
    const auto* info = findModule(module);
    const int m = info->offset;
    stopWait();
    switch (midi::checkVendorFrame(message.data, message.length, state.sysExChannel, midi::slotStatusReply))
    {
        case midi::FrameCheck::foreign: endTransfer(1); return false;
        case midi::FrameCheck::wrongFunction: endTransfer(2); return false;
        case midi::FrameCheck::ok: break;
    }
    std::printf("actual size %d\n", message.length);
    UnitHeader header;
    // An occupied slot's reply carries the unit header from byte 10. An empty slot's reply keeps
    // the default header.
    if (message.length == midi::occupiedSlotStatusLength)
    {
        if (!midi::unpackPayload(message.data, message.length, 10, header.bytes.data(), unitHeaderSize))
        {
            endTransfer(5 + m);
            return false;
        }
    }
    else if (message.length != midi::emptySlotStatusLength)
    {
        // Any other length fails: a shorter one gives 5 + m and a longer one 9 + m. For osc (m 0),
        // a too-long reply gives 9, "..._header_size_osc".
        endTransfer(message.length < midi::occupiedSlotStatusLength ? 5 + m : 9 + m);
        return false;
    }

    // The reply's slot is taken from slotCounter, so replies must come in request order.
    const int32_t slot = state.slotCounter;
    unit::applyReceivedSlotStatus(module, &slot, header);
    state.slotCounter = uint8_t(slot + 1);
    if (slot + 1 < info->slotCount)
    {
        // The wait is restarted and the handler reinstalled before the next slot is requested.
        startWait();
        listener.dropTransferHandlers();
        listener.setReplyHandler([this, module](CZQBMidiMessage& next) { return onSlotStatus(module, next); });
        requestSlotStatus(module, slot + 1);
        return true;
    }
    if (auto* doc = currentDocument())
        doc->unitSlots.copyModuleToReceived(module);
    state.slotCounter = 0;
    endTransfer(0);
    return true;
}

int DeviceCommunicator::statusForUnitResult(int result, int m)
{
    switch (result)
    {
        // Unit-reader error codes become status codes, with m adding the module's offset.
        case unit::errorDifferentTarget: return 21;
        case unit::errorPayloadSize: return 13 + m;
        case unit::errorLoadSize: return 17 + m;
        case unit::errorUserUnitData: return 48 + m;
        case unit::errorWrongModule: return 22;
        case unit::errorApiVersion: return 23 + m;
        case unit::errorUnitVersion: return 27 + m;
        case unit::errorUnitName: return 31 + m;
        case unit::errorParameterCount: return 35 + m;
        // Results 44 to 48 move down one, to statuses 43 to 47.
        case 44: return 43;
        case 45: return 44;
        case 46: return 45;
        case 47: return 46;
        case 48: return 47;
        // Results 31 to 37 pick the ELF keys: 33 gives 68, "rusvel_read_error_elf_error_size". Any
        // other result gives 62 + m, an invalid ELF for that module.
        case 31: case 32: case 33: case 34: case 35: case 36: case 37: return 66 + (result - 31);
        default: return 62 + m;
    }
}

bool DeviceCommunicator::onUnitData(int module, CZQBMidiMessage& message)
{
    const auto* info = findModule(module);
    const int m = info->offset;
    stopWait();
    const uint8_t* b = message.data;
    // Every byte of the head is checked to be there before it is read.
    const bool frameOk = message.length >= 12 &&
                         midi::checkVendorFrame(b, message.length, state.sysExChannel, midi::unitDataBlock) ==
                             midi::FrameCheck::ok &&
                         b[7] == module && b[8] < info->slotCount;
    if (!frameOk)
    {
        blockBuffer.clear();
        endTransfer(58 + m);
        return false;
    }
    const int32_t slot = b[8];
    const int blockCount = b[9];
    const int blockNumber = b[10];

    // Block number 0 hands an empty image to the reader and finishes the slot in a single message.
    if (blockNumber == 0)
    {
        const int32_t moduleCode = module;
        unit::applyReceivedUnitData(&moduleCode, &slot, {});
        blockBuffer.moreBlocksExpected = false;
    }
    else
    {
        collectUnitDataBlock(blockBuffer, b, message.length);
        // An image announced larger than the module's largest is refused as 13 + m before more
        // blocks are taken.
        if (blockBuffer.expected > info->largestImage)
        {
            blockBuffer.clear();
            endTransfer(13 + m);
            return false;
        }
        // The image is complete when the size prefix has been read, the collected bytes reach the
        // expected size and this is the last numbered block.
        if (blockBuffer.prefixRead && blockBuffer.collected == blockBuffer.expected && blockNumber == blockCount)
        {
            const int32_t moduleCode = module;
            const int result = unit::applyReceivedUnitData(&moduleCode, &slot, blockBuffer.bytes);
            if (result != unit::readOk)
            {
                blockBuffer.clear();
                endTransfer(statusForUnitResult(result, m));
                return false;
            }
            blockBuffer.moreBlocksExpected = false;
        }
        else if (blockBuffer.collected < blockBuffer.expected && blockNumber < blockCount)
        {
            // More is needed only while both the bytes and the block numbers are short. Any other
            // mix fails as 53 + m.
            blockBuffer.moreBlocksExpected = true;
        }
        else
        {
            blockBuffer.clear();
            blockBuffer.moreBlocksExpected = false;
            endTransfer(53 + m);
            return false;
        }
    }

    if (blockBuffer.moreBlocksExpected)
    {
        // Only the time-out restarts: the installed handler stays, so the slot's next block comes
        // back here.
        startWait();
        return true;
    }
    // The walk advances by slotCounter, not by the slot byte of the message.
    const int next = state.slotCounter + 1;
    state.slotCounter = uint8_t(next);
    if (next < info->slotCount)
    {
        blockBuffer.clear();
        listener.setReplyHandler([this, module](CZQBMidiMessage& reply) { return onUnitData(module, reply); });
        requestUnitData(module, next);
        startWait();
        return true;
    }
    if (auto* doc = currentDocument())
        doc->unitSlots.copyModuleToReceived(module);
    blockBuffer.clear();
    state.slotCounter = 0;
    endTransfer(0);
    return true;
}

bool DeviceCommunicator::onReceiveCurrentProgram(CZQBMidiMessage& message)
{
    stopWait();
    switch (midi::checkVendorFrame(message.data, message.length, state.sysExChannel, midi::currentProgramDump))
    {
        case midi::FrameCheck::foreign: endTransfer(1); return false;
        case midi::FrameCheck::wrongFunction: endTransfer(2); return false;
        case midi::FrameCheck::ok: break;
    }
    // A wrong length gives 57, and a record that fails validation after unpacking from byte 7
    // gives 52.
    if (message.length != midi::currentProgramDumpLength)
    {
        endTransfer(57);
        return false;
    }
    uint8_t record[programRecordSize];
    midi::unpackPayload(message.data, message.length, 7, record, programRecordSize);
    if (!data::isValidProgramRecord(record, sizeof(record)))
    {
        endTransfer(52);
        return false;
    }
    program::applyReceivedCurrentProgram(record);
    endTransfer(0);
    return true;
}

bool DeviceCommunicator::onReceiveGlobalData(CZQBMidiMessage& message)
{
    stopWait();
    switch (midi::checkVendorFrame(message.data, message.length, state.sysExChannel, midi::globalDataDump))
    {
        case midi::FrameCheck::foreign: endTransfer(1); return false;
        case midi::FrameCheck::wrongFunction: endTransfer(2); return false;
        case midi::FrameCheck::ok: break;
    }
    // A wrong length is reported as status 1.
    if (message.length != midi::globalDataDumpLength)
    {
        endTransfer(1);
        return false;
    }
    if (auto* doc = currentDocument())
    {
        // Unpacked into the record and then clamped into the values using the bounds already in
        // globalValues.
        midi::unpackPayload(message.data, message.length, 7, doc->globalRecord.data(), globalRecordSize);
        data::globalRecordToValues(doc->globalRecord.data(), doc->globalValues.data());
        // Later vendor messages use the channel the device just reported as value 11.
        state.sysExChannel = doc->midiChannel();
    }
    if (auto* h = host())
    {
        h->globalsReceived = true;
        h->globalsSynced = true;
    }
    endTransfer(0);
    return true;
}

void DeviceCommunicator::sendCurrentProgram()
{
    auto* doc = currentDocument();
    // Unlike the device's own editor, this send has a time-out too.
    if (doc == nullptr || !beginTransfer(opSendCurrentProgram, state.perSlotTransfer, titleOf(opSendCurrentProgram)))
        return;
    listener.setReplyHandler([this](CZQBMidiMessage& m) { return onSendCurrentProgram(m); });
    send(midi::currentProgramDumpMessage(state.sysExChannel, doc->currentProgram().record.data()));
}

bool DeviceCommunicator::failAcknowledgement(CZQBMidiMessage& message)
{
    const auto check = midi::checkAcknowledgement(message.data, message.length);
    // Returns false only for a complete acknowledgement. Otherwise it ends the transfer with 1 for
    // a too-short reply or 2 for any other failure, and returns true.
    if (check == midi::AckCheck::done)
        return false;
    endTransfer(check == midi::AckCheck::tooShort ? 1 : 2);
    return true;
}

bool DeviceCommunicator::onSendCurrentProgram(CZQBMidiMessage& message)
{
    stopWait();
    if (failAcknowledgement(message))
        return false;
    if (auto* doc = currentDocument(); doc != nullptr && (doc->currentProgram().state == 2 || doc->currentProgram().state == 3))
        doc->currentProgram().state = 1;
    data::notifyDataChanged();
    endTransfer(0);
    return true;
}

void DeviceCommunicator::writeGlobalData()
{
    auto* doc = currentDocument();
    if (doc == nullptr || state.receiveAllRunning.load() || busy.load())
        return;
    if (!beginTransfer(opWriteGlobals, state.perSlotTransfer, titleOf(opWriteGlobals)))
        return;
    // The edited values are packed into the record before sending. Record bytes outside 4 to 18
    // keep whatever was last received.
    data::globalValuesToRecord(doc->globalValues.data(), doc->globalRecord.data());
    listener.setReplyHandler([this](CZQBMidiMessage& m) { return onWriteGlobalData(m); });
    send(midi::globalDataDumpMessage(state.sysExChannel, doc->globalRecord.data()));
}

bool DeviceCommunicator::onWriteGlobalData(CZQBMidiMessage& message)
{
    stopWait();
    if (message.length >= 8)
        std::printf("OnWriteGlobalData: status = %d\n", message.data[6]);
    if (failAcknowledgement(message))
        return false;
    // In sync only once the device has taken the values.
    if (auto* h = host())
        h->globalsSynced = true;
    // The channel changes only after the device has acknowledged, so a refused write keeps the old
    // one.
    if (auto* doc = currentDocument())
        state.sysExChannel = doc->midiChannel();
    endTransfer(0);
    return true;
}

// ---------------------------------------------------------------- unit sends

void DeviceCommunicator::clearQueues()
{
    swapQueue.clear();
    loadClearQueue.clear();
    copyLoads.clear();
    swapCount = 0;
    loadClearCount = 0;
    inFlight = InFlight::none;
    // Also resets the shared generator state, which abandons any dump that was only partly sent.
    rusvel_midi::Rusvel_SysExGenerator::resetState();
}

void DeviceCommunicator::sendUnits(int module)
{
    const auto* info = findModule(module);
    auto* doc = currentDocument();
    if (info == nullptr || doc == nullptr)
        return;
    if (!beginTransfer(sendOperation(info->offset), true, titleOf(sendOperation(info->offset))))
        return;
    clearQueues();
    auto& bank = doc->unitSlots.working;
    for (int s = 0; s < info->slotCount; ++s)
    {
        const auto& record = *bank.slot(module, s);
        // Only moved slots with a source index take part in the swap plan.
        if (!isMovedState(module, record.slotState) || record.slotIndex < 0)
            continue;
        const int from = record.slotIndex;
        const auto& source = *bank.slot(module, from);
        // The source still holds its own unit when its index points to itself and its state is
        // loaded or on-device.
        const bool sourceKept = from != s && from < info->slotCount && source.slotIndex == from &&
                                (source.slotState == loaded || source.slotState == info->onDeviceState);
        if (sourceKept)
        {
            // A copy: the unit must stay in its old slot too, so it is loaded, not swapped.
            if (record.slotState == loadedMoved)
                copyLoads.insert(s);
            continue;
        }
        // push_front leaves the queue in falling slot order, so the highest slot is swapped first.
        swapQueue.push_front({from, s});
    }
    // The swap and load counts feed progressFraction.
    swapCount = int(swapQueue.size());
    continueSend(module);
}

void DeviceCommunicator::continueSend(int module)
{
    // Swaps go first, then clears and loads, then finishSend. The swap handler is installed first,
    // and replaced when no swap goes out.
    listener.setReplyHandler([this, module](CZQBMidiMessage& m) { return onSwapAcknowledged(module, m); });
    if (sendNextSwap(module))
        return;
    if (buildLoadClearQueue(module))
    {
        listener.setReplyHandler([this, module](CZQBMidiMessage& m) { return onLoadClearAcknowledged(module, m); });
        sendNextLoadOrClear(module);
        return;
    }
    finishSend(module);
}

void DeviceCommunicator::finishSend(int module)
{
    clearQueues();
    refreshUnitPage(module);
    if (auto* h = host())
        h->commandStatusChanged();
    // Reported as done, so a send-all goes on past a module with nothing to send.
    endTransfer(0);
}

bool DeviceCommunicator::sendNextSwap(int module)
{
    auto& bank = currentDocument()->unitSlots.working;
    const auto* info = findModule(module);
    // Entries whose source is already their target need no message. They are settled locally, and
    // their moved state returns to loaded or on-device.
    while (!swapQueue.empty() && swapQueue.front().from == swapQueue.front().to)
    {
        auto& record = *bank.slot(module, swapQueue.front().to);
        record.slotIndex = swapQueue.front().to;
        if (record.slotState == loadedMoved)
            record.slotState = loaded;
        else if (record.slotState == info->onDeviceMovedState)
            record.slotState = info->onDeviceState;
        swapQueue.pop_front();
    }
    swapCount = int(swapQueue.size());
    if (swapQueue.empty())
        return false;
    const auto entry = swapQueue.front();
    inFlight = InFlight::swap;
    startWait();
    // Returns true only when a swap message actually went out.
    send(midi::slotSwapMessage(state.sysExChannel, module, entry.from, entry.to));
    return true;
}

bool DeviceCommunicator::onSwapAcknowledged(int module, CZQBMidiMessage& message)
{
    stopWait();
    if (message.length >= 8)
        std::printf("OnSendSwap status = %d\n", message.data[6]);
    if (failAcknowledgement(message))
    {
        // failAcknowledgement has already ended the transfer, so only the queues are left to
        // clear.
        clearQueues();
        return false;
    }
    listener.dropTransferHandlers();
    const auto* info = findModule(module);
    auto& bank = currentDocument()->unitSlots.working;
    // The front entry is the swap that was just acknowledged.
    const auto done = swapQueue.front();
    swapQueue.pop_front();
    // The device now holds the record's unit in its own slot.
    auto& placed = *bank.slot(module, done.to);
    placed.slotIndex = done.to;
    if (placed.slotState == loadedMoved)
        placed.slotState = loaded;
    else if (placed.slotState == info->onDeviceMovedState)
        placed.slotState = info->onDeviceState;
    // The unit that was in slot `to` is now in slot `from`.
    for (auto& entry : swapQueue)
        if (entry.from == done.to)
        {
            // Worked case: slots 2 and 5 moved into each other queue [{2,5},{5,2}]. After {2,5} is
            // done, the remaining entry becomes {2,2}, which sendNextSwap settles without a
            // message.
            entry.from = done.from;
            break;
        }
    swapCount = int(swapQueue.size());
    refreshUnitPage(module);
    continueSend(module);
    return true;
}

bool DeviceCommunicator::buildLoadClearQueue(int module)
{
    const auto* info = findModule(module);
    auto& bank = currentDocument()->unitSlots.working;
    loadClearQueue.clear();
    for (int s = 0; s < info->slotCount; ++s)
    {
        const int st = bank.slot(module, s)->slotState;
        // Clears, pending loads and the copy targets collected in sendUnits. push_front again puts
        // the highest slot first.
        if (st == clearPending || st == loadPending || copyLoads.count(s) != 0)
            loadClearQueue.push_front(s);
    }
    loadClearCount = int(loadClearQueue.size());
    return !loadClearQueue.empty();
}

void DeviceCommunicator::sendNextLoadOrClear(int module)
{
    if (loadClearQueue.empty())
        return;
    const int s = loadClearQueue.front();
    const auto& record = *currentDocument()->unitSlots.working.slot(module, s);
    startWait();
    if (record.slotState == clearPending)
    {
        inFlight = InFlight::clear;
        send(midi::slotRequest(state.sysExChannel, midi::slotClear, module, s));
    }
    else if (holdsImageState(record.slotState))
    {
        midi::Bytes block;
        const rusvel_midi::Rusvel_SysExGenerator generator(state.sysExChannel);
        const int32_t slot = s;
        unit::buildUnitDataDump(block, generator, &slot, module);
        inFlight = InFlight::block;
        // The dump is complete only when the generator has nothing left to send. Otherwise the
        // slot stays at the front, and the next call builds from it again with the generator state
        // carried over.
        inFlightComplete = rusvel_midi::Rusvel_SysExGenerator::state().remaining == 0;
        send(block);
    }
    // Any other state sends nothing and the time-out ends the send.
}

bool DeviceCommunicator::onLoadClearAcknowledged(int module, CZQBMidiMessage& message)
{
    stopWait();
    static const char* const lines[] = {"OnSendUserModFXLoadClear status = %d\n",
                                        "OnSendUserDelFXLoadClear status = %d\n",
                                        "OnSendUserRevFXLoadClear status = %d\n", "OnSendUserLoadClear status = %d\n"};
    // The log line is chosen by module - 1, the same as in the request logs.
    if (message.length >= 8)
        std::printf(lines[module - 1], message.data[6]);
    if (failAcknowledgement(message))
    {
        clearQueues();
        return false;
    }
    listener.dropTransferHandlers();
    // The step's state changes follow the device's acknowledgement.
    if (!loadClearQueue.empty())
    {
        const int s = loadClearQueue.front();
        auto& record = *currentDocument()->unitSlots.working.slot(module, s);
        // An acknowledged clear empties the slot, and a completed dump marks it loaded. A partial
        // dump leaves both the queue and the state unchanged.
        if (inFlight == InFlight::clear)
        {
            record.slotIndex = s;
            record.slotState = emptySlot;
            loadClearQueue.pop_front();
        }
        else if (inFlight == InFlight::block && inFlightComplete)
        {
            record.slotIndex = s;
            record.slotState = loaded;
            loadClearQueue.pop_front();
            rusvel_midi::Rusvel_SysExGenerator::resetState();
        }
        loadClearCount = int(loadClearQueue.size());
        refreshUnitPage(module);
    }
    inFlight = InFlight::none;
    if (!loadClearQueue.empty())
    {
        listener.setReplyHandler([this, module](CZQBMidiMessage& m) { return onLoadClearAcknowledged(module, m); });
        sendNextLoadOrClear(module);
        return true;
    }
    finishSend(module);
    return true;
}

// ---------------------------------------------------------------- progress and status

std::pair<int, int> DeviceCommunicator::progressFraction() const
{
    // Transfers that are not per-slot always show as complete.
    if (!state.perSlotTransfer.load())
        return {1, 1};
    const int op = state.operation.load();
    // The slot walks report slotCounter out of 17 for ops 4, 5, 8 and 9, and out of 9 for ops 6,
    // 7, 10 and 11.
    if (op == 4 || op == 5 || op == 8 || op == 9)
        return {state.slotCounter.load(), 17};
    if (op == 6 || op == 7 || op == 10 || op == 11)
        return {state.slotCounter.load(), 9};
    if (op >= 14 && op <= 17)
    {
        const int n = swapCount.load() + loadClearCount.load();
        // Sends show 1 out of the steps left: 3 swaps and 2 loads give 1/5. With none left they
        // show 0 of 16 for ops 14 and 15, or 0 of 8 for ops 16 and 17.
        return n > 0 ? std::pair{1, n} : std::pair{0, op <= 15 ? 16 : 8};
    }
    return {1, 1};
}

void DeviceCommunicator::handleStatus(int status)
{
    // Read before anything else, because a chain step started below overwrites the operation.
    const int operation = state.operation.load();
    if (status != 0)
    {
        // Any failure stops a running chain and clears the wait, the handlers and the send queues
        // before the error is shown.
        state.receiveAllRunning = false;
        state.sendAllRunning = false;
        stopWait();
        listener.dropTransferHandlers();
        clearQueues();
        ui::ScopedModalDialog dialog;
        platform::Dialogs::get().showMessageBox(platform::Dialogs::Icon::warning,
                                                juce::translate("window_title_error"),
                                                juce::translate(transferStatusKey(status)), juce::translate("OK"));
    }

    auto* h = host();
    if (h != nullptr)
        h->closeProgressWindow();
    if (auto* doc = currentDocument())
        doc->updateAllProgramSyncStatus();
    data::notifyDataChanged();
    if (auto* view = h != nullptr ? h->getMainComponent() : nullptr)
    {
        view->refreshGlobalView();
        view->refreshPages();
    }
    if (h != nullptr)
        h->updateWindowTitle();

    // busy is freed before the observer and the next chain step run, so the next step's
    // beginTransfer can claim it.
    busy = false;
    if (observer != nullptr)
        observer->transferStepFinished(operation, status);
    if (status == 0 && (state.receiveAllRunning.load() || state.sendAllRunning.load()))
        startNextChainStep(operation);
}

void DeviceCommunicator::startNextChainStep(int ended)
{
    if (state.receiveAllRunning.load())
    {
        // Receive-all order: identity, then osc, modfx, delfx and revfx (slot status or unit
        // data), then globals, then the current program. The current program's end hits the
        // default case and ends the chain.
        switch (ended)
        {
            case opReceiveAllStatus:
                // The chain leaves its first step only after an identity reply has been accepted.
                if (state.deviceIdentified.load())
                    return receiveSlotStatus(oscModule);
                break;
            case opReceiveAllData:
                if (state.deviceIdentified.load())
                    return receiveUnitData(oscModule);
                break;
            case 4: return receiveSlotStatus(modFXModule);
            case 5: return receiveSlotStatus(delFXModule);
            case 6: return receiveSlotStatus(revFXModule);
            case 8: return receiveUnitData(modFXModule);
            case 9: return receiveUnitData(delFXModule);
            case 10: return receiveUnitData(revFXModule);
            case 7:
            case 11: return receiveGlobalData();
            case opReceiveGlobals: return receiveCurrentProgram();
            default: break;
        }
    }
    else if (state.sendAllRunning.load())
    {
        // Send-all order: identity, current program, then osc, modfx, delfx and revfx units. The
        // revfx send hits the default case and ends the chain.
        switch (ended)
        {
            case opSendAll:
                if (state.deviceIdentified.load())
                    return sendCurrentProgram();
                break;
            case opSendCurrentProgram: return sendUnits(oscModule);
            case 14: return sendUnits(modFXModule);
            case 15: return sendUnits(delFXModule);
            case 16: return sendUnits(revFXModule);
            default: break;
        }
    }
    // The chain is over (or cannot go on).
    state.receiveAllRunning = false;
    state.sendAllRunning = false;
}
} // namespace tessary_editor::rusvel::device_communicator
