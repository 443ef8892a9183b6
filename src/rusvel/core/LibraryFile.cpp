/*
 * Converts the Container's document to library bytes and back, and moves those bytes to and from
 * disk. buildLibrary packs the programs, one entry per unit slot and the global values into a zip
 * archive, then puts a 256-byte header holding the archive's SHA-256 digest in front of it.
 * parseLibrary checks the size and the digest, unpacks exactly libraryEntryCount entries and fills
 * a document from them. The archive order is fixed by unitEntries: entry 0 holds the programs,
 * then come the unit slots module by module, and the globals come last. readLibraryFile parses
 * into a separate document and swaps it into the Container only on success; writeLibraryFile
 * writes through replaceFileContent.
 */
#include "rusvel/core/LibraryFile.h"

#include "rusvel/core/UnitCheck.h"
#include "units/MemoryBasedZipBuilder.h"
#include "units/MemoryBasedZipUncompressor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <cstdio>
#include <cstring>

namespace tessary_editor::rusvel::data::file
{
namespace
{
constexpr int compressionLevel = 5;
constexpr char libraryTitle[] = "RUSVEL_MK2 LIBRARY";

// One unit slot's place in the archive: the module and slot it is read from or written to, and its
// entry name.
struct UnitEntry
{
    int module;
    int slot;
    juce::String name;
};

// Builds the unit entries in fileModuleOrder, with slots ascending inside each module. The name is
// the module's entryWord followed by the slot as two digits, so slot 7 gets the suffix "07". Both
// buildLibrary and parseLibrary depend on this order matching the archive positions 1 to n.
std::vector<UnitEntry> unitEntries()
{
    std::vector<UnitEntry> entries;
    for (int module : fileModuleOrder)
    {
        const auto* info = findModule(module);
        for (int slot = 0; slot < info->slotCount; ++slot)
            entries.push_back({module, slot, juce::String(info->entryWord) + juce::String(slot).paddedLeft('0', 2)});
    }
    return entries;
}
} // namespace

juce::StringArray libraryEntryNames()
{
    juce::StringArray names("program");
    for (const auto& entry : unitEntries())
        names.add(entry.name);
    names.add("global");
    return names;
}

juce::MemoryBlock buildLibrary(const Document& document, bool includeUnitData)
{
    MemoryBasedZipBuilder builder;

    // The block is zero-filled, so any bytes of an element that writeElement leaves untouched are
    // written as zeros.
    juce::MemoryBlock programs(size_t(programCount * programElementSize), true);
    for (int i = 0; i < programCount; ++i)
        document.programs[size_t(i)].writeElement(static_cast<uint8_t*>(programs.getData()) + i * programElementSize);
    builder.addEntry("program", programs, compressionLevel);

    for (const auto& entry : unitEntries())
    {
        const auto& record = *document.unitSlots.working.slot(entry.module, entry.slot);
        // Without unit data each slot still gets an empty entry, which keeps the entry count that
        // parseLibrary demands. On reading, an empty entry is skipped and that slot stays
        // clear-pending.
        builder.addEntry(entry.name, includeUnitData ? record.image : juce::MemoryBlock(), compressionLevel);
        std::printf("index name %s \n", entry.name.toRawUTF8());
    }
    builder.addEntry("global", juce::MemoryBlock(document.globalValues.data(), document.globalValues.size()),
                     compressionLevel);

    juce::MemoryOutputStream archive(256);
    if (!builder.writeToStream(archive))
        return {};

    // Header layout: bytes 0-30 hold the title padded with spaces, byte 31 is zero, bytes 32-39
    // hold the format bytes, bytes 40-71 hold the digest, and the remaining bytes are 0xFF. The
    // order of the memsets matters: each one overwrites part of the previous fill.
    juce::MemoryBlock library(size_t(libraryHeaderSize), false);
    auto* header = static_cast<uint8_t*>(library.getData());
    std::memset(header, 0xFF, libraryHeaderSize);
    std::memset(header, ' ', 31);
    std::memcpy(header, libraryTitle, sizeof(libraryTitle) - 1);
    header[31] = 0x00;
    const uint8_t format[8] = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00};
    std::memcpy(header + 32, format, sizeof(format));
    // The digest covers only the archive, not the header, and parseLibrary recomputes it over the
    // same range.
    const juce::SHA256 digest(archive.getData(), archive.getDataSize());
    const auto digestBytes = digest.getRawData();
    std::memcpy(header + 40, digestBytes.getData(), 32);
    library.append(archive.getData(), archive.getDataSize());
    return library;
}

int parseLibrary(const void* bytes, size_t size, Document& document, std::vector<LibraryWarning>* warnings)
{
    if (bytes == nullptr || size < size_t(libraryHeaderSize) || juce::int64(size) > largestLibraryFile)
        return libraryInvalid;
    const auto* header = static_cast<const uint8_t*>(bytes);
    const auto* body = header + libraryHeaderSize;
    const size_t bodySize = size - size_t(libraryHeaderSize);

    // The digest is checked before the document is touched, so a damaged file fails without
    // resetting anything.
    const auto digest = juce::SHA256(body, bodySize).getRawData();
    const auto* computed = static_cast<const uint8_t*>(digest.getData());
    for (int i = 0; i < 32; ++i)
        if (header[40 + i] != computed[i])
        {
            std::printf("error header = %d, calculated = %d\n", header[40 + i], computed[i]);
            return libraryInvalid;
        }

    // From here on, a failed return leaves the document partly filled. readLibraryFile passes a
    // separate document and discards it in that case.
    document.resetToDefaults();
    // A library's empty slot is empty on purpose: unlike a fresh document's,
    // it waits to be cleared on the device, so Send All leaves the device as
    // the library shows it.
    document.unitSlots.clearWorkingSlots(clearPending);

    juce::MemoryInputStream input(body, bodySize, false);
    MemoryBasedZipUncompressor archive(input);
    if (archive.getNumEntries() != libraryEntryCount)
        return libraryInvalid;
    if (archive.uncompressAll(largestLibraryEntry, largestLibraryContent).failed())
        return libraryInvalid;

    const auto entries = unitEntries();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& entry = entries[i];
        // Position 0 holds the programs, so unit entry i sits at archive position i + 1.
        const int position = int(i) + 1;
        const auto* data = archive.getEntryData(archive.getEntryName(position));
        if (data == nullptr || data->isEmpty())
            continue;
        rusvel_data::Rusvel_UserUnitData unit;
        // Any image that fails checkUnitElf rejects the whole library, not only that slot.
        rusvel_file::Rusvel_UserUnitFileReader reader(&unit, entry.module);
        int detail = 0;
        if (unit::checkUnitElf(reader, *data, detail) != unit::readOk)
            return libraryInvalid;
        auto& record = *document.unitSlots.working.slot(entry.module, entry.slot);
        record.image = unit.image;
        record.header = unit.header;
        record.slotIndex = -1;
        // A unit whose header target word is zero is treated like an empty slot and waits to be
        // cleared; any other unit waits to be loaded.
        record.slotState = unit.header.targetWord() == 0 ? clearPending : loadPending;
        std::printf("load %s %d, block %d \n", findModule(entry.module)->entryWord, entry.slot, position);
        if (detail != 0 && warnings != nullptr)
            warnings->push_back({entry.module, detail});
    }

    // Programs are read after the units because updateUnitSyncStatus compares each program against
    // the working slots filled above.
    const auto* programs = archive.getEntryData(archive.getEntryName(0));
    if (programs == nullptr || programs->getSize() < size_t(programCount * programElementSize))
        return libraryInvalid;
    for (int i = 0; i < programCount; ++i)
    {
        auto& program = document.programs[size_t(i)];
        const auto* area = static_cast<const uint8_t*>(programs->getData()) + i * programElementSize + 28;
        std::memcpy(program.record.data(), area, program.record.size());
        // The state is 2 when the record passes isValidProgramRecord and 0 otherwise; the record
        // is kept in either case.
        program.state = isValidProgramRecord(program.record.data(), program.record.size()) ? 2 : 0;
        program.updateUnitSyncStatus(document.unitSlots.working);
    }

    // The globals are the last entry, at position libraryEntryCount - 1.
    const auto* globals = archive.getEntryData(archive.getEntryName(libraryEntryCount - 1));
    if (globals == nullptr || globals->getSize() < size_t(globalValueBlockSize))
        return libraryInvalid;
    std::memcpy(document.globalValues.data(), globals->getData(), globalValueBlockSize);
    // The ranges are the device's, whatever the file says.
    for (int i = 0; i < globalValueCount; ++i)
    {
        const int offset = Document::valueOffset(i);
        document.globalValues[size_t(offset - 2)] = defaultGlobalValues[size_t(offset - 2)];
        document.globalValues[size_t(offset - 1)] = defaultGlobalValues[size_t(offset - 1)];
    }
    return libraryOk;
}

int replaceFileContent(const juce::File& file, const void* data, size_t size)
{
    // A directory is refused before any temporary file is created beside it.
    if (file.isDirectory())
        return libraryOpenFailed;
    juce::TemporaryFile temporary(file);
    {
        juce::FileOutputStream output(temporary.getFile(), 16384);
        if (!output.openedOk())
            return libraryOpenFailed;
        // With size 0 nothing is written and the target is replaced by an empty file.
        if (size > 0 && !output.write(data, size))
            return libraryWriteFailed;
        output.flush();
        if (output.getStatus().failed())
            return libraryWriteFailed;
    }
    return temporary.overwriteTargetFileWithTemporary() ? libraryOk : libraryWriteFailed;
}

int writeLibraryFile(const juce::File& file, bool includeUnitData)
{
    auto* container = Container::getInstance();
    if (container == nullptr || file.isDirectory())
        return libraryOpenFailed;
    const auto library = buildLibrary(container->document, includeUnitData);
    // An empty result means the zip builder failed to write; buildLibrary never returns an empty
    // block otherwise, because the header alone is 256 bytes.
    if (library.isEmpty())
        return libraryWriteFailed;
    return replaceFileContent(file, library.getData(), library.getSize());
}

int readLibraryFile(const juce::File& file, std::vector<LibraryWarning>* warnings)
{
    juce::FileInputStream input(file);
    if (!input.openedOk() || file.isDirectory())
        return libraryOpenFailed;
    const auto length = input.getTotalLength();
    // The length is checked before reading, so an oversized file is rejected without being loaded
    // into memory.
    if (length < libraryHeaderSize || length > largestLibraryFile)
        return libraryInvalid;
    juce::MemoryBlock bytes;
    if (input.readIntoMemoryBlock(bytes, length) != size_t(length))
        return libraryInvalid;

    // The read goes into a heap document so that the Container's document stays unchanged whenever
    // parsing fails.
    auto fresh = std::make_unique<Document>();
    std::vector<LibraryWarning> found;
    if (const int result = parseLibrary(bytes.getData(), bytes.getSize(), *fresh, &found); result != libraryOk)
        return result;

    auto* container = Container::getInstance();
    if (container == nullptr)
        return libraryInvalid;
    // The received bank and the global record belong to the device, not the file.
    fresh->unitSlots.received = container->document.unitSlots.received;
    fresh->globalRecord = container->document.globalRecord;
    // The received bank and global record were copied in first, so this assignment replaces only
    // the file-backed parts.
    container->document = *fresh;
    // Warnings are handed out only on success; on any failure the caller's vector is left as it
    // was.
    if (warnings != nullptr)
        *warnings = std::move(found);
    return libraryOk;
}
} // namespace tessary_editor::rusvel::data::file
