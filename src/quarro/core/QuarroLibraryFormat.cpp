/*
 * Writes and reads a library file: a fixed-size header whose bytes 40-71 hold a SHA-256 of
 * everything after it, followed by a zip archive. buildLibrary packs all program records into one
 * program entry, adds a genericfx entry per user slot (empty when unit data is left out) and a
 * global entry, then fills in the digest. parseLibrary checks the digest, the entry count and the
 * size caps. It then reads unit entries before programs and globals, returning 0 on success and 3
 * for any rejection.
 */
#include "quarro/core/QuarroLibraryFormat.h"

#include "quarro/core/QuarroUnitReader.h"
#include "units/MemoryBasedZipBuilder.h"
#include "units/MemoryBasedZipUncompressor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <cstdio>

namespace tessary_editor::quarro::data::file
{
namespace
{
constexpr int digestOffset = 40;
constexpr int digestSize = 32;
constexpr int programTableSize = programCount * programRecordSize;
// Offset of the body in each record; state sits at 8 and the four slot statuses fill 12-27 just
// before it.
constexpr int programRecordBody = 28;
constexpr int compressionLevel = 5;
constexpr int notALibrary = 3;

// A library holds at most the programs, fifty units of the largest size and
// the global values; limits far above that keep a hostile archive small.
constexpr juce::int64 maxEntrySize = programTableSize;
constexpr juce::int64 maxTotalSize = programTableSize + userSlotCount * juce::int64(maxUnitPayloadSize) +
                                     globalValueBlockSize;

// Slot 3 gives genericfx03; the zero pad gives every slot from 0 to 49 a two-digit name.
juce::String unitEntryName(int slot)
{
    return "genericfx" + juce::String(slot).paddedLeft('0', 2);
}

// A unit is taken only when it fits maxUnitPayloadSize, the reader reports no error and a header
// can be located; a nonzero warning is kept rather than rejecting the unit.
bool readUnitEntry(const juce::MemoryBlock& data, int slot, LibraryContent& content)
{
    if (data.getSize() > maxUnitPayloadSize)
        return false;
    quarro_data::Quarro_UserUnitData unit;
    int warning = 0;
    if (Quarro_UserUnitFileReader(unit, genericFXModule).read(data, warning) != 0)
        return false;
    // A unit header that does not hold together is never taken into the document.
    const auto* bytes = static_cast<const uint8_t*>(data.getData());
    const auto position = locateUnitHeader(bytes, data.getSize());
    if (!position)
        return false;
    content.units[size_t(slot)].emplace(-1, data, bytes + *position, false);
    if (warning != 0)
        content.warnings.push_back(warning);
    return true;
}
} // namespace

juce::MemoryBlock buildLibrary(const std::array<Quarro_ProgramData, programCount>& programs,
                               const Quarro_UserGenericFXData* userRecords, const GlobalValueBlock& globals,
                               bool includeUnitData)
{
    // Zero-filled, so record bytes 0-7 and any byte not written below stay zero.
    juce::MemoryBlock table(size_t(programTableSize), true);
    auto* records = static_cast<uint8_t*>(table.getData());
    for (int i = 0; i < programCount; ++i)
    {
        const auto& program = programs[size_t(i)];
        uint8_t* r = records + i * programRecordSize;
        put32(r + 8, uint32_t(program.state));
        for (int s = 0; s < fxSlotCount; ++s)
            put32(r + 12 + 4 * s, uint32_t(program.fxStatus[size_t(s)]));
        std::memcpy(r + programRecordBody, program.body.data(), programBodySize);
    }

    MemoryBasedZipBuilder zip;
    zip.addEntry("program", table, compressionLevel, "program");
    for (int slot = 0; slot < userSlotCount; ++slot)
    {
        const juce::MemoryBlock none;
        const auto name = unitEntryName(slot);
        // With includeUnitData false, each slot still gets an entry, an empty one, which
        // parseLibrary skips.
        zip.addEntry(name, includeUnitData ? userRecords[slot].unitData : none, compressionLevel, name);
        std::printf("index name %s \n", name.toRawUTF8());
    }
    zip.addEntry("global", juce::MemoryBlock(globals.data(), globalValueBlockSize), compressionLevel, "global");

    // The header first, its digest filled in once the archive behind it is written.
    uint8_t header[libraryHeaderSize];
    // Every byte starts at 0xFF; then bytes 0-30 become spaces, the name text covers the first 18
    // and byte 31 is zero.
    std::memset(header, 0xFF, libraryHeaderSize);
    std::memset(header, ' ', 31);
    std::memcpy(header, "RUSVEL_MK2 LIBRARY", 18);
    header[31] = 0;
    put32(header + 32, 0xFFFF0001);
    put32(header + 36, 0);
    juce::MemoryBlock bytes;
    {
        juce::MemoryOutputStream file(bytes, false);
        file.preallocate(size_t(libraryHeaderSize + programTableSize));
        // Any write failure returns an empty block instead of a partial file.
        if (!file.write(header, libraryHeaderSize) || !zip.writeToStream(file))
            return {};
    }
    auto* data = static_cast<uint8_t*>(bytes.getData());
    // The digest covers only the bytes after the header, so writing it into the header afterwards
    // leaves it valid.
    const juce::SHA256 digest(data + libraryHeaderSize, bytes.getSize() - size_t(libraryHeaderSize));
    std::memcpy(data + digestOffset, digest.getRawData().getData(), digestSize);
    return bytes;
}

int parseLibrary(const uint8_t* bytes, size_t size, LibraryContent& content)
{
    // Null input or input too short for the header is rejected before any digest work.
    if (bytes == nullptr || size < size_t(libraryHeaderSize))
        return notALibrary;
    const uint8_t* payload = bytes + libraryHeaderSize;
    const size_t payloadSize = size - size_t(libraryHeaderSize);

    const juce::SHA256 digest(payload, payloadSize);
    const auto computed = digest.getRawData();
    // One differing byte rejects the file before the archive is opened, so an altered payload is
    // never unzipped.
    for (int i = 0; i < digestSize; ++i)
    {
        const auto calculated = uint8_t(computed[i]);
        if (bytes[digestOffset + i] != calculated)
        {
            std::printf("error header = %d, calculated = %d\n", int(bytes[digestOffset + i]), int(calculated));
            return notALibrary;
        }
    }

    juce::MemoryInputStream stream(payload, payloadSize, false);
    MemoryBasedZipUncompressor zip(stream);
    if (zip.getNumEntries() != libraryEntryCount || zip.uncompressAll(maxEntrySize, maxTotalSize).failed())
        return notALibrary;

    // Entries 1-50 are unit slots 0-49 by position, not by name. An absent or empty entry leaves
    // that slot as it was, while one that fails readUnitEntry rejects the whole library.
    for (int position = 2; position <= 51; ++position)
    {
        const auto* data = zip.getEntryData(zip.getEntryName(position - 1));
        if (data == nullptr || data->isEmpty())
            continue;
        if (!readUnitEntry(*data, position - 2, content))
            return notALibrary;
    }
    // Entry 0 is the program table and the last entry the globals; each must have its exact size.
    const auto* programs = zip.getEntryData(zip.getEntryName(0));
    const auto* globals = zip.getEntryData(zip.getEntryName(libraryEntryCount - 1));
    if (programs == nullptr || programs->getSize() != size_t(programTableSize) || globals == nullptr ||
        globals->getSize() != size_t(globalValueBlockSize))
        return notALibrary;
    const auto* table = static_cast<const uint8_t*>(programs->getData());
    // Only each record's body is taken; the state and slot-status words that buildLibrary writes
    // are not read back.
    for (int i = 0; i < programCount; ++i)
        std::memcpy(content.bodies[size_t(i)].data(), table + i * programRecordSize + programRecordBody,
                    programBodySize);
    std::memcpy(content.globals.data(), globals->getData(), globalValueBlockSize);
    return 0;
}
} // namespace tessary_editor::quarro::data::file
