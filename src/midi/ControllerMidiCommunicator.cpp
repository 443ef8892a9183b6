/*
 * Holds the half of a controller communicator that both protocol generations share: sending
 * through the MIDI client, writing the model id field, and the header checks that both
 * classifications begin with. Those header checks also record the member id carried by identity
 * replies.
 */
#include "midi/ControllerMidiCommunicator.h"

#include "midi/CZQBMidi.h"
#include "midi/Data.h"

ControllerMidiCommunicator::ControllerMidiCommunicator(CZQBMidi* midiClient, int model, int member)
    : client(midiClient), modelId(model), memberId(member)
{
}

ControllerMidiCommunicator::~ControllerMidiCommunicator() = default;

bool ControllerMidiCommunicator::sendIdentityRequest()
{
    static constexpr std::uint8_t request[] = {0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7};
    return sendMessage(request, sizeof(request));
}

bool ControllerMidiCommunicator::sendSceneDataDump(const Data& scene, int channel)
{
    // An empty image, such as the size-0 one of a DataSet, is refused without a dump being built
    // or sent.
    if (scene.getData() == nullptr || scene.getSize() <= 0)
        return false;
    return sendMessage(createSceneDataDump(scene.getData(), scene.getSize(), channel));
}

bool ControllerMidiCommunicator::sendMessage(const void* bytes, size_t size)
{
    if (client == nullptr || bytes == nullptr || size == 0)
        return false;
    // The client keeps its own copy for the asynchronous send.
    return client->send(static_cast<const std::uint8_t*>(bytes), (int) size);
}

void ControllerMidiCommunicator::appendModelIdField(juce::MemoryOutputStream& out, int id)
{
    if (id < 0x80)
    {
        out.writeByte((char) (id & 0x7f));
        return;
    }
    // Example: id 300 is written as 00 01 2C, which classifyHeader reads back as 1 * 256 + 44 =
    // 300.
    out.writeByte(0);
    out.writeByte((char) ((id >> 8) & 0x7f));
    out.writeByte((char) (id & 0x7f));
}

int ControllerMidiCommunicator::classifyHeader(const std::uint8_t* m, int count,
                                               ControllerMessageInformation& info)
{
    info = ControllerMessageInformation();
    if (m == nullptr || count < 3 || m[0] != 0xf0 || m[count - 1] != 0xf7)
        return -1;

    if (m[1] == 0x7e)
    {
        // Universal: only the identity reply is of interest, and only in its
        // exact 15-byte form.
        if (count != 15 || m[3] != 0x06 || m[4] != 0x02)
            return -1;
        // Stored before the model is checked, so an identity reply from any model on the port
        // overwrites the member id.
        memberId.store(m[8] + 256 * m[9]);
        info.kind = ControllerMessageInformation::identityReply;
        info.value = m[2] & 0x0f;
        info.ownModel = (m[5] == manufacturerId && m[6] + 256 * m[7] == modelId) ? 1 : 0;
        // Returns -1 even for an identity reply, so callers take info as complete and parse
        // nothing further.
        return -1;
    }

    // The upper nibble of byte 2 must be 4, the form that channelByte writes; its low nibble is
    // the channel.
    if (m[1] != manufacturerId || count < 9 || (m[2] & 0xf0) != 0x40)
        return -1;

    int messageModel = 0;
    int fields = 0;
    // A non-zero byte 3 is the one-byte model field, so the data start at index 4. A zero byte 3
    // begins the three-byte field, so the data start at index 6.
    if (m[3] != 0)
    {
        messageModel = m[3];
        fields = 4;
    }
    else
    {
        messageModel = m[4] * 256 + m[5];
        fields = 6;
    }
    if (messageModel != modelId)
        return -1;
    return fields;
}
