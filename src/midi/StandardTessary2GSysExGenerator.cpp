/*
 * Builds second-generation frames. createDump packs raw bytes into seven-bit form behind a
 * function byte and hands that body to createMessage, which wraps any body in the header, the
 * optional member byte, the three-byte length and F7. The Data overloads only pass a Data's bytes
 * and size through, returning an empty block for null.
 */
#include "midi/StandardTessary2GSysExGenerator.h"

#include "midi/ControllerMidiCommunicator.h"
#include "midi/Data.h"
#include "midi/SevenBitCodec.h"

#include <vector>

juce::MemoryBlock StandardTessary2GSysExGenerator::createSceneDataDump(const Data* data, int channel) const
{
    if (data == nullptr)
        return {};
    return createDump(ControllerMidiCommunicator::functionSceneDataDump, data->getData(), data->getSize(),
                      channel);
}

juce::MemoryBlock StandardTessary2GSysExGenerator::createGlobalDataDump(const Data* data, int channel) const
{
    if (data == nullptr)
        return {};
    return createDump(ControllerMidiCommunicator::functionGlobalDataDump, data->getData(), data->getSize(),
                      channel);
}

juce::MemoryBlock StandardTessary2GSysExGenerator::createDump(int function, const std::uint8_t* bytes,
                                                              int size, int channel) const
{
    // A negative size, or bytes missing for a positive size, gives an empty block; size 0 still
    // yields a frame holding only the function byte.
    if (size < 0 || (size > 0 && bytes == nullptr))
        return {};

    const int packedLength = getPacked7BitLength(size);
    // One extra byte for the function code, so the frame length counts the function plus the
    // packed data.
    std::vector<std::uint8_t> body((size_t) packedLength + 1);
    body[0] = (std::uint8_t) (function & 0x7f);
    if (packedLength > 0)
        pack7BitData(body.data() + 1, bytes, size);
    return createMessage(body.data(), (int) body.size(), channel);
}

juce::MemoryBlock StandardTessary2GSysExGenerator::createMessage(const std::uint8_t* body, int length,
                                                                 int channel) const
{
    juce::MemoryOutputStream out((size_t) length + 11);
    out.writeByte((char) 0xf0);
    out.writeByte((char) ControllerMidiCommunicator::manufacturerId);
    out.writeByte((char) ControllerMidiCommunicator::channelByte(channel));
    ControllerMidiCommunicator::appendModelIdField(out, modelId);
    if (memberByte)
        out.writeByte((char) (memberId & 0x7f));
    // The length is written low seven bits first, so 200 becomes 48 01 00.
    out.writeByte((char) (length & 0x7f));
    out.writeByte((char) ((length >> 7) & 0x7f));
    out.writeByte((char) ((length >> 14) & 0x7f));
    out.write(body, (size_t) length);
    out.writeByte((char) 0xf7);
    return out.getMemoryBlock();
}
