#pragma once

#include "app/PriorityRecursiveMutex.h"
#include "midi/CZQBMidiListener.h"

#include <juce_events/juce_events.h>

#include <memory>

class CZQBMidi;
class DeviceScanMidiPortManager;
class DeviceScanner;

// Owns the application's transfer client "VexloTessaryEditor" and the device
// scan, offers the six classic transfers, and turns MIDI setup changes into
// message 10. Lives from start-up to the host's destruction; its ports are
// open only while a transfer runs.
class MasterConnectionManager : public CZQBMidiListener, public juce::MessageListener
{
public:
    static constexpr const char* clientName = "VexloTessaryEditor";

    // Creates the transfer client. When the MIDI service refuses it, the
    // manager keeps no client, isClientReady() is false and the user is told
    // (unless another dialog runs). Registers with the message bus.
    MasterConnectionManager();
    ~MasterConnectionManager() override;

    bool isClientReady() const { return clientReady; }
    CZQBMidi* getClient() const { return client.get(); }
    DeviceScanner* getScanner() const { return scanner.get(); }
    DeviceScanMidiPortManager* getPortManager() const { return portManager.get(); }

    // Starts a device scan unless the MIDI ports are set by hand. A scan asked
    // for while a scan or a transfer runs starts when that one has ended, so
    // the device is never searched for in the middle of a transfer.
    void startDeviceScan();
    bool isScanPending() const { return scanPending; }

    // On the MIDI service's thread: broadcasts message 10.
    void onSetupChanged(CZQBMidi* source) override;
    // Message 4 (scan finished): closes the scan clients and releases the lock.
    void handleMessage(const juce::Message& message) override;

    // The lock held by a scan and by a transfer run; taken and released on the
    // message thread only. Releases without a matching take are ignored.
    void takeLock();
    void releaseLock();
    int getLockDepth() const { return lockDepth; }

private:
    void startPendingScan();

    std::unique_ptr<CZQBMidi> client;
    std::unique_ptr<DeviceScanner> scanner;
    std::unique_ptr<DeviceScanMidiPortManager> portManager;
    PriorityRecursiveMutex lock;
    int lockDepth = 0;
    bool clientReady = false;
    bool scanRunning = false;
    bool transferRunning = false;
    bool scanPending = false;

    JUCE_DECLARE_NON_COPYABLE(MasterConnectionManager)
};
