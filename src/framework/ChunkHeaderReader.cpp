/*
 * Parses a chunk header in the little-endian layout that ChunkHeaderWriter produces. The layout is
 * eight id bytes, a two-byte header size that must equal the writer's 32, then payload size, three
 * reserved shorts, item count and item size. read fills the fields and leaves the stream just past
 * the header. hasId compares the stored id with text padded the way the writer pads it.
 */
#include "framework/ChunkHeaderReader.h"

#include "framework/ChunkHeaderWriter.h"
#include "framework/FileException.h"

ChunkHeaderReader::ChunkHeaderReader(juce::InputStream& input) : stream(input) {}

void ChunkHeaderReader::read()
{
    // Kept so that the final seek lands at chunkStart + headerSize, however many bytes were
    // consumed before it.
    chunkStart = stream.getPosition();
    if (stream.read(id.data(), (int) id.size()) != (int) id.size())
        throw FileException(FileException::readError);

    std::uint8_t sizeBytes[2];
    if (stream.read(sizeBytes, 2) != 2)
        throw FileException(FileException::unexpectedEoF);
    headerSize = (short) juce::ByteOrder::littleEndianShort(sizeBytes);
    if (headerSize != ChunkHeaderWriter::headerSize)
        throw FileException(FileException::dataSizeError);

    // The remaining 22 bytes; the last reserved int32 is not kept.
    std::uint8_t rest[22];
    if (stream.read(rest, (int) sizeof(rest)) != (int) sizeof(rest))
        throw FileException(FileException::unexpectedEoF);
    // Offsets within rest: payload size at 0, reserved shorts at 4, 6 and 8, item count at 10 and
    // item size at 14. Bytes 18 to 21 are skipped.
    payloadSize = (int) juce::ByteOrder::littleEndianInt(rest);
    for (int i = 0; i < 3; ++i)
        reserved[(size_t) i] = (short) juce::ByteOrder::littleEndianShort(rest + 4 + 2 * i);
    itemCount = (int) juce::ByteOrder::littleEndianInt(rest + 10);
    itemSize = (int) juce::ByteOrder::littleEndianInt(rest + 14);

    // Fails when the stream cannot seek to the header's end, for example when a chunk starting at
    // 100 would need position 132.
    if (!stream.setPosition(chunkStart + headerSize))
        throw FileException(FileException::unexpectedEoF);
}

bool ChunkHeaderReader::hasId(const juce::String& expected) const
{
    return ChunkHeaderWriter::toIdBytes(expected) == id;
}
