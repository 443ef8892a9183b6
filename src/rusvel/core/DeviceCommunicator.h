#pragma once

#include "midi/CZQBMidi.h"
#include "rusvel/core/MidiListener.h"
#include "rusvel/core/SysExMessages.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <set>

namespace tessary_editor::rusvel::device_communicator
{
// Operation codes of the transfers.
enum RusvelOperation : uint8_t
{
    opNone = 0,
    opReceiveCurrentProgram = 1,
    opReceiveAllStatus = 2,
    opReceiveAllData = 3,
    opReceiveOscSlotStatus = 4,
    opReceiveOscData = 8,
    opSendCurrentProgram = 12,
    opSendAll = 13,
    opSendOscUnits = 14,
    opReceiveGlobals = 18,
    opWriteGlobals = 19,
};

// The module-wide state of the transfer that runs or ran last.
struct TransferState
{
    std::atomic<uint8_t> operation{opNone};
    std::atomic<uint8_t> slotCounter{0};
    std::atomic<bool> perSlotTransfer{false};
    std::atomic<bool> receiveAllRunning{false};
    std::atomic<bool> sendAllRunning{false};
    std::atomic<bool> deviceIdentified{false};
    std::atomic<int32_t> sysExChannel{0};
};

// The reply time-out: a thread that counts ticks of about 1 ms while it is
// armed and calls its callback with 4 once the limit is reached.
class WaitThread : public juce::Thread
{
public:
    static constexpr int defaultTickLimit = 10000;

    WaitThread();
    ~WaitThread() override;

    // Arms the time-out (the count goes on from where it stands).
    void startWaiting();
    // Disarms it; the count is kept until resetCount.
    void stopWaiting();
    void resetCount() { counter = 0; }
    int getCount() const { return counter.load(); }
    bool isWaiting() const { return armed.load(); }

    void setTimeoutCallback(std::function<void(int)> callback);

    // Ticks until the time-out; tests shorten it.
    static void setTickLimit(int ticks) { tickLimit = ticks; }
    static int getTickLimit() { return tickLimit.load(); }

    void run() override;

private:
    std::atomic<int32_t> counter{0};
    std::atomic<bool> armed{false};
    juce::WaitableEvent wake;
    std::mutex callbackLock;
    std::function<void(int)> timeoutCallback;
    static inline std::atomic<int> tickLimit{defaultTickLimit};
};

// Told of every finished step after the communicator has handled it.
class TransferObserver
{
public:
    virtual ~TransferObserver() = default;
    virtual void transferStepFinished(int operation, int status) = 0;
};

// The Rusvel transfer engine on the module's own MIDI client: starters,
// request senders, reply handlers, sends, the time-out and the chains of
// receive-all and send-all. Everything but the MIDI input and the time-out
// counting runs on the message thread; replies and time-outs are queued to it.
class DeviceCommunicator : private juce::AsyncUpdater
{
public:
    explicit DeviceCommunicator(CZQBMidi& midi);
    ~DeviceCommunicator() override;

    CZQBMidi& getMidi() { return midi; }
    midi_communication::Listener& getListener() { return listener; }
    WaitThread& getWaitThread() { return waitThread; }
    TransferState state;
    UnitDataBlockBuffer blockBuffer;

    // Every finished step goes here; by default to the communicator's own
    // handling of the status (error alert, refresh, next step of a chain).
    std::function<void(int)> completionCallback;
    void setObserver(TransferObserver* o) { observer = o; }

    // True from a starter to the handling of its final status.
    bool isBusy() const { return busy.load(); }

    // Receive starters (message thread); each refuses while a transfer runs.
    void receiveSlotStatus(int module);
    void receiveUnitData(int module);
    void receiveOscSlotStatus() { receiveSlotStatus(oscModule); }
    void receiveModFXSlotStatus() { receiveSlotStatus(modFXModule); }
    void receiveDelFXSlotStatus() { receiveSlotStatus(delFXModule); }
    void receiveRevFXSlotStatus() { receiveSlotStatus(revFXModule); }
    void receiveOscData() { receiveUnitData(oscModule); }
    void receiveModFXData() { receiveUnitData(modFXModule); }
    void receiveDelFXData() { receiveUnitData(delFXModule); }
    void receiveRevFXData() { receiveUnitData(revFXModule); }
    void receiveGlobalData();
    void receiveCurrentProgram();
    // Asks whether to take unit data; Yes receives it, No the slot status only.
    void receiveUnits(int module);

    void sendCurrentProgram();
    void writeGlobalData();
    void sendUnits(int module);
    void sendOscUnits() { sendUnits(oscModule); }
    void sendModFXUnits() { sendUnits(modFXModule); }
    void sendDelFXUnits() { sendUnits(delFXModule); }
    void sendRevFXUnits() { sendUnits(revFXModule); }

    // -1 when cancelled (or a transfer runs), 0 when the chain started.
    int receiveAllData();
    // The Send All Data command: confirmation, identity, then the chain.
    void sendAllData();
    void requestDeviceIdentity();

    void reopenMidiPorts();
    bool confirmDeviceWrite();
    int confirmReceiveUnitData();

    // Request senders.
    void sendIdentityRequest();
    void requestSlotStatus(int module, int slot);
    void requestUnitData(int module, int slot);

    // The progress bar as a fraction a / b.
    std::pair<int, int> progressFraction() const;
    int swapQueueLength() const { return swapCount.load(); }
    int loadClearQueueLength() const { return loadClearCount.load(); }

    // The status handling of the main component: alert for a non-zero
    // status, refresh, and the next step of a chain.
    void handleStatus(int status);

    // Message thread: runs every queued reply and time-out now.
    void processPendingEvents() { handleUpdateNowIfNeeded(); }

private:
    struct Event
    {
        enum Kind
        {
            sysEx,
            timeout,
            status,
        } kind;
        std::vector<uint8_t> bytes;
        int value = 0;
        uint64_t generation = 0;
    };

    struct SwapEntry
    {
        int from;
        int to;
    };

    enum class InFlight
    {
        none,
        swap,
        clear,
        block,
    };

    void handleAsyncUpdate() override;
    void post(Event event);

    bool beginTransfer(uint8_t operation, bool perSlot, const char* titleKey);
    void openAndLaunchProgress(const char* titleKey);
    void startWait();
    void stopWait();
    void endTransfer(int status);
    void report(int status);
    void send(const midi::Bytes& message);

    bool onIdentityReply(CZQBMidiMessage& message);
    bool onCurrentProgramChanged(CZQBMidiMessage& message);
    bool onSlotStatus(int module, CZQBMidiMessage& message);
    bool onUnitData(int module, CZQBMidiMessage& message);
    bool onReceiveCurrentProgram(CZQBMidiMessage& message);
    bool onSendCurrentProgram(CZQBMidiMessage& message);
    bool onReceiveGlobalData(CZQBMidiMessage& message);
    bool onWriteGlobalData(CZQBMidiMessage& message);
    bool onSwapAcknowledged(int module, CZQBMidiMessage& message);
    bool onLoadClearAcknowledged(int module, CZQBMidiMessage& message);

    // The next swap, else the loads and clears, else the end of the send.
    void continueSend(int module);
    bool sendNextSwap(int module);
    bool buildLoadClearQueue(int module);
    void sendNextLoadOrClear(int module);
    void clearQueues();
    bool failAcknowledgement(CZQBMidiMessage& message);
    void finishSend(int module);
    void startNextChainStep(int endedOperation);
    static int statusForUnitResult(int result, int m);

    CZQBMidi& midi;
    midi_communication::Listener listener;
    WaitThread waitThread;
    TransferObserver* observer = nullptr;
    std::atomic<bool> busy{false};
    std::atomic<uint64_t> waitGeneration{0};

    std::mutex eventLock;
    std::deque<Event> events;

    std::deque<SwapEntry> swapQueue;    // head first
    std::deque<int> loadClearQueue;     // head first
    std::set<int> copyLoads;            // moved records whose source slot stays: loaded, not swapped
    std::atomic<int> swapCount{0};
    std::atomic<int> loadClearCount{0};
    InFlight inFlight = InFlight::none;
    bool inFlightComplete = false;

    JUCE_DECLARE_NON_COPYABLE(DeviceCommunicator)
};

// The language key of a transfer status.
juce::String transferStatusKey(int status);
} // namespace tessary_editor::rusvel::device_communicator
