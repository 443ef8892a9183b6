/*
 * Implements the first-generation communicator. Requests are written directly as frames carrying
 * the member id byte and group 1F, and dumps are delegated to a StandardTessarySysExGenerator made
 * per call. Received messages are classified by the group byte after the member byte: 5F carries
 * status replies and mode data, and 7E another report with one value. 7F carries a scene or global
 * dump in short or long length form, whose data is passed on only when its size matches exactly.
 */
#include "midi/StandardTessaryMidiCommunicator.h"

#include "midi/StandardTessarySysExGenerator.h"

StandardTessaryMidiCommunicator::StandardTessaryMidiCommunicator(CZQBMidi* midiClient, int model, int member)
    : ControllerMidiCommunicator(midiClient, model, member)
{
}

bool StandardTessaryMidiCommunicator::sendRequest(int function, int parameter, int channel)
{
    juce::MemoryOutputStream out(16);
    out.writeByte((char) 0xf0);
    out.writeByte((char) manufacturerId);
    out.writeByte((char) channelByte(channel));
    appendModelIdField(out, getModelId());
    out.writeByte((char) (getMemberId() & 0x7f));
    // Group 0x1F marks a request; the function and parameter follow, masked to seven bits.
    out.writeByte((char) 0x1f);
    out.writeByte((char) (function & 0x7f));
    out.writeByte((char) (parameter & 0x7f));
    out.writeByte((char) 0xf7);
    return sendMessage(out.getData(), out.getDataSize());
}

juce::MemoryBlock StandardTessaryMidiCommunicator::createSceneDataDump(const std::uint8_t* bytes, int size,
                                                                       int channel) const
{
    return StandardTessarySysExGenerator(getModelId(), getMemberId())
        .createDump(functionSceneDataDump, bytes, size, channel);
}

juce::MemoryBlock StandardTessaryMidiCommunicator::createGlobalDataDump(const std::uint8_t* bytes, int size,
                                                                        int channel) const
{
    return StandardTessarySysExGenerator(getModelId(), getMemberId())
        .createDump(functionGlobalDataDump, bytes, size, channel);
}

std::unique_ptr<ControllerMessageInformation>
StandardTessaryMidiCommunicator::classify(const std::uint8_t* bytes, int count)
{
    return std::make_unique<MessageInformation>(*this, bytes, count);
}

StandardTessaryMidiCommunicator::MessageInformation::MessageInformation(
    StandardTessaryMidiCommunicator& communicator, const std::uint8_t* m, int count)
{
    const int i = communicator.classifyHeader(m, count, *this);
    if (i < 0)
        return;

    // Every index is checked against the bytes before the closing F7.
    const int end = count - 1;
    // byteAt yields -1 for any index at or past the F7, so a short message fails the comparisons
    // below instead of reading beyond the buffer.
    const auto byteAt = [&](int index) { return index < end ? (int) m[index] : -1; };

    // The byte at i is the member byte and is not compared.
    const int group = byteAt(i + 1);
    if (group == 0x5f)
    {
        switch (byteAt(i + 2))
        {
        case replyWriteCompleted:
            kind = writeCompleted;
            break;
        case replyWriteError:
            kind = writeError;
            break;
        case replyAck:
            kind = ack;
            break;
        case replyNak:
            kind = nak;
            break;
        case replyModeData:
            // -1 means the mode value is missing, so kind stays unset.
            if (byteAt(i + 3) >= 0)
            {
                kind = modeData;
                value = byteAt(i + 3);
            }
            break;
        default:
            break;
        }
    }
    else if (group == 0x7e)
    {
        if (byteAt(i + 3) >= 0)
        {
            kind = otherReport;
            value = byteAt(i + 3);
        }
    }
    else if (group == 0x7f)
    {
        int length = 0;
        int functionIndex = 0;
        // A second 7F after the group selects the long form: the length sits in the bytes at i + 4
        // and i + 5, high seven bits first, and the byte at i + 3 is not read.
        if (byteAt(i + 2) == 0x7f)
        {
            if (byteAt(i + 4) < 0 || byteAt(i + 5) < 0)
                return;
            // Example: 02 10 gives 2 * 128 + 16 = 272.
            length = ((byteAt(i + 4) & 0x7f) << 7) + (byteAt(i + 5) & 0x7f);
            // 7F 7F gives 0x3FFF - 0x4000 = -1, so dataLength becomes -2 and data stays unset.
            if (length >= 0x2000) // a 14-bit signed number
                length -= 0x4000;
            functionIndex = i + 6;
        }
        else
        {
            // In the short form the single byte after the group is the length; if it is missing
            // the length is -1.
            length = byteAt(i + 2);
            functionIndex = i + 3;
        }
        const int function = byteAt(functionIndex);
        if (function == functionSceneDataDump)
            kind = sceneDataDump;
        else if (function == functionGlobalDataDump)
            kind = globalDataDump;
        else
            return;

        // dataLength and kind are set even when the size check below fails; only data is then left
        // unset.
        dataLength = length - 1;
        // Example: short length 5 puts the function at i + 3 and four data bytes from i + 4, so
        // end must be i + 8.
        const int dataStart = functionIndex + 1;
        // The data is handed on only when the message holds exactly the
        // declared number of bytes before its F7.
        if (dataLength >= 0 && dataStart + dataLength == end)
            data = m + dataStart;
    }
}
