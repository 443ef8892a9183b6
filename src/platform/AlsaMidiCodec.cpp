#include "platform/AlsaMidiCodec.h"

namespace tessary_editor::platform
{
AlsaMidiCodec::AlsaMidiCodec()
{
    // Short messages only pass through the coder; SysEx is built and read by hand.
    snd_midi_event_new(16, &encoder);
    snd_midi_event_new(16, &decoder);
    if (decoder != nullptr)
        snd_midi_event_no_status(decoder, 1);
}

AlsaMidiCodec::~AlsaMidiCodec()
{
    if (encoder != nullptr)
        snd_midi_event_free(encoder);
    if (decoder != nullptr)
        snd_midi_event_free(decoder);
}

bool AlsaMidiCodec::encodeShort(const std::uint8_t* bytes, int count, snd_seq_event_t& event)
{
    if (encoder == nullptr || bytes == nullptr || count <= 0 || bytes[0] < 0x80 || bytes[0] == 0xF0)
        return false;
    // The coder would take a real-time byte between status and data on its
    // own and drop it, so a status byte in a data place is refused here.
    for (int i = 1; i < count; ++i)
        if (bytes[i] >= 0x80)
            return false;
    snd_midi_event_reset_encode(encoder);
    snd_seq_ev_clear(&event);
    for (int i = 0; i < count; ++i)
    {
        const int done = snd_midi_event_encode_byte(encoder, bytes[i], &event);
        if (done < 0)
            return false;
        if (done > 0)
            return i == count - 1 && event.type != SND_SEQ_EVENT_NONE;
    }
    return false;
}

std::vector<std::uint8_t> AlsaMidiCodec::decode(const snd_seq_event_t& event)
{
    if (event.type == SND_SEQ_EVENT_SYSEX)
    {
        const auto* p = static_cast<const std::uint8_t*>(event.data.ext.ptr);
        if (p == nullptr)
            return {};
        return std::vector<std::uint8_t>(p, p + event.data.ext.len);
    }
    if (decoder == nullptr)
        return {};
    unsigned char buffer[16];
    snd_midi_event_reset_decode(decoder);
    const long n = snd_midi_event_decode(decoder, buffer, sizeof(buffer), &event);
    if (n <= 0)
        return {};
    return std::vector<std::uint8_t>(buffer, buffer + n);
}

void AlsaMidiCodec::makeSysEx(snd_seq_event_t& event, const std::uint8_t* bytes, int count)
{
    snd_seq_ev_clear(&event);
    event.type = SND_SEQ_EVENT_SYSEX;
    event.flags =
        (unsigned char) ((event.flags & ~SND_SEQ_EVENT_LENGTH_MASK) | SND_SEQ_EVENT_LENGTH_VARIABLE);
    event.data.ext.len = (unsigned int) count;
    event.data.ext.ptr = const_cast<std::uint8_t*>(bytes);
}
} // namespace tessary_editor::platform
