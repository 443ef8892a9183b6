/*
 * Writes the 32-byte header that ChunkHeaderReader parses. The order is id, header size, payload
 * size, reserved shorts 0, 0 and -1, item count, item size and a trailing -1.
 */
#include "framework/ChunkHeaderWriter.h"

#include "framework/FileException.h"

#include <algorithm>

ChunkHeaderWriter::ChunkHeaderWriter(juce::OutputStream& output) : stream(output) {}

void ChunkHeaderWriter::write(const juce::String& id, int payloadSize, int itemCount, int itemSize)
{
    const auto idBytes = toIdBytes(id);
    if (!stream.write(idBytes.data(), idBytes.size()))
        throw FileException(FileException::writeError);
    stream.writeShort((short) headerSize);
    stream.writeInt(payloadSize);
    stream.writeShort(0);
    stream.writeShort(0);
    stream.writeShort(-1);
    stream.writeInt(itemCount);
    stream.writeInt(itemSize);
    stream.writeInt(-1);
}

std::array<char, 8> ChunkHeaderWriter::toIdBytes(const juce::String& id)
{
    std::array<char, 8> bytes{};
    const auto utf8 = id.toUTF8();
    // sizeInBytes counts the terminating zero, so subtracting one gives the text length. A 10-byte
    // id is cut to 8 bytes, and a 5-byte id leaves bytes 5 to 7 zero.
    const auto length = std::min(bytes.size(), utf8.sizeInBytes() - 1);
    std::copy(utf8.getAddress(), utf8.getAddress() + length, bytes.begin());
    return bytes;
}
