/*
 * Runs one request-and-reply exchange with the device at a time and chains these exchanges into
 * the receive-all and send-all flows. detail::awaitReply wraps a step's handler in a filter for
 * late replies of earlier steps, marks the transfer busy and arms a watchdog thread. A step ends
 * through detail::endStep or settleStep, which stop the watchdog, empty the reply slot, cancel
 * pending resends and hand the result to the completion callback. A watchdog expiry is moved to
 * the message thread and reported through the timeout callback instead. finishTransferStep then
 * calls continueTransfer, which picks the next step from the state of the last one.
 */
#include "quarro/core/TransferSteps.h"

#include "midi/CZQBMidi.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroViews.h"
#include "platform/Dialogs.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdio>
#include <utility>

namespace tessary_editor::quarro::device_communicator
{
namespace
{
using midi_communication::MessageHandler;
using platform::Dialogs;

// What keeps one transfer at a time: a step waiting for its reply, or only
// the identity request made when a device was chosen.
enum class Busy
{
    idle,
    identityOnly,
    transfer,
};

// Set to transfer by awaitReply and lowered to identityOnly by requestDeviceIdentity. It goes back
// to idle through settleStep, a time-out or shutdown.
Busy busy = Busy::idle;
// The request of the running step has had no reply yet.
bool answerAwaited = false;
// An earlier request went unanswered when its step ended: its reply may
// still come, and the first reply of the module that arrives may be it.
bool lateAnswerOwed = false;
// The running step dropped a message as that late reply.
bool lateAnswerTaken = false;
// setUpModule gives both callbacks the same function. The completion callback receives step
// results through report, and the timeout callback receives only result::timeout.
std::function<void(int)> completionCallback;
std::function<void(int)> timeoutCallback;
// Bumped when a step settles or times out, on shutdown, and by each scheduleResend. A scheduled
// resend runs only if the value is still the one it captured.
uint64_t resendGeneration = 0;
std::atomic<int> resendDelayMs{2000};

void onWatchdogTimeout(uint64_t generation);
void leaveRequestUnanswered();

// Counts ticks of about a millisecond while armed; after the limit it hands
// the time-out to the message thread. Arming or stopping it starts a new
// count, and a time-out of an earlier count is ignored there.
class WaitThread : public juce::Thread
{
public:
    WaitThread() : juce::Thread({}) {}

    ~WaitThread() override { stop(); }

    // A new generation makes any expiry already posted for the last count void. notify wakes run()
    // from its unbounded wait so that counting starts.
    void arm()
    {
        const std::scoped_lock guard(lock);
        ++generation;
        tickCounter = 0;
        armed = true;
        if (!isThreadRunning())
            startThread();
        notify();
    }

    // The generation bump is what makes onWatchdogTimeout ignore an expiry posted just before the
    // step ended.
    void disarm()
    {
        const std::scoped_lock guard(lock);
        ++generation;
        tickCounter = 0;
        armed = false;
    }

    // notify wakes a run() blocked in wait(-1) so that it sees the exit flag; stopThread then
    // waits up to 5000 ms for it to finish.
    void stop()
    {
        disarm();
        signalThreadShouldExit();
        notify();
        stopThread(5000);
    }

    bool isCurrent(uint64_t g)
    {
        const std::scoped_lock guard(lock);
        return g == generation;
    }

    // Expiry threshold in the milliseconds that run() adds up; with 10000 a step gets about ten
    // seconds.
    std::atomic<int> limit{10000};

    void run() override
    {
        while (!threadShouldExit())
        {
            // 0 means not armed. generation starts at 1 and only grows, so an armed count does not
            // read 0.
            uint64_t g = 0;
            {
                const std::scoped_lock guard(lock);
                g = generation;
                if (!armed)
                    g = 0;
            }
            if (g == 0)
            {
                wait(-1);
                continue;
            }
            const auto before = juce::Time::getMillisecondCounter();
            wait(1);
            // At least 1 ms is added, so a wait that returns early still counts. A 3 ms oversleep
            // adds 3.
            const auto elapsed = int(std::max<juce::uint32>(1, juce::Time::getMillisecondCounter() - before));
            bool expired = false;
            {
                const std::scoped_lock guard(lock);
                // A count that was re-armed or disarmed during the wait has a new generation, so
                // this slice is not added to it.
                if (armed && generation == g)
                {
                    tickCounter += elapsed;
                    if (tickCounter >= limit.load())
                    {
                        // Disarmed on expiry, so one time-out is posted per arming.
                        armed = false;
                        tickCounter = 0;
                        expired = true;
                    }
                }
            }
            if (expired)
                juce::MessageManager::callAsync([g] { onWatchdogTimeout(g); });
        }
    }

private:
    std::mutex lock;
    uint64_t generation = 1;
    int tickCounter = 0;
    bool armed = false;
};

// Created on first use; stopped by its destructor, or earlier by shutdown.
WaitThread& watchdog()
{
    static WaitThread thread;
    return thread;
}

void report(int code)
{
    if (completionCallback)
        completionCallback(code);
}

// The same cleanup as settleStep, except for stopping the watchdog, which already disarmed itself;
// the result goes to the timeout callback.
void onWatchdogTimeout(uint64_t generation)
{
    if (!watchdog().isCurrent(generation))
        return;
    // The step is over: a reply that comes late ends nothing.
    leaveRequestUnanswered();
    ++resendGeneration;
    busy = Busy::idle;
    if (timeoutCallback)
        timeoutCallback(result::timeout);
}

// A reply of the module to another request than the one waited for.
bool isStaleReply(const CZQBMidiMessage& m, int expectedFunction)
{
    namespace f = midi_communication::function;
    if (m.length < 8 || !midi_communication::hasModuleHeader(m) || m.data[6] == expectedFunction)
        return false;
    switch (m.data[6])
    {
    case f::currentProgramDump:
    case f::userSlotStatus:
    case f::userUnitDataDump:
    case f::programDump:
    case f::globalDataDump:
    case f::currentProgramNumber:
        return true;
    case f::acknowledge:
    case f::sendAgain:
        // A refusal names no request: it answers the one waiting, unless an
        // earlier request still owes its reply (the device answers in order).
        return expectedFunction != f::acknowledge && lateAnswerOwed;
    default:
        return false;
    }
}

// The step ends without the reply to its request. One reply of the module
// that comes afterwards is taken as that late reply and ends nothing: until
// it comes, a catcher stands in the empty reply slot. A step that already
// dropped a late reply leaves none owed, so that a device which stayed
// silent once and refuses from then on is not waited out again and again.
void leaveRequestUnanswered()
{
    if (answerAwaited && !lateAnswerTaken)
        lateAnswerOwed = true;
    answerAwaited = false;
    lateAnswerTaken = false;
    if (!lateAnswerOwed)
    {
        midi_communication::clearReplyHandler();
        return;
    }
    midi_communication::setReplyHandler(
        [](CZQBMidiMessage& m)
        {
            if (midi_communication::hasModuleHeader(m))
            {
                lateAnswerOwed = false;
                midi_communication::clearReplyHandler();
            }
            return true;
        });
}

// Needs exactly 15 bytes with fixed values at bytes 3, 4 and 6 to 9. Byte 2 must be below 16, and
// onIdentityReply takes it as the module channel.
bool isChosenDeviceReply(const CZQBMidiMessage& m)
{
    return m.length == 15 && m.data[3] == 0x06 && m.data[4] == 0x02 && m.data[6] == 0x72 && m.data[7] == 0x01 &&
           m.data[8] == 0x00 && m.data[9] == 0x00 && m.data[2] < 16;
}

// Translation keys indexed by result code minus 4; getResultKey keeps the index within 0..30, the
// 31 entries here.
const char* const resultKeys[] = {
    "midi_timeout",
    "rusvel_read_error_failed_to_parse_user_unit_data_genericfx",
    "quarro_read_error_failed_to_unit_header_size_genericfx",
    "quarro_read_error_failed_to_unit_payload_size_genericfx",
    "quarro_read_error_failed_to_unit_load_size_genericfx",
    "rusvel_read_error_different_target_device",
    "rusvel_read_error_user_unit_file_wrong_module",
    "quarro_read_error_failed_to_unit_api_version_genericfx",
    "quarro_read_error_failed_to_unit_version_generic_fx",
    "quarro_read_error_failed_to_unit_name_genericfx",
    "quarro_read_error_failed_to_unit_num_params_genericfx",
    "quarro_read_error_failed_to_unit_parameters_genericfx",
    "midi_unknown_error",
    "midi_unknown_error",
    "midi_unknown_error",
    "midi_unknown_error",
    "midi_unknown_error",
    "quarro_read_error_failed_to_user_unit_data_genericfx",
    "rusvel_read_error_failed_program_data",
    "quarro_read_error_failed_to_user_unit_data_size_genericfx",
    "rusvel_read_error_failed_program_data_size",
    "quarro_failed_midi_exclusive_message_genericfx",
    "quarro_read_error_invalid_elf_file_genericfx",
    "rusvel_read_error_elf_error_invalid",
    "rusvel_read_error_elf_error_format",
    "rusvel_read_error_elf_error_size",
    "rusvel_read_error_elf_error_load_size",
    "rusvel_read_error_elf_error_relocate",
    "rusvel_read_error_elf_error_resolve",
    "rusvel_read_error_elf_error_memory",
    "rusvel_read_error_not_existed_program_data_in_list",
};
} // namespace

// One state object shared by all flows, created on first use.
TransferState& getTransferState()
{
    static TransferState state;
    return state;
}

// A wait for a bare identity request does not count as busy.
bool isTransferBusy()
{
    return busy == Busy::transfer;
}

// Example: code 10 gives index 6, the seventh key. Codes below 4 wrap to huge unsigned values and,
// like codes above 34, fall back to midi_unknown_error.
juce::String getResultKey(int code)
{
    if (code == 0)
        return {};
    // Unsigned, so that no code overflows on its way to the bound.
    const auto index = uint32_t(code) - 4u;
    return index <= 30 ? juce::String(resultKeys[index]) : juce::String("midi_unknown_error");
}

namespace detail
{
bool canStartTransfer()
{
    if (busy != Busy::transfer)
        return true;
    std::printf("transfer refused: another transfer is running\n");
    return false;
}

void openWindow(const char* titleKey)
{
    // Launched only if a window was created.
    if (auto* window = openProgressWindow(*ApplicationHost::getInstance(), TRANS(titleKey)))
        window->launch();
}

void awaitReply(MessageHandler handler, int expectedFunction)
{
    // A request still waiting (a bare identity request) is given up for this one.
    if (answerAwaited)
        leaveRequestUnanswered();
    // Any catcher that leaveRequestUnanswered just installed is replaced at once; lateAnswerOwed
    // carries its job into the new wrapper through isStaleReply.
    midi_communication::clearReplyHandler();
    midi_communication::setReplyHandler(
        [handler = std::move(handler), expectedFunction](CZQBMidiMessage& m)
        {
            if (isStaleReply(m, expectedFunction))
            {
                // A stale reply that was owed counts as taken. Either way it is swallowed, and the
                // watchdog keeps running.
                if (std::exchange(lateAnswerOwed, false))
                    lateAnswerTaken = true;
                return true;
            }
            // This request is answered; an earlier one's reply would have come first.
            answerAwaited = false;
            lateAnswerOwed = false;
            return handler(m);
        });
    answerAwaited = true;
    lateAnswerTaken = false;
    // Set to transfer even for identity requests; requestDeviceIdentity lowers it afterwards.
    busy = Busy::transfer;
    watchdog().arm();
}

void stopWatchdog()
{
    watchdog().disarm();
}

// The watchdog is stopped first so that no time-out fires for a step that is already over. After a
// handled reply, answerAwaited was cleared by the wrapper, so no late answer is owed. The
// generation bump cancels a pending scheduleResend.
void settleStep()
{
    stopWatchdog();
    leaveRequestUnanswered();
    ++resendGeneration;
    busy = Busy::idle;
}

void endStep(int code)
{
    // Reporting after the settle lets the callback start the next step at once, since busy is
    // already idle.
    settleStep();
    report(code);
}

int acknowledgeResult(const CZQBMidiMessage& m)
{
    if (m.length <= 7)
        return result::notThisDevice;
    return m.data[6] == midi_communication::function::acknowledge ? result::done : result::refused;
}

// Example: a resend captures generation 5. If the step times out before the delay ends, the count
// is 6 and the timer sends nothing.
void scheduleResend(std::function<void()> resend)
{
    const uint64_t generation = ++resendGeneration;
    juce::Timer::callAfterDelay(resendDelayMs.load(),
                                [generation, resend = std::move(resend)]
                                {
                                    if (generation == resendGeneration)
                                        resend();
                                });
}

void markProgramWritten(int n)
{
    auto* container = data::Container::getInstance();
    auto& stored = container->program(n);
    // Only a program in the notOnDevice state moves to inStep; any other state is kept.
    if (stored.state == data::Quarro_ProgramData::notOnDevice)
        stored.state = data::Quarro_ProgramData::inStep;
    auto& edited = ApplicationHost::getInstance()->editProgram(n);
    data::copyProgram(edited, stored);
}
} // namespace detail

// The previous window is destroyed before the new one is made, so the host holds at most one; the
// returned pointer stays owned by host.progressWindow.
TransferProgressWindow* openProgressWindow(ApplicationHost& host, const juce::String& title)
{
    std::printf("%s\n", title.toRawUTF8());
    host.progressWindow.reset();
    host.progressWindow = services().createProgressWindow(title);
    return host.progressWindow.get();
}

// Ports are closed and all handlers cleared before the module's own short-message and notification
// handlers go in. completion is copied into the completion callback, then moved into the timeout
// callback.
void setUpModule(std::function<void(int)> completion)
{
    auto& client = midi_communication::getClient();
    client.createClient("");
    client.closeInput();
    client.closeOutput();
    client.addListener(&midi_communication::getListener());
    midi_communication::clearAllHandlers();
    resetControlChangeCache();
    midi_communication::setShortMessageHandler(onShortMessage);
    midi_communication::setNotificationHandlers(detail::onCurrentProgramChanged, detail::onProgramWritten);
    setCompletionCallback(completion);
    setTimeoutCallback(std::move(completion));
}

// Both ports are closed first. Any failure returns false with neither port open; an output failure
// closes the input that was just opened.
bool openPorts(const juce::String& inputName, const juce::String& outputName)
{
    auto& client = midi_communication::getClient();
    client.closeInput();
    client.closeOutput();
    if (inputName.isEmpty() || outputName.isEmpty() || !client.openInputByName(inputName))
        return false;
    if (client.openOutputByName(outputName))
        return true;
    client.closeInput();
    return false;
}

// The completion callback is dropped before the watchdog stops, and stopping it bumps the
// generation so that a time-out already posted is ignored. Flags and handlers are reset before the
// listener and the client go away.
void shutdown()
{
    auto& client = midi_communication::getClient();
    client.closeInput();
    client.closeOutput();
    completionCallback = nullptr;
    watchdog().stop();
    ++resendGeneration;
    busy = Busy::idle;
    answerAwaited = lateAnswerOwed = lateAnswerTaken = false;
    midi_communication::clearAllHandlers();
    client.removeListener(&midi_communication::getListener());
    client.disposeClient();
}

void setCompletionCallback(std::function<void(int)> callback)
{
    completionCallback = std::move(callback);
}

void setTimeoutCallback(std::function<void(int)> callback)
{
    timeoutCallback = std::move(callback);
}

// Clears only the chain flags. A step still waiting for its reply runs to its end, and
// continueTransfer then starts nothing from the chains.
void abandonTransferChains()
{
    auto& t = getTransferState();
    t.receiveAll = false;
    t.sendAll = false;
    t.currentProgramPending = false;
}

// Closes the progress window and refreshes the program, global and title views before the next
// step is chosen.
void finishTransferStep()
{
    ApplicationHost::getInstance()->progressWindow.reset();
    refreshPrograms();
    refreshGlobals();
    postWindowTitleRefresh();
    continueTransfer();
}

void continueTransfer()
{
    auto& t = getTransferState();
    auto* host = ApplicationHost::getInstance();
    // Receive-all order: slot status or unit data, then globals, programs, current program number
    // and current program, after which the chain ends.
    if (t.receiveAll)
    {
        switch (t.state)
        {
        case step::receiveAllSlotStatus:
        case step::receiveAllUnitData:
            // Without an identified device the chain ends here, rather than
            // being picked up later by an unrelated step.
            if (!t.deviceIdentified)
                t.receiveAll = false;
            else if (t.state == step::receiveAllSlotStatus)
                receiveGenericFXSlotStatus();
            else
                receiveUserUnitData();
            break;
        case step::slotStatus:
        case step::unitData: receiveGlobalData(); break;
        case step::receiveGlobals: receiveAllPrograms(); break;
        case step::programs: detail::startCurrentProgramNumberStep(); break;
        case step::currentProgramNumber: receiveCurrentProgram(); break;
        case step::receiveCurrentProgram: t.receiveAll = false; break;
        default: break;
        }
    }
    // Send-all order: identity, globals, user slots, programs, then the current program when the
    // host has one, after which the chain ends.
    if (t.sendAll)
    {
        switch (t.state)
        {
        case step::sendAll:
            if (!t.deviceIdentified)
                t.sendAll = false;
            else
                transmitGlobalData();
            break;
        case step::sendGlobals:
            // A zero means nothing went out for the user slots, so no reply will carry the chain
            // on; programs start at once.
            if (transmitUserGenericFX() == 0)
                transmitPrograms();
            break;
        case step::sendUserSlots: transmitPrograms(); break;
        case step::sendPrograms:
            if (host->hasCurrentProgram())
                transmitCurrentProgram();
            else
                t.sendAll = false;
            break;
        case step::sendCurrentProgram: t.sendAll = false; break;
        default: break;
        }
    }

    // Fetches the device asked for; one that cannot start now waits for the next step's end.
    if (t.currentProgramPending)
    {
        if (!host->hasCurrentProgram() || receiveCurrentProgram())
            t.currentProgramPending = false;
    }
    // After a program receive outside the receive-all chain, the current program follows when the
    // host has one.
    if (t.state == step::programs && !t.receiveAll && host->hasCurrentProgram())
        receiveCurrentProgram();
    if (t.writtenProgramPending)
    {
        // A number outside the program range is dropped rather than kept pending.
        if (t.writtenProgramNumber >= programCount || detail::startWrittenProgramFetch(t.writtenProgramNumber))
            t.writtenProgramPending = false;
    }
}

// Asks only when the write warning is on; true means go ahead.
bool confirmDeviceWrite()
{
    if (!services().isWarningBeforeWriting())
        return true;
    return Dialogs::get().askOkCancel(Dialogs::Icon::warning, TRANS("warning"), TRANS("warning_on_device_write"),
                                      TRANS("OK"), TRANS("Cancel"));
}

bool confirmProgramWrite()
{
    if (!services().isWarningBeforeWriting())
        return true;
    return Dialogs::get().askOkCancel(Dialogs::Icon::warning, TRANS("warning"),
                                      TRANS("quarro_warning_on_device_write_program"), TRANS("OK"), TRANS("Cancel"));
}

int confirmReceiveUnitData()
{
    const int answer =
        Dialogs::get().askYesNoCancel(Dialogs::Icon::warning, TRANS("warning"),
                                      TRANS("Rusvel_warning_on_device_receive_unit_data"), TRANS("Yes"), TRANS("No"),
                                      TRANS("Cancel"));
    // 1 for yes, 2 for no, and 0 for cancel or any other answer.
    return answer == Dialogs::yes ? 1 : answer == Dialogs::no ? 2 : 0;
}

// Skipped while a transfer runs. After awaitReply has raised busy, it is lowered to identityOnly
// so that a transfer can still start and replace this wait.
void requestDeviceIdentity()
{
    if (busy == Busy::transfer)
        return;
    detail::awaitReply(onIdentityReply, detail::identityReply);
    busy = Busy::identityOnly;
    midi_communication::sendIdentityRequest();
}

// A reply that fails isChosenDeviceReply ends the step as notThisDevice and leaves
// deviceIdentified unchanged; a match takes byte 2 as the module channel.
bool onIdentityReply(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    midi_communication::clearReplyHandler();
    if (!isChosenDeviceReply(m))
    {
        detail::endStep(result::notThisDevice);
        return true;
    }
    midi_communication::setModuleChannel(m.data[2]);
    getTransferState().deviceIdentified = true;
    detail::endStep(result::done);
    return true;
}

// 1 of 1 when progress is not counted. Program steps show counter out of 200 and slot steps
// counter out of 50. A user-slot send with 4 items left shows 1 of 4, and 0 of 50 once both queues
// are empty.
void getTransferProgress(int& numerator, int& denominator)
{
    const auto& t = getTransferState();
    numerator = denominator = 1;
    if (!t.countedProgress)
        return;
    switch (t.state)
    {
    case step::slotStatus:
    case step::unitData:
        numerator = t.counter;
        denominator = 50;
        break;
    case step::programs:
    case step::sendPrograms:
        numerator = t.counter;
        denominator = 200;
        break;
    case step::sendUserSlots:
    {
        const int left = int(midi_communication::getSwapQueue().size() +
                             midi_communication::getLoadAndClearQueue().size());
        numerator = left > 0 ? 1 : 0;
        denominator = left > 0 ? left : 50;
        break;
    }
    case step::none:
        std::printf("error! unknown progress\n");
        break;
    default:
        break;
    }
}

// run() loads the limit on every tick, so a change also applies to a count that is already
// running.
void setWatchdogLimit(int ticks)
{
    watchdog().limit = ticks;
}

void setResendDelay(int milliseconds)
{
    resendDelayMs = milliseconds;
}
} // namespace tessary_editor::quarro::device_communicator
