#pragma once

#include "base/PriorityRecursiveMutex.h"
#include "midi/CSysExBuffer.h"
#include "midi/CZQBMidiListener.h"
#include "midi/CZQBMidiMessage.h"
#include "platform/MidiService.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

// One client of the platform MIDI service with at most one input port
// ("ZQBMidiInPort") connected to one source and one output port
// ("ZQBMidiOutPort") aimed at one destination. It splits incoming packets
// into messages, reassembles SysEx across packets and tells its listeners.
class CZQBMidi
{
public:
    // On the process's MIDI service.
    CZQBMidi();
    // On a given service (which must outlive the client).
    explicit CZQBMidi(tessary_editor::platform::MidiService* service);
    virtual ~CZQBMidi();

    CZQBMidi(const CZQBMidi&) = delete;
    CZQBMidi& operator=(const CZQBMidi&) = delete;

    virtual bool createClient(const char* name);
    virtual bool disposeClient();

    int getNumberOfSources() const;
    int getNumberOfDestinations() const;
    // "<device name> - <endpoint name>".
    juce::String getSourceName(int index) const;
    juce::String getDestinationName(int index) const;
    juce::String getDeviceName(tessary_editor::platform::MidiEndpointId endpoint) const;

    bool openInput(int index);
    bool openOutput(int index);
    bool openInputByName(const juce::String& name);
    bool openOutputByName(const juce::String& name);
    void closeInput();
    void closeOutput();

    int getSourceIndex() const { return sourceIndex; }
    int getDestinationIndex() const { return destinationIndex; }

    void addListener(CZQBMidiListener* listener);
    void removeListener(CZQBMidiListener* listener);
    void removeAllListeners();

    // SysEx (first byte F0) goes out asynchronously and is reported through
    // onSysExSent; anything else is sent at once as one short message.
    bool send(const std::uint8_t* bytes, int length);

    // The fixed text of the last failure.
    const juce::String& getLastError() const { return lastError; }

    // The read procedure: one packet as the service delivers it. Public so
    // that benchmarks can feed packets without a service thread.
    void readProc(const std::uint8_t* bytes, int count);

    // Length of a message from its status byte (SysEx: 0, runs to F7).
    static int getStatusLength(std::uint8_t status);

private:
    struct Chunk
    {
        const std::uint8_t* start;
        int count;
    };

    bool fail(const char* text);
    juce::String nameOf(tessary_editor::platform::MidiEndpointId endpoint) const;

    // Parses from `bytes`; returns true when the rest went to the SysEx collector.
    bool parsePacket(const std::uint8_t*& bytes, int& count);
    // Walks one chunk; returns true when a nested parse of the rest is due
    // (bytes/count then point at it).
    bool collectSysEx(const std::uint8_t*& bytes, int& count);

    void notifyShort(const std::uint8_t* bytes, int count);
    void notifySysExComplete(int chunkCount, const std::uint8_t* chunkStart);
    void notifyReceiving(int count, const std::uint8_t* bytes);
    void notifySysExSent(int length);
    void notifySetupChanged();

    tessary_editor::platform::MidiService* service;
    int sourceIndex = -1;
    int destinationIndex = -1;
    CSysExBuffer sysExBuffer;
    std::vector<CZQBMidiListener*> listeners;
    mutable PriorityRecursiveMutex listenerLock;
    std::unique_ptr<tessary_editor::platform::MidiClient> client;
    std::unique_ptr<tessary_editor::platform::MidiOutputPort> outputPort;
    std::unique_ptr<tessary_editor::platform::MidiInputPort> inputPort;
    tessary_editor::platform::MidiEndpointId destination = 0;
    tessary_editor::platform::MidiEndpointId source = 0;
    std::vector<Chunk> pendingChunks; // read thread only
    juce::String lastError;

    static constexpr int sysExSpeed = 31250;

    JUCE_LEAK_DETECTOR(CZQBMidi)
};
