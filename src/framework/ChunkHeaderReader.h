#pragma once

#include <juce_core/juce_core.h>

#include <array>

// Reads the 32-byte header of a settings-file chunk and keeps its fields.
class ChunkHeaderReader
{
public:
    explicit ChunkHeaderReader(juce::InputStream& stream);

    // Reads the header at the stream's position and leaves the stream at the
    // header's end. Throws FileException: read error (fewer than 8 id bytes),
    // data size error (header size other than 32), unexpected end of file
    // (the rest of the header is missing).
    void read();

    // Whether the id read equals expected, compared as eight bytes.
    bool hasId(const juce::String& expected) const;

    juce::int64 getChunkStart() const { return chunkStart; }
    const std::array<char, 8>& getId() const { return id; }
    int getHeaderSize() const { return headerSize; }
    int getPayloadSize() const { return payloadSize; }
    int getItemCount() const { return itemCount; }
    int getItemSize() const { return itemSize; }
    const std::array<short, 3>& getReserved() const { return reserved; }

private:
    juce::InputStream& stream;
    juce::int64 chunkStart = 0;
    std::array<char, 8> id{};
    int headerSize = 0;
    int payloadSize = 0;
    std::array<short, 3> reserved{};
    int itemCount = 0;
    int itemSize = 0;
};
