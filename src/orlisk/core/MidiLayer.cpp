/*
 * Builds the module's SysEx requests and dumps, sends them through one process-wide MIDI client,
 * and routes replies to a single reply handler on the message thread. Every send and every clear
 * bumps the listener's epoch. A SysEx reply is copied on the MIDI thread, tagged with the epoch
 * current at its arrival and posted to the message thread. There, deliver drops it if a send or
 * clear came in between. detachModuleClient clears the listener before removing it and disposing
 * of the client.
 */
#include "orlisk/core/MidiLayer.h"

#include "midi/SevenBitCodec.h"
#include "orlisk/core/ApplicationServices.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>

namespace tessary_editor::orlisk::midi_communication
{
namespace
{
// The listener's five slots. Slot 2, the reply handler, lives on the message
// thread: a reply is copied on the MIDI thread and handed over there, so
// handlers, the engine and the container are only touched on that thread.
// The other four slots are never filled in this module, only emptied.
class Listener : public CZQBMidiListener
{
public:
    // The slot is copied under the lock and called outside it. The callback runs without the mutex
    // held, and a concurrent clear cannot destroy the function while it runs.
    void onShortMessage(CZQBMidi*, CZQBMidiMessage& message) override
    {
        std::function<void(CZQBMidiMessage&)> slot;
        {
            std::scoped_lock guard(lock);
            slot = shortMessage;
        }
        if (slot)
            slot(message);
    }

    void onSysExMessage(CZQBMidi*, CZQBMidiMessage& message) override
    {
        // Null or empty SysEx is dropped here on the MIDI thread, before any copy is made or
        // posted.
        if (message.data == nullptr || message.length <= 0)
            return;
        // Read at arrival, so a send or clear after this point makes deliver discard the reply.
        const auto tag = epoch.load();
        // The posted lambda owns this copy of the bytes; nothing on the message thread reads
        // message.data.
        Message bytes(message.data, message.data + message.length);
        juce::MessageManager::callAsync([tag, bytes = std::move(bytes)]() mutable { deliver(tag, bytes); });
    }

    void onSysExReceiving(CZQBMidi*, int count, const std::uint8_t* bytes) override
    {
        std::function<void(int, const std::uint8_t*)> slot;
        {
            std::scoped_lock guard(lock);
            slot = receiving;
        }
        if (slot)
            slot(count, bytes);
    }

    void onSysExSent(CZQBMidi*, int length) override
    {
        std::function<void(int)> slot;
        {
            std::scoped_lock guard(lock);
            slot = sent;
        }
        if (slot)
            slot(length);
    }

    void onSetupChanged(CZQBMidi*) override
    {
        std::function<void(int, int)> slot;
        {
            std::scoped_lock guard(lock);
            slot = setupChanged;
        }
        if (slot)
            slot(0, 0);
    }

    // Empties the four locked slots, drops the reply handler and bumps the epoch, so replies
    // already posted but not yet delivered are discarded. replyHandler is emptied without the
    // lock, which ties clear to the message thread.
    void clear()
    {
        {
            std::scoped_lock guard(lock);
            shortMessage = {};
            receiving = {};
            sent = {};
            setupChanged = {};
        }
        replyHandler = {};
        ++epoch;
    }

    static void deliver(std::uint32_t tag, const Message& bytes);

    // Message thread only.
    ReplyHandler replyHandler;
    // Changed by every message sent and every clear: a reply tagged with an
    // older value answers something that is no longer asked.
    std::atomic<std::uint32_t> epoch{0};

private:
    std::mutex lock;
    std::function<void(CZQBMidiMessage&)> shortMessage;
    std::function<void(int, const std::uint8_t*)> receiving;
    std::function<void(int)> sent;
    std::function<void(int, int)> setupChanged;
};

Listener& listener()
{
    static Listener instance;
    return instance;
}

void Listener::deliver(std::uint32_t tag, const Message& bytes)
{
    auto& self = listener();
    // A stale tag or a missing handler discards the reply without any notice.
    if (tag != self.epoch.load() || !self.replyHandler)
        return;
    CZQBMidiMessage message(bytes.data(), (int) bytes.size());
    // A copy: the handler usually installs its successor.
    auto handler = self.replyHandler;
    // Calling the copy keeps the running handler alive even when it replaces replyHandler with its
    // successor.
    handler(message);
}

// Owns the client for the life of the process; deleted at shutdown, before
// the MIDI service goes.
struct ClientHolder : public juce::DeletedAtShutdown
{
    // Resetting current makes a later moduleClient call build a new holder instead of returning
    // the deleted one.
    ~ClientHolder() override { current = nullptr; }
    CZQBMidi client;
    static inline ClientHolder* current = nullptr;
};
} // namespace

// Frame, function byte, optional parameter, then F7. A negative parameter writes no byte; any
// other is cut to 7 bits, so 130 is sent as 2.
Message makeRequest(Byte function, int parameter)
{
    Message message(frame.begin(), frame.end());
    message.push_back(function);
    if (parameter >= 0)
        message.push_back((Byte) (parameter & 0x7F));
    message.push_back(0xF7);
    return message;
}

Message makeDump(Byte function, int parameter, const Byte* data, int size)
{
    Message message(frame.begin(), frame.end());
    message.push_back(function);
    if (parameter >= 0)
        message.push_back((Byte) (parameter & 0x7F));
    const auto start = message.size();
    // Room for the packed payload is made first; pack7BitData then writes into it in place, ahead
    // of the closing F7.
    message.resize(start + (std::size_t) getPacked7BitLength(size));
    pack7BitData(message.data() + start, data, size);
    message.push_back(0xF7);
    return message;
}

bool hasFrame(const CZQBMidiMessage& message)
{
    if (message.data == nullptr || message.length < (int) frame.size())
        return false;
    return std::equal(frame.begin(), frame.end(), message.data);
}

bool unpackDump(const CZQBMidiMessage& message, int expectedLength, int dataStart, Byte* out, int size)
{
    // The reply must be exactly expectedLength bytes and end in F7. The packed data runs from
    // dataStart up to, but not including, that F7.
    if (message.data == nullptr || message.length != expectedLength || message.data[expectedLength - 1] != 0xF7)
        return false;
    return unpack7BitData(out, size, message.data + dataStart, expectedLength - dataStart - 1);
}

CZQBMidi& moduleClient()
{
    if (ClientHolder::current == nullptr)
        ClientHolder::current = new ClientHolder();
    return ClientHolder::current->client;
}

CZQBMidiListener& moduleListener()
{
    return listener();
}

void attachModuleClient()
{
    // Creates the client, closes both ports, installs the listener and empties every slot; ports
    // are opened later by openPorts.
    auto& client = moduleClient();
    client.createClient("");
    client.closeInput();
    client.closeOutput();
    client.addListener(&listener());
    listener().clear();
}

void detachModuleClient()
{
    // Clearing first bumps the epoch, so replies still queued for the message thread are
    // discarded.
    listener().clear();
    auto& client = moduleClient();
    client.removeListener(&listener());
    client.disposeClient();
}

unsigned int openPorts()
{
    // Result 0 when both ports open, 1 without an input name, 2 without an output name, and 3 when
    // either fails to open. Names from the preferences are used only when the preferences are
    // available and the manual setting is on; otherwise the device's ports are used.
    const auto preferences = ApplicationServices::get().getPreferences();
    juce::String inputName;
    juce::String outputName;
    if (preferences.available && preferences.midiPortManualSetting)
    {
        inputName = preferences.midiInPortName;
        outputName = preferences.midiOutPortName;
    }
    else
    {
        const auto ports = ApplicationServices::get().getDevicePorts();
        inputName = ports.inputName;
        outputName = ports.outputName;
    }
    if (inputName.isEmpty())
        return 1;
    if (outputName.isEmpty())
        return 2;
    auto& client = moduleClient();
    if (!client.openInputByName(inputName))
        return 3;
    if (!client.openOutputByName(outputName))
    {
        // Closing the input means a failed output never leaves a half-open pair.
        client.closeInput();
        return 3;
    }
    return 0;
}

void sendMessage(const Message& message)
{
    // The epoch rises before the send, so only replies arriving after this moment can reach the
    // handler.
    ++listener().epoch;
    moduleClient().send(message.data(), (int) message.size());
}

void requestProject(int project)
{
    sendMessage(makeRequest(code::projectRequest, project));
}

void requestMelodyPattern(int track, int pattern)
{
    // Track goes above the low four bits: track 2 with pattern 5 gives 2 × 16 + 5 = 37.
    // makeRequest keeps 7 bits, so tracks 0 to 7 fit.
    sendMessage(makeRequest(code::melodyRequest, track * 16 + (pattern & 0x0F)));
}

void requestRhythmPattern(int pattern)
{
    sendMessage(makeRequest(code::rhythmRequest, pattern & 0x0F));
}

void sendFinalize()
{
    std::cout << "send finalize" << std::endl;
    sendMessage(makeRequest(code::finalize));
}

void requestControlMapping(int slot)
{
    sendMessage(makeRequest(code::controlRequest, slot));
}

void requestScale(int scale)
{
    sendMessage(makeRequest(code::scaleRequest, scale));
}

void requestGlobals()
{
    sendMessage(makeRequest(code::globalRequest));
}

void sendProjectDump(int project, const Byte* block)
{
    sendMessage(makeDump(code::projectDump, project, block, (int) project::ProjectRecord::blockSize));
}

void sendProjectDelete(int project)
{
    sendMessage(makeRequest(code::projectDelete, project));
}

void sendMelodyPattern(int track, int pattern, const Byte* data)
{
    std::printf("send melody: track %d pattern %d\n", track, pattern);
    // The pattern is not masked here: track 1 with pattern 3 gives parameter 19.
    sendMessage(makeDump(code::melodyDump, track * 16 + pattern, data, (int) project::ProjectRecord::melodySize));
}

void sendRhythmPattern(int pattern, const Byte* data)
{
    std::printf("send rhythm: pattern %d\n", pattern);
    sendMessage(makeDump(code::rhythmDump, pattern, data, (int) project::ProjectRecord::rhythmSize));
}

void sendControlMapping(int slot, const Byte* image)
{
    sendMessage(makeDump(code::controlDump, slot, image, (int) data::ControlDeviceImage::size));
}

void sendScaleDump(int scale, const Byte* record)
{
    sendMessage(makeDump(code::scaleDump, scale, record, (int) scale::ScaleRecord::size));
}

void sendScaleDelete(int scale)
{
    std::printf("send scale delete %d\n", scale);
    sendMessage(makeRequest(code::scaleDelete, scale));
}

void sendGlobalDump(const Byte* image)
{
    // A parameter of -1 sends the global dump with no parameter byte.
    sendMessage(makeDump(code::globalDump, -1, image, (int) data::globalImageSize));
}

void setSysExHandler(ReplyHandler handler)
{
    // Message thread only: deliver reads replyHandler there without a lock.
    listener().replyHandler = std::move(handler);
}

bool hasSysExHandler()
{
    return (bool) listener().replyHandler;
}

void clearCallbacks()
{
    listener().clear();
}
} // namespace tessary_editor::orlisk::midi_communication
