#include "units/MemoryBasedZipUncompressor.h"

#include "units/ZipFormat.h"

#include <zlib.h>

namespace tessary_editor
{
namespace
{

constexpr int endRecordSize = 22;
constexpr int centralHeaderSize = 46;
constexpr int localHeaderSize = 30;
constexpr juce::int64 endRecordSearchSpan = 1024;
constexpr int readPieceSize = 32768;
// Checked entries pass through this much at a time: it stays in the cache.
constexpr int checkPieceSize = 65536;
// Deflate gives at most 258 bytes for two bits of input.
constexpr juce::int64 maxDeflateRatio = 1032;

juce::int64 dosToMilliseconds(uint16_t time, uint16_t date)
{
    const int year = 1980 + (date >> 9);
    const int month = juce::jlimit(1, 12, (date >> 5) & 0x0F);
    const int day = juce::jlimit(1, 31, date & 0x1F);
    const int hours = juce::jlimit(0, 23, time >> 11);
    const int minutes = juce::jlimit(0, 59, (time >> 5) & 0x3F);
    const int seconds = juce::jlimit(0, 59, (time & 0x1F) * 2);
    return juce::Time(year, month - 1, day, hours, minutes, seconds, 0, true).toMilliseconds();
}

// Names are taken byte for byte up to a terminator and kept as those bytes,
// whether or not they form UTF-8, so that a builder writes them back
// unchanged. Valid UTF-8 (plain ASCII included) reads as its text.
juce::String decodeName(const uint8_t* bytes, size_t length)
{
    const auto* text = reinterpret_cast<const char*>(bytes);
    if (const void* nul = std::memchr(text, 0, length))
        length = static_cast<size_t>(static_cast<const char*>(nul) - text);
    if (length == 0)
        return {};
    return juce::String(juce::CharPointer_UTF8(text), juce::CharPointer_UTF8(text + length));
}

// Reads the stored bytes of an entry into `into` up to `size`, then asks for
// one byte beyond it: the count read, size + 1 when the entry goes on past it.
juce::int64 readStored(juce::InputStream& from, char* into, juce::int64 size)
{
    juce::int64 total = 0;
    while (total < size)
    {
        const int ask = static_cast<int>(juce::jmin(juce::int64(readPieceSize), size - total));
        const int got = juce::jmin(from.read(into + total, ask), ask);
        if (got <= 0)
            return total;
        total += got;
    }
    char beyond = 0;
    return from.read(&beyond, 1) > 0 ? total + 1 : total;
}

} // namespace

// One raw-deflate decoder for all the entries of an archive, reset for each:
// a decoder of its own per entry cost its state, window and buffers each time.
class MemoryBasedZipUncompressor::Inflater
{
public:
    Inflater() { ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK; }
    ~Inflater()
    {
        if (ready)
            inflateEnd(&stream);
    }

    // Inflates what `from` holds up to `size` bytes, then at most one byte
    // beyond: the count inflated (size + 1 when the entry goes on past it),
    // less when the data ends early or is damaged. With `into` the bytes go
    // there; without, they pass through a small buffer and only their CRC-32
    // is kept in `crc`. Every round takes in input or gives out bytes, so it
    // ends within the sizes of both.
    juce::int64 run(juce::InputStream& from, char* into, uInt size, uLong* crc)
    {
        if (!ready || inflateReset(&stream) != Z_OK)
            return -1;
        Bytef beyond = 0;
        bool pastEnd = false;
        uInt produced = 0;
        stream.next_in = nullptr;
        stream.avail_in = 0;
        stream.next_out = nullptr;
        stream.avail_out = 0;
        for (;;)
        {
            if (stream.avail_out == 0)
            {
                if (pastEnd)
                    break;
                if (produced == size)
                {
                    pastEnd = true;
                    stream.next_out = &beyond;
                    stream.avail_out = 1;
                }
                else if (into != nullptr)
                {
                    stream.next_out = reinterpret_cast<Bytef*>(into) + produced;
                    stream.avail_out = size - produced;
                }
                else
                {
                    stream.next_out = scratch;
                    stream.avail_out = juce::jmin(size - produced, uInt(sizeof(scratch)));
                }
            }
            if (stream.avail_in == 0)
            {
                const int got = from.read(input, readPieceSize);
                if (got <= 0)
                    break;
                stream.next_in = input;
                stream.avail_in = static_cast<uInt>(got);
            }
            Bytef* const start = stream.next_out;
            const int status = inflate(&stream, Z_SYNC_FLUSH);
            if (!pastEnd)
            {
                const auto made = static_cast<uInt>(stream.next_out - start);
                if (crc != nullptr)
                    *crc = crc32(*crc, start, made);
                produced += made;
            }
            if (status == Z_STREAM_END || (status != Z_OK && status != Z_BUF_ERROR))
                break;
            if (status == Z_BUF_ERROR && stream.avail_in > 0 && stream.avail_out > 0)
                break;
        }
        return static_cast<juce::int64>(stream.total_out);
    }

private:
    z_stream stream{};
    bool ready = false;
    Bytef input[readPieceSize];
    Bytef scratch[checkPieceSize];

    JUCE_DECLARE_NON_COPYABLE(Inflater)
};

MemoryBasedZipUncompressor::ZipInputStream::ZipInputStream(MemoryBasedZipUncompressor& ownerToUse,
                                                           const EntryRecord& entry)
    : owner(ownerToUse), fileName(entry.fileName), uncompressedSize(entry.uncompressedSize),
      fileTime(entry.fileTime), localHeaderOffset(entry.localHeaderOffset),
      compressedSize(entry.compressedSize), compressed(entry.compressed), input(ownerToUse.source)
{
    const juce::ScopedLock sl(owner.lock);
    uint8_t header[localHeaderSize];
    if (input.setPosition(localHeaderOffset) && input.getPosition() == localHeaderOffset &&
        input.read(header, localHeaderSize) == localHeaderSize && zip::read32(header) == zip::localHeaderSignature)
        headerSize = localHeaderSize + zip::read16(header + 26) + zip::read16(header + 28);
}

juce::int64 MemoryBasedZipUncompressor::ZipInputStream::getTotalLength()
{
    return compressedSize;
}

bool MemoryBasedZipUncompressor::ZipInputStream::isExhausted()
{
    return headerSize <= 0 || position >= compressedSize;
}

int MemoryBasedZipUncompressor::ZipInputStream::read(void* destBuffer, int maxBytesToRead)
{
    if (headerSize <= 0 || maxBytesToRead <= 0)
        return 0;

    const auto wanted = static_cast<int>(juce::jmin(static_cast<juce::int64>(maxBytesToRead),
                                                    juce::jmax(juce::int64(0), compressedSize - position)));
    if (wanted == 0)
        return 0;

    const juce::ScopedLock sl(owner.lock);
    const juce::int64 sourcePosition = localHeaderOffset + headerSize + position;
    if (!input.setPosition(sourcePosition) || input.getPosition() != sourcePosition)
        return 0;

    const int got = juce::jmax(0, input.read(destBuffer, wanted));
    position += got;
    return got;
}

juce::int64 MemoryBasedZipUncompressor::ZipInputStream::getPosition()
{
    return position;
}

bool MemoryBasedZipUncompressor::ZipInputStream::setPosition(juce::int64 newPosition)
{
    position = juce::jlimit(juce::int64(0), compressedSize, newPosition);
    return true;
}

MemoryBasedZipUncompressor::MemoryBasedZipUncompressor(juce::InputStream& sourceToRead) : source(sourceToRead)
{
    readDirectory();
}

MemoryBasedZipUncompressor::~MemoryBasedZipUncompressor() = default;

juce::int64 MemoryBasedZipUncompressor::findEndRecord(juce::int64 length)
{
    // Only the tail is searched: the archives this program writes carry no
    // comment, and a bounded search keeps damaged input cheap. Each block is
    // searched with the first four bytes of the block after it, so that a
    // signature across two blocks is found too.
    const juce::int64 lowest = juce::jmax(juce::int64(0), length - endRecordSearchSpan);
    uint8_t block[endRecordSize + 4] = {};
    juce::int64 position = length;

    for (;;)
    {
        position = juce::jmax(juce::int64(0), position - endRecordSize);
        std::memcpy(block + endRecordSize, block, 4);

        if (!source.setPosition(position) || source.getPosition() != position ||
            source.read(block, endRecordSize) != endRecordSize)
            return -1;

        for (int i = endRecordSize - 1; i >= 0; --i)
            if (zip::read32(block + i) == zip::endRecordSignature)
                return position + i;

        if (position <= lowest)
            return -1;
    }
}

void MemoryBasedZipUncompressor::readDirectory()
{
    const juce::int64 length = source.getTotalLength();
    if (length < endRecordSize)
        return;

    const juce::int64 endRecord = findEndRecord(length);
    if (endRecord < 0)
        return;

    uint8_t record[endRecordSize];
    if (!source.setPosition(endRecord) || source.read(record, endRecordSize) != endRecordSize)
        return;

    const int count = zip::read16(record + 10);
    const uint32_t directoryOffset = zip::read32(record + 16);
    if (directoryOffset >= 0x80000000u || count == 0 || directoryOffset >= static_cast<uint64_t>(length))
        return;

    juce::MemoryBlock directory;
    const auto directorySize = static_cast<size_t>(length - directoryOffset);
    if (!source.setPosition(directoryOffset))
        return;
    if (source.readIntoMemoryBlock(directory, static_cast<ssize_t>(directorySize)) != directorySize)
        return;

    const auto* bytes = static_cast<const uint8_t*>(directory.getData());
    size_t position = 0;
    for (int i = 0; i < count; ++i)
    {
        const size_t remaining = directorySize - position;
        if (remaining < centralHeaderSize)
            break;
        const uint8_t* entry = bytes + position;
        const size_t nameLength = zip::read16(entry + 28);
        if (remaining < centralHeaderSize + nameLength)
            break;

        EntryRecord parsed;
        parsed.method = zip::read16(entry + 10);
        parsed.compressed = parsed.method != zip::methodStored;
        parsed.fileTime = dosToMilliseconds(zip::read16(entry + 12), zip::read16(entry + 14));
        parsed.checksum = zip::read32(entry + 16);
        parsed.compressedSize = zip::read32(entry + 20);
        parsed.uncompressedSize = zip::read32(entry + 24);
        parsed.localHeaderOffset = zip::read32(entry + 42);
        parsed.fileName = decodeName(entry + centralHeaderSize, nameLength);
        entries.push_back(std::move(parsed));

        const size_t advance = centralHeaderSize + nameLength + zip::read16(entry + 30) + zip::read16(entry + 32);
        if (advance > remaining)
            break;
        position += advance;
    }
}

juce::String MemoryBasedZipUncompressor::getEntryName(int index) const
{
    const auto* entry = getEntry(index);
    return entry != nullptr ? entry->fileName : juce::String();
}

const MemoryBasedZipUncompressor::EntryRecord* MemoryBasedZipUncompressor::getEntry(int index) const
{
    return juce::isPositiveAndBelow(index, getNumEntries()) ? &entries[static_cast<size_t>(index)] : nullptr;
}

juce::Result MemoryBasedZipUncompressor::uncompressEntry(const EntryRecord& entry, juce::MemoryBlock* result,
                                                         juce::int64 limit)
{
    if (entry.method != zip::methodStored && entry.method != zip::methodDeflated)
        return juce::Result::fail("Zip entry \"" + entry.fileName +
                                  "\" uses an unsupported compression method");
    if (entry.uncompressedSize > limit)
        return juce::Result::fail("Zip entry \"" + entry.fileName + "\" is larger than allowed");

    ZipInputStream stored(*this, entry);
    if (!stored.hasValidHeader())
        return juce::Result::fail("Failed to open the zip file for reading");

    const juce::int64 size = entry.uncompressedSize;
    const auto sizeMismatch = [&entry]
    { return juce::Result::fail("Zip entry \"" + entry.fileName + "\" is damaged (size mismatch)"); };
    // What the stored bytes cannot make is refused before anything is
    // allocated or inflated.
    if (size > (entry.compressed ? entry.compressedSize * maxDeflateRatio : entry.compressedSize))
        return sizeMismatch();
    if (entry.compressed && inflater == nullptr)
        inflater = std::make_unique<Inflater>();

    auto crc = crc32(0L, nullptr, 0);
    juce::int64 total = 0;
    if (result == nullptr && entry.compressed)
    {
        // The directory holds sizes of 32 bits, so the size fits.
        total = inflater->run(stored, nullptr, static_cast<uInt>(size), &crc);
    }
    else
    {
        // The announced size is within the limit: the block takes it at once
        // rather than growing (and being copied) piece by piece. One byte
        // more is asked for afterwards, so that an entry inflating past its
        // size is caught without inflating the rest of it.
        juce::MemoryBlock own;
        auto& block = result != nullptr ? *result : own;
        block.setSize(static_cast<size_t>(size), false);
        auto* into = static_cast<char*>(block.getData());
        total = entry.compressed ? inflater->run(stored, into, static_cast<uInt>(size), nullptr)
                                 : readStored(stored, into, size);
        if (total == size)
            crc = crc32(crc, reinterpret_cast<const Bytef*>(into), static_cast<uInt>(size));
    }
    if (total != size)
        return sizeMismatch();
    if (static_cast<uint32_t>(crc) != entry.checksum)
        return juce::Result::fail("Zip entry \"" + entry.fileName + "\" is damaged (CRC mismatch)");
    return juce::Result::ok();
}

juce::Result MemoryBasedZipUncompressor::checkEntry(int index, juce::int64 maxEntrySize)
{
    const auto* entry = getEntry(index);
    if (entry == nullptr)
        return juce::Result::fail("No zip entry at that position");
    return uncompressEntry(*entry, nullptr, maxEntrySize);
}

juce::Result MemoryBasedZipUncompressor::uncompressAll(juce::int64 maxEntrySize, juce::int64 maxTotalSize)
{
    data.clear();
    juce::int64 total = 0;

    for (const auto& entry : entries)
    {
        if (entry.fileName.endsWith("/") || data.find(entry.fileName) != data.end())
            continue;

        const juce::int64 limit = juce::jmin(maxEntrySize, maxTotalSize - total);
        juce::MemoryBlock bytes;
        if (auto result = uncompressEntry(entry, &bytes, limit); result.failed())
        {
            data.clear();
            return result;
        }
        total += static_cast<juce::int64>(bytes.getSize());
        data.emplace(entry.fileName, std::move(bytes));
    }
    return juce::Result::ok();
}

const juce::MemoryBlock* MemoryBasedZipUncompressor::getEntryData(const juce::String& name) const
{
    const auto found = data.find(name);
    return found != data.end() ? &found->second : nullptr;
}

} // namespace tessary_editor
