#pragma once

#include "midi/CZQBMidiListener.h"

#include <functional>
#include <mutex>
#include <vector>

namespace tessary_editor::rusvel::midi_communication
{
// The module's listener on its own MIDI client. Complete SysEx messages are
// handed to the message thread (through the sink the communicator installs)
// and dispatched there: the notification handler first, the reply handler
// only when that one is absent or declines. So every handler, and every
// change of the document it makes, runs on the message thread.
class Listener : public CZQBMidiListener
{
public:
    using MessageHandler = std::function<bool(CZQBMidiMessage&)>;

    void onShortMessage(CZQBMidi* source, CZQBMidiMessage& message) override;
    void onSysExMessage(CZQBMidi* source, CZQBMidiMessage& message) override;
    void onSysExReceiving(CZQBMidi* source, int count, const std::uint8_t* bytes) override;
    void onSysExSent(CZQBMidi* source, int length) override;
    void onSetupChanged(CZQBMidi* source) override;

    // Message thread: notification first, then the reply handler.
    void dispatch(CZQBMidiMessage& message);

    // Where onSysExMessage hands the bytes (any thread); without a sink the
    // message is dispatched at once on the calling thread.
    void setSysExSink(std::function<void(std::vector<std::uint8_t>)> sink);

    void clearCallbacks();
    void dropTransferHandlers();
    void setReplyHandler(const MessageHandler& handler);
    bool hasReplyHandler() const { return static_cast<bool>(replyHandler); }

    std::function<void(CZQBMidiMessage&)> shortMessageHandler;
    MessageHandler replyHandler;
    MessageHandler notificationHandler;
    std::function<void(int, const std::uint8_t*)> sysExReceivingHandler;
    std::function<void(int)> sysExSentHandler;
    std::function<void(int, int)> setupChangedHandler;

private:
    std::mutex sinkLock;
    std::function<void(std::vector<std::uint8_t>)> sysExSink;
};
} // namespace tessary_editor::rusvel::midi_communication
