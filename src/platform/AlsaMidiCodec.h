#pragma once

#include <alsa/asoundlib.h>

#include <cstdint>
#include <vector>

namespace tessary_editor::platform
{
// Turns raw MIDI bytes into sequencer events and back. Works without a
// sound card: it needs only ALSA's event coder, not the sequencer.
class AlsaMidiCodec
{
public:
    AlsaMidiCodec();
    ~AlsaMidiCodec();
    AlsaMidiCodec(const AlsaMidiCodec&) = delete;
    AlsaMidiCodec& operator=(const AlsaMidiCodec&) = delete;

    // One complete short message (not SysEx) into `event`; false when the
    // bytes are not exactly one complete message.
    bool encodeShort(const std::uint8_t* bytes, int count, snd_seq_event_t& event);

    // The bytes of an incoming event, status byte always written out (the
    // client does not know running status); empty for events that carry no
    // MIDI bytes (port announcements and the like).
    std::vector<std::uint8_t> decode(const snd_seq_event_t& event);

    // A SysEx event pointing at `count` bytes (which must outlive it).
    static void makeSysEx(snd_seq_event_t& event, const std::uint8_t* bytes, int count);

private:
    snd_midi_event_t* encoder = nullptr;
    snd_midi_event_t* decoder = nullptr;
};
} // namespace tessary_editor::platform
