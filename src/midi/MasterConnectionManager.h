#pragma once

#include "base/DeadlineTimer.h"
#include "base/PriorityRecursiveMutex.h"
#include "midi/CZQBMidiListener.h"

#include <juce_events/juce_events.h>

#include <memory>

class CZQBMidi;
class ConnectionDelegate;
class DeviceId;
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
    // manager keeps no client, isClientReady() is false and the delegate
    // shows the alert. Registers with the message bus.
    explicit MasterConnectionManager(ConnectionDelegate* delegate = nullptr);
    ~MasterConnectionManager() override;

    bool isClientReady() const { return clientReady; }
    // The editor the transfers ask (not owned); without one they do nothing.
    void setDelegate(ConnectionDelegate* newDelegate) { delegate = newDelegate; }
    ConnectionDelegate* getDelegate() const { return delegate; }
    CZQBMidi* getClient() const { return client.get(); }
    DeviceScanner* getScanner() const { return scanner.get(); }
    DeviceScanMidiPortManager* getPortManager() const { return portManager.get(); }

    // Starts a device scan unless the MIDI ports are set by hand. A scan asked
    // for while a scan or a transfer runs starts when that one has ended, so
    // the device is never searched for in the middle of a transfer; one asked
    // for while a scan waits to open its ports is that scan, which lists the
    // ports after its wait. The settling waits before the scan clients are
    // opened and closed run on a timer, so the message thread goes on, and
    // each lasts its whole time.
    void startDeviceScan();
    bool isScanPending() const { return scanPending; }
    // From the request until the scan clients are closed again.
    bool isScanRunning() const { return scanPhase != ScanPhase::idle; }

    // The six classic transfers on the delegate's document, on the message
    // thread. Each asks the model's connection manager for its command and
    // has the delegate run it; writes ask the delegate for confirmation first
    // when the write warning is on; receives broadcast message 1 afterwards,
    // whatever the result. True when the run succeeded.
    bool receiveSceneData();
    bool writeSceneData();
    bool receiveSceneSet();
    bool writeSceneSet();
    bool receiveGlobalData();
    bool writeGlobalData();

    // Opens the transfer client's ports by name for a run: the ones in the
    // preferences when the ports are set by hand, else the device's.
    bool openTransferPorts(const DeviceId& device);

    // Takes the lock for a run and holds back scans until endTransferRun.
    void beginTransferRun();
    // Closes the transfer ports and releases the lock of the run; does
    // nothing when no run is open. Called when the thread has finished.
    void endTransferRun();
    bool isTransferRunning() const { return transferRunning; }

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
    enum class Transfer
    {
        receiveSceneData,
        writeSceneData,
        receiveSceneSet,
        writeSceneSet,
        receiveGlobalData,
        writeGlobalData,
    };
    enum class ScanPhase
    {
        idle,
        settlingBeforeOpening,
        scanning,
        settlingBeforeClosing,
    };
    bool runTransfer(Transfer transfer);
    void startPendingScan();
    void runScan(bool openPorts);
    void finishScan();
    void settled();

    std::unique_ptr<CZQBMidi> client;
    std::unique_ptr<DeviceScanner> scanner;
    std::unique_ptr<DeviceScanMidiPortManager> portManager;
    ConnectionDelegate* delegate = nullptr;
    PriorityRecursiveMutex lock;
    int lockDepth = 0;
    bool clientReady = false;
    ScanPhase scanPhase = ScanPhase::idle;
    bool transferRunning = false;
    bool scanPending = false;
    DeadlineTimer settle{[this] { settled(); }};

    JUCE_DECLARE_NON_COPYABLE(MasterConnectionManager)
};
