#pragma once

#include "midi/CZQBMidiMessage.h"

#include <cstdint>

class CZQBMidi;

// Notifications of a MIDI client. They run on the MIDI service's threads
// under the client's listener lock: only store data, signal events or post
// messages from them.
class CZQBMidiListener
{
public:
    virtual ~CZQBMidiListener() = default;

    virtual void onShortMessage(CZQBMidi* source, CZQBMidiMessage& message)
    {
        (void) source;
        (void) message;
    }

    // The whole message from F0 to F7.
    virtual void onSysExMessage(CZQBMidi* source, CZQBMidiMessage& message)
    {
        (void) source;
        (void) message;
    }

    // Progress of a SysEx message being received: `count` bytes at `bytes`.
    virtual void onSysExReceiving(CZQBMidi* source, int count, const std::uint8_t* bytes)
    {
        (void) source;
        (void) count;
        (void) bytes;
    }

    virtual void onSysExSent(CZQBMidi* source, int length)
    {
        (void) source;
        (void) length;
    }

    virtual void onSetupChanged(CZQBMidi* source) { (void) source; }
};
