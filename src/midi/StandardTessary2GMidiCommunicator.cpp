/*
 * Implements the second-generation communicator. Outgoing requests and dumps are framed by a
 * StandardTessary2GSysExGenerator, built fresh from the model id, member id and member-byte flag.
 * Incoming messages are classified into a MessageInformation: the header is read through
 * classifyHeader, the member byte is skipped when the model has one, and the three-byte length is
 * decoded. The code byte then sets kind, and a message whose length does not reach exactly to its
 * last byte gets nothing set here.
 */
#include "midi/StandardTessary2GMidiCommunicator.h"

#include "midi/StandardTessary2GSysExGenerator.h"

StandardTessary2GMidiCommunicator::StandardTessary2GMidiCommunicator(CZQBMidi* midiClient, int model,
                                                                     int member, bool withMemberByte)
    : ControllerMidiCommunicator(midiClient, model, member), memberByte(withMemberByte)
{
}

StandardTessary2GSysExGenerator StandardTessary2GMidiCommunicator::generator() const
{
    // A new generator is made on each call, so it uses whatever getMemberId returns at that
    // moment.
    return StandardTessary2GSysExGenerator(getModelId(), memberByte, getMemberId());
}

bool StandardTessary2GMidiCommunicator::sendVendorMessage(const std::uint8_t* body, int length, int channel)
{
    return sendMessage(generator().createMessage(body, length, channel));
}

bool StandardTessary2GMidiCommunicator::sendRequest(int function, int parameter, int channel)
{
    // Both bytes are masked to seven bits so neither can read as a status byte; the body is code
    // plus parameter, which the frame's length counts as 2.
    const std::uint8_t body[] = {(std::uint8_t)(function & 0x7f), (std::uint8_t)(parameter & 0x7f)};
    return sendVendorMessage(body, 2, channel);
}

bool StandardTessary2GMidiCommunicator::sendShortRequest(int function, int channel)
{
    const std::uint8_t body[] = {(std::uint8_t)(function & 0x7f)};
    return sendVendorMessage(body, 1, channel);
}

juce::MemoryBlock StandardTessary2GMidiCommunicator::createSceneDataDump(const std::uint8_t* bytes, int size,
                                                                         int channel) const
{
    return generator().createDump(functionSceneDataDump, bytes, size, channel);
}

juce::MemoryBlock StandardTessary2GMidiCommunicator::createGlobalDataDump(const std::uint8_t* bytes, int size,
                                                                          int channel) const
{
    return generator().createDump(functionGlobalDataDump, bytes, size, channel);
}

std::unique_ptr<ControllerMessageInformation>
StandardTessary2GMidiCommunicator::classify(const std::uint8_t* bytes, int count)
{
    return std::make_unique<MessageInformation>(*this, bytes, count);
}

StandardTessary2GMidiCommunicator::MessageInformation::MessageInformation(
    StandardTessary2GMidiCommunicator& communicator, const std::uint8_t* m, int count)
{
    // classifyHeader returns the index where the member byte, or without one the length, begins; a
    // negative value ends classification with nothing set here.
    int i = communicator.classifyHeader(m, count, *this);
    if (i < 0)
        return;
    // The member byte is not compared: the device answers with its own.
    if (communicator.hasMemberByte())
        ++i;
    if (i + 3 > count)
        return;

    // The length is three 7-bit bytes, low first, so 05 01 00 gives 5 + 128 = 133. With the length
    // at i = 5 and a length of 2, the code sits at 8, one byte at 9 and the F7 at 10, so count
    // must be 11.
    const int length = (m[i] & 0x7f) + ((m[i + 1] & 0x7f) << 7) + ((m[i + 2] & 0x7f) << 14);
    // The length covers the code and what follows it up to the F7, so the
    // message must end exactly there.
    if (length < 1 || i + 3 + length + 1 != count)
        return;

    const int code = m[i + 3];
    switch (code)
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
    case replyOtherReport:
        kind = otherReport;
        break;
    case functionSceneDataDump:
    case functionGlobalDataDump:
        kind = code == functionSceneDataDump ? sceneDataDump : globalDataDump;
        // dataLength leaves out the code byte, and data points into the caller's buffer, so it is
        // valid only while that buffer lives.
        dataLength = length - 1;
        data = m + i + 4;
        break;
    case replyModeData:
    case replySecondGenerationValue:
        // A mode or value reply needs one byte after the code; the exact-length check above puts
        // that byte at i + 4 before the F7.
        if (length >= 2)
        {
            kind = code == replyModeData ? modeData : secondGenerationValue;
            value = m[i + 4];
        }
        break;
    default:
        break;
    }
}
