#pragma once

#include <juce_core/juce_core.h>

#include <array>

// Writes the 32-byte little-endian header of a settings-file chunk.
class ChunkHeaderWriter
{
public:
    static constexpr int headerSize = 32;

    explicit ChunkHeaderWriter(juce::OutputStream& stream);

    // Throws FileException (write error) when the id cannot be written; id is
    // written as its first eight bytes, padded with zeros when shorter.
    void write(const juce::String& id, int payloadSize, int itemCount, int itemSize);

    // The eight id bytes of a chunk id text.
    static std::array<char, 8> toIdBytes(const juce::String& id);

private:
    juce::OutputStream& stream;
};
