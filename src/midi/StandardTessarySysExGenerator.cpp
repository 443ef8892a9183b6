/*
 * Builds first-generation dump frames. createDump packs the bytes into seven-bit form, then writes
 * the header, the sub id, group 7F, the length in short or long form, the function byte, the
 * packed data and F7. The Data overloads pass a Data's bytes and size through and return an empty
 * block for null.
 */
#include "midi/StandardTessarySysExGenerator.h"

#include "midi/ControllerMidiCommunicator.h"
#include "midi/Data.h"
#include "midi/SevenBitCodec.h"

#include <vector>

juce::MemoryBlock StandardTessarySysExGenerator::createSceneDataDump(const Data* data, int channel) const
{
    if (data == nullptr)
        return {};
    return createDump(ControllerMidiCommunicator::functionSceneDataDump, data->getData(), data->getSize(),
                      channel);
}

juce::MemoryBlock StandardTessarySysExGenerator::createGlobalDataDump(const Data* data, int channel) const
{
    if (data == nullptr)
        return {};
    return createDump(ControllerMidiCommunicator::functionGlobalDataDump, data->getData(), data->getSize(),
                      channel);
}

juce::MemoryBlock StandardTessarySysExGenerator::createDump(int function, const std::uint8_t* bytes, int size,
                                                            int channel) const
{
    // A negative size, or bytes missing for a positive size, gives an empty block; size 0 still
    // gives a frame with only the function byte.
    if (size < 0 || (size > 0 && bytes == nullptr))
        return {};

    const int packedLength = getPacked7BitLength(size);
    // length counts the function byte plus the packed data, matching the first-generation
    // classify, which takes dataLength as length - 1.
    const int length = packedLength + 1;
    // A short length byte of 127 or more would read as the long-form marker,
    // so every length that does not fit below 127 takes the long form.
    const bool longForm = size > 126 || length >= 0x7f;

    std::vector<std::uint8_t> packed((size_t) packedLength);
    if (packedLength > 0)
        pack7BitData(packed.data(), bytes, size);

    juce::MemoryOutputStream out((size_t) packedLength + 14);
    out.writeByte((char) 0xf0);
    out.writeByte((char) ControllerMidiCommunicator::manufacturerId);
    out.writeByte((char) ControllerMidiCommunicator::channelByte(channel));
    ControllerMidiCommunicator::appendModelIdField(out, modelId);
    out.writeByte((char) (subId & 0x7f));
    out.writeByte((char) 0x7f);
    if (longForm)
    {
        // The long form writes a 7F marker, a 02 byte, then the length high seven bits first, so
        // after the group byte a length of 300 is written 7F 02 02 2C.
        out.writeByte((char) 0x7f);
        out.writeByte((char) 0x02);
        out.writeByte((char) ((length >> 7) & 0x7f));
        out.writeByte((char) (length & 0x7f));
    }
    else
    {
        out.writeByte((char) (length & 0x7f));
    }
    out.writeByte((char) (function & 0x7f));
    out.write(packed.data(), packed.size());
    out.writeByte((char) 0xf7);
    return out.getMemoryBlock();
}
