#pragma once

#include "midi/CZQBMidiListener.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class CZQBMidi;
class DeviceId;
class MasterConnectionManager;

namespace kavrin
{
// The touch-pad calibration exchange with the device, run on the
// application's transfer client while it holds that client's ports (as a
// transfer does, so no scan or transfer runs meanwhile). Replies are taken
// only in the step that waits for them and only from the device's own
// channel; the ports are released on the message thread.
class KavrinCalibStateController : public CZQBMidiListener
{
public:
    enum State
    {
        idle = 0,
        waitingIdentity = 1,
        waitingStartAck = 2,
        topLeft = 3,
        bottomRight = 4,
        waitingFinishAck = 5,
        completed = 6,
    };

    enum class StartResult
    {
        started,
        sent,       // a corner code went out again
        nothing,    // the step waits for the device
        portsBusy,  // a scan or a transfer holds the ports
        portsUnavailable,
    };

    enum Code : std::uint8_t
    {
        startCode = 0x01,
        topLeftCode = 0x02,
        bottomRightCode = 0x03,
        finishCode = 0x04,
        cancelCode = 0x10,
    };

    KavrinCalibStateController();
    ~KavrinCalibStateController() override;

    // The one controller of the application; it lives until the end.
    static KavrinCalibStateController& getInstance();

    // Start and Next, on the message thread: opens the device's ports and
    // sends the identity request in the idle and completed states, and the
    // corner code in the corner steps.
    StartResult advance(MasterConnectionManager* connections, const DeviceId& device);
    // Tells the device (once its channel is known), goes idle, releases the ports.
    void cancel();
    // The page goes away: a calibration in progress is cancelled.
    void pageClosed();

    void onSysExMessage(CZQBMidi* source, CZQBMidiMessage& message) override;

    int getState() const { return state.load(); }
    int getChannel() const { return channel.load(); }
    bool arePortsOpen() const;
    // Whether the Receive, Write, Open, Save and Close buttons may be used.
    bool allowsOtherActions() const;

    using Bytes = std::vector<std::uint8_t>;
    static Bytes makeCommand(int code, int channel);
    static const Bytes identityRequest;

private:
    void setState(int newState);
    void sendLocked(const Bytes& bytes);
    void sendCodeLocked(int code);
    void closePorts();

    mutable std::mutex lock;
    std::atomic<int> state{idle};
    std::atomic<int> channel{-1};
    MasterConnectionManager* connections = nullptr; // while the ports are open
    CZQBMidi* client = nullptr;
    int run = 0;
    std::shared_ptr<int> alive;
};
} // namespace kavrin
