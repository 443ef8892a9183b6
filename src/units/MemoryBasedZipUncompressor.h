#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <memory>
#include <vector>

namespace tessary_editor
{

// Reads a zip archive held in a stream: the constructor lists the entries of
// its central directory, uncompressAll inflates every entry into a map from
// entry name to bytes. Entry names are only keys: they are never used as paths.
// Every entry is checked against the sizes and CRC-32 of the directory, and the
// caller's limits cap what is inflated, so damaged archives and decompression
// bombs are refused instead of yielding wrong or unbounded data.
class MemoryBasedZipUncompressor
{
public:
    static constexpr juce::int64 defaultMaxEntrySize = 64 * 1024 * 1024;
    static constexpr juce::int64 defaultMaxTotalSize = 256 * 1024 * 1024;

    // One record of the central directory.
    struct EntryRecord
    {
        juce::String fileName;
        juce::int64 uncompressedSize = 0;
        juce::int64 fileTime = 0; // milliseconds, from the DOS time and date
        juce::int64 localHeaderOffset = 0;
        juce::int64 compressedSize = 0;
        bool compressed = false;
        int method = 0;
        uint32_t checksum = 0;
    };

    // A stream over the stored bytes of one entry, positioned by its local header.
    class ZipInputStream : public juce::InputStream
    {
    public:
        ZipInputStream(MemoryBasedZipUncompressor& owner, const EntryRecord& entry);
        ~ZipInputStream() override = default;

        juce::int64 getTotalLength() override;
        bool isExhausted() override;
        int read(void* destBuffer, int maxBytesToRead) override;
        juce::int64 getPosition() override;
        bool setPosition(juce::int64 newPosition) override;

        bool hasValidHeader() const { return headerSize > 0; }

    private:
        MemoryBasedZipUncompressor& owner;
        juce::String fileName;
        // Kept with the entry as the directory gave them; reading needs only the stored bytes.
        [[maybe_unused]] juce::int64 uncompressedSize;
        [[maybe_unused]] juce::int64 fileTime;
        juce::int64 localHeaderOffset;
        juce::int64 compressedSize;
        [[maybe_unused]] bool compressed;
        juce::int64 position = 0;
        int headerSize = 0;
        juce::InputStream& input;

        JUCE_DECLARE_NON_COPYABLE(ZipInputStream)
    };

    // The source is not owned; it must stay alive and unchanged until
    // uncompressAll has returned. An unreadable archive gives no entries.
    explicit MemoryBasedZipUncompressor(juce::InputStream& source);
    virtual ~MemoryBasedZipUncompressor();

    int getNumEntries() const { return static_cast<int>(entries.size()); }

    // The name of the entry at that directory position, empty outside the list.
    juce::String getEntryName(int index) const;

    const EntryRecord* getEntry(int index) const;

    // Inflates every entry (directory entries ending in "/" are skipped; of two
    // entries with one name the first wins). Fails, leaving the map empty, when
    // an entry's local header is missing, its method is neither stored nor
    // deflate, its bytes do not match the directory's size and CRC-32, or an
    // entry or the sum of them would exceed the given limits.
    juce::Result uncompressAll(juce::int64 maxEntrySize = defaultMaxEntrySize,
                               juce::int64 maxTotalSize = defaultMaxTotalSize);

    // The bytes of the entry of that exact name, or null when there is none.
    const juce::MemoryBlock* getEntryData(const juce::String& name) const;

    // Checks the entry at that directory position as uncompressAll would,
    // without keeping its bytes: a deflated entry passes through a buffer of
    // a few kilobytes however large it is.
    juce::Result checkEntry(int index, juce::int64 maxEntrySize = defaultMaxEntrySize);

private:
    class Inflater;

    juce::InputStream& source;
    juce::CriticalSection lock;
    std::vector<EntryRecord> entries;
    std::map<juce::String, juce::MemoryBlock> data;
    // Made at the first deflated entry and reset for each one after it.
    std::unique_ptr<Inflater> inflater;

    void readDirectory();
    juce::int64 findEndRecord(juce::int64 length);
    // Into `result`, or only checked when it is null.
    juce::Result uncompressEntry(const EntryRecord& entry, juce::MemoryBlock* result, juce::int64 limit);

    JUCE_DECLARE_NON_COPYABLE(MemoryBasedZipUncompressor)
};

} // namespace tessary_editor
