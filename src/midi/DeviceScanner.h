#pragma once

#include "midi/CZQBMidiListener.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <map>
#include <vector>

class DeviceScanMidiPortManager;

// Finds the maker's devices: sends the device-search request out of every
// destination in turn and turns each reply into an entry of the
// ConnectedDeviceIdList. Ends every run by broadcasting message 4.
class DeviceScanner : public CZQBMidiListener, public juce::Thread
{
public:
    explicit DeviceScanner(DeviceScanMidiPortManager* portManager);
    ~DeviceScanner() override;

    // Whether a scan may run at all: not while the MIDI ports are set by hand.
    static bool isScanWanted();

    // Starts a run with the standard reply window; no effect while one runs.
    void startScan();

    void setReplyWindow(int milliseconds) { replyWindowMs = milliseconds; }

    void onSysExMessage(CZQBMidi* source, CZQBMidiMessage& message) override;
    void onSysExSent(CZQBMidi* source, int length) override;
    void run() override;

    static constexpr int defaultReplyWindowMs = 1500;
    static constexpr int settleMs = 200;
    static constexpr int sendTimeoutMs = 500;
    static constexpr int replyLength = 15;

    // The six-byte request sent on output client `outputPosition` (from 0).
    static std::vector<std::uint8_t> makeSearchRequest(int outputPosition);

    // Empties the device list and takes the port manager's clients as the
    // ones the replies of a new run may come from; returns how many
    // destinations the run asks (0 without sources). A run starts with it;
    // tests and the fuzzers use it to hand replies to a scanner that sends
    // nothing.
    int prepareRun();

private:
    bool sendRequest(CZQBMidi* client, int outputPosition);

    struct OutputPort
    {
        int destinationIndex;
        juce::String name;
    };
    struct InputPort
    {
        int sourceIndex;
        juce::String name;
    };

    DeviceScanMidiPortManager* portManager;
    std::atomic<int> replyWindowMs{defaultReplyWindowMs};
    juce::WaitableEvent sendDone;

    // What the reply handler may use, taken at the start of a run.
    juce::CriticalSection replyLock;
    int sourceCount = 0;
    int expectedReplies = 0;
    int replies = 0;
    std::vector<OutputPort> outputs;
    std::map<CZQBMidi*, InputPort> inputs;

    JUCE_DECLARE_NON_COPYABLE(DeviceScanner)
};
