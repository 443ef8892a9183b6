#pragma once

#include <juce_core/juce_core.h>

namespace tessary_editor
{

// Collects named data blocks and writes them as one zip archive (local headers,
// data, central directory, end record) to a stream. Library files of the
// Rusvel, Quarro and Orlisk modules carry their payload this way.
class MemoryBasedZipBuilder
{
public:
    // One pending entry; sizes, offset and checksum are filled by writeToStream.
    class DataEntry
    {
    public:
        DataEntry(const juce::String& entryName, const juce::MemoryBlock& bytes, int level,
                  const juce::String& nameInArchive);
        virtual ~DataEntry() = default;

        juce::String name;
        juce::MemoryBlock data;
        int compressionLevel = 0;
        juce::String storedName;
        uint32_t compressedSize = 0;
        uint32_t localHeaderOffset = 0;
        uint32_t checksum = 0;

        JUCE_DECLARE_NON_COPYABLE(DataEntry)
    };

    MemoryBasedZipBuilder() = default;
    virtual ~MemoryBasedZipBuilder() = default;

    // Appends an entry. The bytes are copied at once. A level above 0 deflates
    // (10 or more means zlib's default level), 0 or less stores the bytes. The
    // archive gets storedName, or name when storedName is empty.
    void addEntry(const juce::String& name, const juce::MemoryBlock& data, int compressionLevel,
                  const juce::String& storedName = {});

    // Writes every entry in the order added, then the central directory, at the
    // target's current position; offsets count from that position. Returns
    // false when the target refused a write (the archive is then incomplete) or
    // when the entries cannot be described in a zip archive without extensions
    // (then nothing is written).
    bool writeToStream(juce::OutputStream& target);

    int getNumEntries() const { return entries.size(); }
    const DataEntry* getEntry(int index) const { return entries[index]; }

private:
    juce::OwnedArray<DataEntry> entries;

    JUCE_DECLARE_NON_COPYABLE(MemoryBasedZipBuilder)
};

} // namespace tessary_editor
