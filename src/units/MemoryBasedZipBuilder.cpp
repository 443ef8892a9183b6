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
constexpr size_t pieceSize = 2048;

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

    for (auto* entry : entries)
    {
        juce::MemoryOutputStream compressed(256);
        uLong crc = crc32(0L, nullptr, 0);
        {
            std::unique_ptr<juce::GZIPCompressorOutputStream> deflater;
            juce::OutputStream* sink = &compressed;
            if (entry->compressionLevel > 0)
            {
                deflater = std::make_unique<juce::GZIPCompressorOutputStream>(
                    compressed, entry->compressionLevel >= 10 ? -1 : entry->compressionLevel,
                    juce::GZIPCompressorOutputStream::windowBitsRaw);
                sink = deflater.get();
            }

            const auto* bytes = static_cast<const char*>(entry->data.getData());
            const size_t size = entry->data.getSize();
            for (size_t done = 0; done < size;)
            {
                char piece[pieceSize];
                const size_t count = std::min(pieceSize, size - done);
                std::memcpy(piece, bytes + done, count);
                crc = crc32(crc, reinterpret_cast<const Bytef*>(piece), static_cast<uInt>(count));
                if (!sink->write(piece, count))
                    return false;
                done += count;
            }
            if (deflater != nullptr)
                deflater->flush(); // finishes the deflate stream
        }

        const juce::int64 offset = target.getPosition() - start;
        if (compressed.getDataSize() > 0xFFFFFFFFull || offset > 0xFFFFFFFFll)
            return false;

        entry->checksum = static_cast<uint32_t>(crc);
        entry->compressedSize = static_cast<uint32_t>(compressed.getDataSize());
        entry->localHeaderOffset = static_cast<uint32_t>(offset);

        const bool written =
            writeInt(target, zip::localHeaderSignature) && writeShort(target, versionNeeded) &&
            writeShort(target, generalPurposeFlags) && writeShort(target, methodOf(*entry)) &&
            writeShort(target, fixedDosTime) && writeShort(target, fixedDosDate) &&
            writeInt(target, entry->checksum) && writeInt(target, entry->compressedSize) &&
            writeInt(target, static_cast<uint32_t>(entry->data.getSize())) &&
            writeShort(target, static_cast<uint16_t>(nameLength(entry->storedName))) &&
            writeShort(target, 0) && writeName(target, entry->storedName) &&
            (compressed.getDataSize() == 0 || target.write(compressed.getData(), compressed.getDataSize()));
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
