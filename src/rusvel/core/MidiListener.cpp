/*
 * Forwards the MIDI client's callbacks to the std::function fields the communicator sets. A
 * complete SysEx message goes to the sink under sinkLock when one is installed; otherwise it is
 * dispatched at once to the notification handler and then the reply handler. clearCallbacks
 * removes every handler, while dropTransferHandlers removes only those tied to a running transfer.
 */
#include "rusvel/core/MidiListener.h"

namespace tessary_editor::rusvel::midi_communication
{
void Listener::onShortMessage(CZQBMidi*, CZQBMidiMessage& message)
{
    if (shortMessageHandler)
        shortMessageHandler(message);
}

void Listener::onSysExMessage(CZQBMidi*, CZQBMidiMessage& message)
{
    {
        std::scoped_lock guard(sinkLock);
        if (sysExSink)
        {
            // The bytes are copied so the sink can queue them past this callback. A negative
            // length is clamped to zero and gives an empty vector.
            sysExSink(std::vector<std::uint8_t>(message.data, message.data + std::max(message.length, 0)));
            return;
        }
    }
    // The lock is released before dispatching, so handlers that call setSysExSink do not deadlock.
    dispatch(message);
}

void Listener::onSysExReceiving(CZQBMidi*, int count, const std::uint8_t* bytes)
{
    if (sysExReceivingHandler)
        sysExReceivingHandler(count, bytes);
}

void Listener::onSysExSent(CZQBMidi*, int length)
{
    if (sysExSentHandler)
        sysExSentHandler(length);
}

void Listener::onSetupChanged(CZQBMidi*)
{
    if (setupChangedHandler)
        setupChangedHandler(0, 0);
}

void Listener::dispatch(CZQBMidiMessage& message)
{
    // When the notification handler returns true, the message counts as handled and the reply
    // handler never sees it.
    if (notificationHandler && notificationHandler(message))
        return;
    if (replyHandler)
    {
        // The handler may replace itself while it runs.
        const auto handler = replyHandler;
        handler(message);
    }
}

void Listener::setSysExSink(std::function<void(std::vector<std::uint8_t>)> sink)
{
    std::scoped_lock guard(sinkLock);
    sysExSink = std::move(sink);
}

void Listener::clearCallbacks()
{
    shortMessageHandler = nullptr;
    replyHandler = nullptr;
    notificationHandler = nullptr;
    sysExReceivingHandler = nullptr;
    sysExSentHandler = nullptr;
    setupChangedHandler = nullptr;
}

// The short-message, notification and setup-changed handlers stay installed.
void Listener::dropTransferHandlers()
{
    replyHandler = nullptr;
    sysExReceivingHandler = nullptr;
    sysExSentHandler = nullptr;
}

void Listener::setReplyHandler(const MessageHandler& handler)
{
    // Copy then swap: the old handler is destroyed only after replyHandler already holds the new
    // one.
    MessageHandler copy = handler;
    std::swap(replyHandler, copy);
}
} // namespace tessary_editor::rusvel::midi_communication
