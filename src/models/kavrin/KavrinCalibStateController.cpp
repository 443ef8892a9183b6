/*
 * Runs the touch-pad calibration as a state machine fed from two sides. advance, cancel and
 * pageClosed come from the page on the message thread, while onSysExMessage takes the device's
 * replies through the client this object listens to. A run opens the transfer ports through the
 * connection manager and sends an identity request. It learns the device's channel from the reply,
 * then steps on each acknowledgement from that channel, sending the start, corner and finish
 * codes. The mutex guards client, connections and run, while state and channel are atomics read
 * without it. Every state change broadcasts touchPadCalibrationStep, and closePorts undoes what
 * the opening did.
 */
#include "models/kavrin/KavrinCalibStateController.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "midi/CZQBMidi.h"
#include "midi/MasterConnectionManager.h"

#include <juce_events/juce_events.h>

namespace kavrin
{
namespace
{
constexpr std::uint8_t identityPrefix[] = {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x36, 0x01};
constexpr int identityReplyLength = 15;
constexpr std::uint8_t ackPrefix[] = {0xF0, 0x42, 0x00, 0x00, 0x01, 0x36, 0x01, 0x00, 0x00, 0x23};

// A reply matches when it is exactly 15 bytes long and its first eight bytes equal identityPrefix
// everywhere except byte 2, which may hold anything up to 0x7F; the caller keeps that byte's low
// four bits as the channel.
bool isIdentityReply(const CZQBMidiMessage& m)
{
    if (m.data == nullptr || m.length != identityReplyLength)
        return false;
    for (int i = 0; i < (int) sizeof(identityPrefix); ++i)
        if (i != 2 && m.data[i] != identityPrefix[i])
            return false;
    return m.data[2] <= 0x7F;
}

// Accepts a message at least as long as ackPrefix that matches it except at byte 2, which must be
// 0x40 plus the device channel, so channel 5 needs 0x45. A negative channel, which is the case
// until an identity reply arrives, rejects everything.
bool isAcknowledgement(const CZQBMidiMessage& m, int channel)
{
    if (m.data == nullptr || m.length < (int) sizeof(ackPrefix) || channel < 0)
        return false;
    for (int i = 0; i < (int) sizeof(ackPrefix); ++i)
        if (i != 2 && m.data[i] != ackPrefix[i])
            return false;
    return m.data[2] == 0x40 + channel;
}
} // namespace

const KavrinCalibStateController::Bytes KavrinCalibStateController::identityRequest{0xF0, 0x7E, 0x7F,
                                                                                    0x06, 0x01, 0xF7};

KavrinCalibStateController::KavrinCalibStateController() : alive(std::make_shared<int>(0)) {}

KavrinCalibStateController::~KavrinCalibStateController()
{
    // The token expires first so that a completion callback running later returns at once, and
    // only then are the ports released.
    alive.reset();
    closePorts();
}

KavrinCalibStateController& KavrinCalibStateController::getInstance()
{
    // Never deleted: a posted close may still name it at exit.
    static auto* instance = new KavrinCalibStateController();
    return *instance;
}

KavrinCalibStateController::Bytes KavrinCalibStateController::makeCommand(int code, int deviceChannel)
{
    // Byte 2 carries 0x40 with the channel's low four bits, and byte 11 carries the code's low
    // seven bits; cancelCode 0x10 on channel 3 gives 0x43 and 0x10.
    return {0xF0, 0x42, (std::uint8_t)(0x40 | (deviceChannel & 0x0F)), 0x00, 0x01, 0x36, 0x03, 0x00, 0x00, 0x1D,
            0x01, (std::uint8_t)(code & 0x7F), 0xF7};
}

bool KavrinCalibStateController::arePortsOpen() const
{
    // client is a plain pointer, so it is read under the lock.
    std::lock_guard<std::mutex> guard(lock);
    return client != nullptr;
}

bool KavrinCalibStateController::allowsOtherActions() const
{
    // Reads the atomic without the lock; completed counts as finished even while that run's ports
    // still wait for their posted close.
    const int now = state.load();
    return now == idle || now == completed;
}

void KavrinCalibStateController::setState(int newState)
{
    // state is only ever assigned here, so each change, including those made in onSysExMessage,
    // posts the step message pages use to redraw and re-enable buttons.
    state = newState;
    postBroadcastMessage(Message4Param::touchPadCalibrationStep);
}

void KavrinCalibStateController::sendLocked(const Bytes& bytes)
{
    // Callers hold the lock; with no open client the bytes are dropped.
    if (client != nullptr)
        client->send(bytes.data(), (int) bytes.size());
}

void KavrinCalibStateController::sendCodeLocked(int code)
{
    // Without the device's channel no command can be addressed to it.
    const int deviceChannel = channel.load();
    if (deviceChannel >= 0 && deviceChannel <= 15)
        sendLocked(makeCommand(code, deviceChannel));
}

KavrinCalibStateController::StartResult KavrinCalibStateController::advance(MasterConnectionManager* manager,
                                                                            const DeviceId& device)
{
    std::lock_guard<std::mutex> guard(lock);
    const int now = state.load();
    // From idle or completed a new run starts, unless a completed run's ports are still open
    // waiting for their posted close, in which case this returns nothing.
    if (now == idle || now == completed)
    {
        if (client != nullptr)
            return StartResult::nothing;
        if (manager == nullptr || manager->getClient() == nullptr)
            return StartResult::portsUnavailable;
        if (manager->isTransferRunning() || manager->isScanRunning() || manager->getLockDepth() > 0)
            return StartResult::portsBusy;
        // The transfer run begins before the ports open and is ended again if opening fails, so
        // every path leaves the manager's run balanced.
        manager->beginTransferRun();
        if (!manager->openTransferPorts(device))
        {
            manager->endTransferRun();
            return StartResult::portsUnavailable;
        }
        connections = manager;
        client = manager->getClient();
        // The new run number makes a close posted by an earlier run skip, and channel goes back to
        // -1 so no acknowledgement counts until this run's identity reply.
        ++run;
        channel = -1;
        // The listener is registered before the request goes out, so a quick reply finds it in
        // place.
        client->addListener(this);
        setState(waitingIdentity);
        sendLocked(identityRequest);
        return StartResult::started;
    }
    if (client == nullptr)
        return StartResult::nothing;
    // In a corner step Next resends that corner's code; the device's acknowledgement, not this
    // call, moves the state on.
    if (now == topLeft || now == bottomRight)
    {
        sendCodeLocked(now == topLeft ? topLeftCode : bottomRightCode);
        return StartResult::sent;
    }
    return StartResult::nothing;
}

void KavrinCalibStateController::cancel()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        // The cancel code goes out only if the channel is known. closePorts runs after the guard
        // is released because it takes the same non-recursive mutex.
        sendCodeLocked(cancelCode);
        setState(idle);
    }
    closePorts();
}

void KavrinCalibStateController::pageClosed()
{
    const int now = state.load();
    if (now != idle && now != completed)
        cancel();
    else
        closePorts();
}

void KavrinCalibStateController::onSysExMessage(CZQBMidi* source, CZQBMidiMessage& message)
{
    std::lock_guard<std::mutex> guard(lock);
    // Messages from another client, or arriving after the ports closed, are ignored.
    if (source == nullptr || source != client)
        return;
    const int now = state.load();
    if (now == waitingIdentity && isIdentityReply(message))
    {
        // The identity reply counts only while waiting for it; a byte 2 of 0x05 gives channel 5,
        // and the start code is addressed there.
        channel = message.data[2] & 0x0F;
        setState(waitingStartAck);
        sendCodeLocked(startCode);
        return;
    }
    // Every other step advances only on an acknowledgement from the learned channel; in idle or
    // completed such a message reaches default and changes nothing.
    if (!isAcknowledgement(message, channel.load()))
        return;
    switch (now)
    {
    case waitingStartAck:
        setState(topLeft);
        break;
    case topLeft:
        setState(bottomRight);
        break;
    case bottomRight:
        setState(waitingFinishAck);
        sendCodeLocked(finishCode);
        break;
    case waitingFinishAck:
    {
        setState(completed);
        // The client calls this under its listener lock: the listener is
        // removed and the ports closed later, on the message thread.
        std::weak_ptr<int> token = alive;
        // The callback captures the run number; if cancel or a new start has since bumped run,
        // this close belongs to an older run and is skipped.
        const int finishedRun = run;
        juce::MessageManager::callAsync(
            [this, token, finishedRun]
            {
                if (token.expired())
                    return;
                {
                    std::lock_guard<std::mutex> runGuard(lock);
                    if (run != finishedRun)
                        return;
                }
                closePorts();
            });
        break;
    }
    default:
        break;
    }
}

void KavrinCalibStateController::closePorts()
{
    CZQBMidi* openClient = nullptr;
    MasterConnectionManager* manager = nullptr;
    {
        std::lock_guard<std::mutex> guard(lock);
        // Both pointers are copied under the lock; a second call, or one with no ports open,
        // returns here at once.
        openClient = client;
        manager = connections;
    }
    if (openClient == nullptr)
        return;
    // Outside the lock: a notification running now holds the client's
    // listener lock and waits for ours.
    openClient->removeListener(this);
    {
        std::lock_guard<std::mutex> guard(lock);
        client = nullptr;
        connections = nullptr;
        // Bumping run here turns any close still posted for this run into a no-op.
        ++run;
    }
    // The manager's transfer run ends last, after the listener is gone, freeing the ports for
    // scans and transfers.
    if (manager != nullptr)
        manager->endTransferRun();
}
} // namespace kavrin
