#include "units/MemoryBasedZipBuilder.h"

#include "units/ZipFormat.h"

#include <zlib.h>

#include <cstring>

namespace tessary_editor
{
namespace
{

constexpr uint16_t versionNeeded = 10;
constexpr uint16_t versionMadeBy = 20;
constexpr uint16_t generalPurposeFlags = 0;
// Every entry is dated 1 January 2013, 00:00:00 (DOS date and time).
constexpr uint16_t fixedDosTime = 0x0000;
constexpr uint16_t fixedDosDate = 0x4221;

uint16_t methodOf(const MemoryBasedZipBuilder::DataEntry& entry)
{
    return entry.compressionLevel > 0 ? zip::methodDeflated : zip::methodStored;
}

// The bytes a stored name is written as: the string's own bytes, so a name
// read from an archive (kept byte for byte by the reader, whatever its form)
// goes back unchanged. A string made from text holds its UTF-8.
size_t nameLength(const juce::String& name)
{
    return std::strlen(name.toRawUTF8());
}

bool writeShort(juce::OutputStream& out, uint16_t value)
{
    return out.writeShort(static_cast<short>(value));
}

bool writeInt(juce::OutputStream& out, uint32_t value)
{
    return out.writeInt(static_cast<int>(value));
}

bool writeName(juce::OutputStream& out, const juce::String& name)
{
    const auto bytes = nameLength(name);
    return bytes == 0 || out.write(name.toRawUTF8(), bytes);
}

// One raw deflate stream for the entries of every archive a thread writes:
// set up once for a level and reset between entries. Setting up zlib's state
// (some 260 KB) for each entry, and handing it back to the system after each,
// cost far more than compressing the entries.
class EntryDeflater
{
public:
    EntryDeflater() = default;
    ~EntryDeflater()
    {
        if (ready)
            deflateEnd(&stream);
    }

    // The bytes as one finished raw deflate stream at this level (1-9, or
    // zlib's default level), in the first `compressedSize` bytes of `out`.
    bool deflateEntry(const uint8_t* data, size_t size, int level, juce::MemoryBlock& out, size_t& compressedSize)
    {
        if (size > 0xFFFFFFFFull || !prepare(level))
            return false;
        size_t capacity = deflateBound(&stream, static_cast<uLong>(size));
        if (out.getSize() < capacity)
            out.setSize(capacity, false);
        stream.next_in = const_cast<Bytef*>(data);
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = static_cast<Bytef*>(out.getData());
        stream.avail_out = static_cast<uInt>(out.getSize());
        for (;;)
        {
            const int result = deflate(&stream, Z_FINISH);
            if (result == Z_STREAM_END)
                break;
            if (result != Z_OK && result != Z_BUF_ERROR)
                return false;
            // The bound should leave room for everything; grow should it not.
            const size_t done = out.getSize() - stream.avail_out;
            out.setSize(out.getSize() * 2, false);
            stream.next_out = static_cast<Bytef*>(out.getData()) + done;
            stream.avail_out = static_cast<uInt>(out.getSize() - done);
        }
        compressedSize = static_cast<size_t>(stream.total_out);
        return true;
    }

private:
    bool prepare(int level)
    {
        if (ready && level == currentLevel)
            return deflateReset(&stream) == Z_OK;
        if (ready)
            deflateEnd(&stream);
        stream = z_stream();
        // A raw stream (no zlib header) with zlib's usual window and memory.
        ready = deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        currentLevel = level;
        return ready;
    }

    z_stream stream{};
    bool ready = false;
    int currentLevel = 0;

    JUCE_DECLARE_NON_COPYABLE(EntryDeflater)
};

} // namespace

MemoryBasedZipBuilder::DataEntry::DataEntry(const juce::String& entryName, const juce::MemoryBlock& bytes,
                                            int level, const juce::String& nameInArchive)
    : name(entryName), data(bytes), compressionLevel(level),
      storedName(nameInArchive.isEmpty() ? entryName : nameInArchive)
{
}

void MemoryBasedZipBuilder::addEntry(const juce::String& name, const juce::MemoryBlock& data,
                                     int compressionLevel, const juce::String& storedName)
{
    entries.add(new DataEntry(name, data, compressionLevel, storedName));
}

bool MemoryBasedZipBuilder::writeToStream(juce::OutputStream& target)
{
    // Without zip64 extensions counts and name lengths are 16 bits, sizes and
    // offsets 32 bits; what would overflow them is refused rather than wrapped.
    if (entries.size() > 0xFFFF)
        return false;
    for (auto* entry : entries)
        if (nameLength(entry->storedName) > 0xFFFF || entry->data.getSize() > 0xFFFFFFFFull)
            return false;

    const juce::int64 start = target.getPosition();

    thread_local EntryDeflater deflater;
    juce::MemoryBlock compressed;
    for (auto* entry : entries)
    {
        const auto* bytes = static_cast<const uint8_t*>(entry->data.getData());
        const size_t size = entry->data.getSize();
        const uLong crc = crc32(crc32(0L, nullptr, 0), reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(size));

        const uint8_t* stored = bytes;
        size_t storedSize = size;
        if (entry->compressionLevel > 0)
        {
            const int level = entry->compressionLevel >= 10 ? Z_DEFAULT_COMPRESSION : entry->compressionLevel;
            if (!deflater.deflateEntry(bytes, size, level, compressed, storedSize))
                return false;
            stored = static_cast<const uint8_t*>(compressed.getData());
        }

        const juce::int64 offset = target.getPosition() - start;
        if (storedSize > 0xFFFFFFFFull || offset > 0xFFFFFFFFll)
            return false;

        entry->checksum = static_cast<uint32_t>(crc);
        entry->compressedSize = static_cast<uint32_t>(storedSize);
        entry->localHeaderOffset = static_cast<uint32_t>(offset);

        const bool written =
            writeInt(target, zip::localHeaderSignature) && writeShort(target, versionNeeded) &&
            writeShort(target, generalPurposeFlags) && writeShort(target, methodOf(*entry)) &&
            writeShort(target, fixedDosTime) && writeShort(target, fixedDosDate) &&
            writeInt(target, entry->checksum) && writeInt(target, entry->compressedSize) &&
            writeInt(target, static_cast<uint32_t>(size)) &&
            writeShort(target, static_cast<uint16_t>(nameLength(entry->storedName))) &&
            writeShort(target, 0) && writeName(target, entry->storedName) &&
            (storedSize == 0 || target.write(stored, storedSize));
        if (!written)
            return false;
    }

    const juce::int64 directoryStart = target.getPosition();
    for (auto* entry : entries)
    {
        const bool written =
            writeInt(target, zip::centralHeaderSignature) && writeShort(target, versionMadeBy) &&
            writeShort(target, versionNeeded) && writeShort(target, generalPurposeFlags) &&
            writeShort(target, methodOf(*entry)) && writeShort(target, fixedDosTime) &&
            writeShort(target, fixedDosDate) && writeInt(target, entry->checksum) &&
            writeInt(target, entry->compressedSize) &&
            writeInt(target, static_cast<uint32_t>(entry->data.getSize())) &&
            writeShort(target, static_cast<uint16_t>(nameLength(entry->storedName))) &&
            writeShort(target, 0) && writeShort(target, 0) && writeShort(target, 0) &&
            writeShort(target, 0) && writeInt(target, 0) && writeInt(target, entry->localHeaderOffset) &&
            writeName(target, entry->storedName);
        if (!written)
            return false;
    }
    const juce::int64 directoryEnd = target.getPosition();
    if (directoryEnd - start > 0xFFFFFFFFll)
        return false;

    const auto count = static_cast<uint16_t>(entries.size());
    return writeInt(target, zip::endRecordSignature) && writeShort(target, 0) && writeShort(target, 0) &&
           writeShort(target, count) && writeShort(target, count) &&
           writeInt(target, static_cast<uint32_t>(directoryEnd - directoryStart)) &&
           writeInt(target, static_cast<uint32_t>(directoryStart - start)) && writeShort(target, 0);
}

} // namespace tessary_editor
