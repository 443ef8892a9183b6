#pragma once

#include "midi/CZQBMidi.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

// The scan's own MIDI clients: one per source and one per destination, with
// the display names of the endpoints they opened.
class DeviceScanMidiPortManager
{
public:
    DeviceScanMidiPortManager() = default;
    ~DeviceScanMidiPortManager();

    // Opens a client on every source ("DeviceScannerIn", `listener` added)
    // and every destination ("DeviceScannerOut"), unless clients of both
    // kinds are already open or the service lists no sources or no
    // destinations. An endpoint that fails to open is skipped with a line on
    // standard error. Waits settleMs first. Call on the message thread while
    // no scan runs.
    void openAll(CZQBMidiListener* listener);
    // Closes and deletes every scan client, settleMs after the call.
    void closeAll();

    // The two halves of openAll and closeAll, for a caller that does the
    // settling wait itself without blocking its thread: whether openAll
    // would open anything, and the opening after the wait; whether closeAll
    // has anything to close, and the closing after the wait.
    bool needsOpening() const;
    void openAfterSettling(CZQBMidiListener* listener);
    bool hasClients() const { return !inputClients.empty() || !outputClients.empty(); }
    void closeAfterSettling();

    int getInputCount() const { return inputCount; }
    int getOutputCount() const { return outputCount; }
    CZQBMidi* getInputClient(int i) const { return inputClients[(std::size_t) i].get(); }
    CZQBMidi* getOutputClient(int i) const { return outputClients[(std::size_t) i].get(); }
    const juce::String& getInputName(int i) const { return inputNames[(std::size_t) i]; }
    const juce::String& getOutputName(int i) const { return outputNames[(std::size_t) i]; }

    static constexpr int settleMs = 150;

private:
    int inputCount = 0;
    int outputCount = 0;
    std::vector<std::unique_ptr<CZQBMidi>> inputClients;
    std::vector<std::unique_ptr<CZQBMidi>> outputClients;
    std::vector<juce::String> inputNames;
    std::vector<juce::String> outputNames;

    JUCE_DECLARE_NON_COPYABLE(DeviceScanMidiPortManager)
};
