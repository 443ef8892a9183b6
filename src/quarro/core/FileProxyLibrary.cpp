#include "quarro/core/FileProxy.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroMessageKeys.h"
#include "quarro/core/QuarroUnitReader.h"
#include "units/MemoryBasedZipBuilder.h"
#include "units/MemoryBasedZipUncompressor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <cstdio>
#include <optional>

namespace tessary_editor::quarro::data::file
{
namespace
{
constexpr int headerSize = 256;
constexpr int digestOffset = 40;
constexpr int digestSize = 32;
constexpr int entryCount = 52;
constexpr int programRecordSize = 544;
constexpr int programTableSize = programCount * programRecordSize;
constexpr int programRecordBody = 28;
constexpr int compressionLevel = 5;

// A library holds at most the programs, fifty units of the largest size and
// the global values; anything far beyond that is not one of ours.
constexpr juce::int64 maxLibraryPayload = 16 * 1024 * 1024;
constexpr juce::int64 maxEntrySize = programTableSize;
constexpr juce::int64 maxTotalSize = programTableSize + userSlotCount * juce::int64(maxUnitPayloadSize) +
                                     globalValueBlockSize;

juce::String unitEntryName(int slot)
{
    return "genericfx" + juce::String(slot).paddedLeft('0', 2);
}

void writeHeader(uint8_t* header, const juce::MemoryBlock& payload)
{
    std::memset(header, 0xFF, headerSize);
    std::memset(header, ' ', 31);
    std::memcpy(header, "RUSVEL_MK2 LIBRARY", 18);
    header[31] = 0;
    put32(header + 32, 0xFFFF0001);
    put32(header + 36, 0);
    const juce::SHA256 digest(payload.getData(), payload.getSize());
    std::memcpy(header + digestOffset, digest.getRawData().getData(), digestSize);
}

// Everything a library holds, read and checked before the document is touched.
struct LibraryContent
{
    std::array<ProgramBody, programCount> bodies{};
    std::array<std::optional<Quarro_UserGenericFXData>, userSlotCount> units;
    GlobalValueBlock globals{};
    std::vector<int> warnings;
};

bool readUnitEntry(const juce::MemoryBlock& data, int slot, LibraryContent& content)
{
    if (data.getSize() > maxUnitPayloadSize)
        return false;
    quarro_data::Quarro_UserUnitData unit;
    int warning = 0;
    if (Quarro_UserUnitFileReader(unit, genericFXModule).read(data, warning) != 0)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(data.getData());
    const auto position = locateUnitHeader(bytes, data.getSize());
    if (!position)
        return false;
    content.units[size_t(slot)].emplace(-1, data, bytes + *position, false);
    if (warning != 0)
        content.warnings.push_back(warning);
    return true;
}

int parsePayload(const juce::MemoryBlock& payload, LibraryContent& content)
{
    juce::MemoryInputStream stream(payload, false);
    MemoryBasedZipUncompressor zip(stream);
    if (zip.getNumEntries() != entryCount)
        return FileProxy::badContents;
    if (zip.uncompressAll(maxEntrySize, maxTotalSize).failed())
        return FileProxy::badContents;

    // Entries count by their place in the directory, not by their names.
    for (int position = 2; position <= 51; ++position)
    {
        const auto* data = zip.getEntryData(zip.getEntryName(position - 1));
        if (data == nullptr || data->isEmpty())
            continue;
        if (!readUnitEntry(*data, position - 2, content))
            return FileProxy::badContents;
    }
    const auto* programs = zip.getEntryData(zip.getEntryName(0));
    const auto* globals = zip.getEntryData(zip.getEntryName(entryCount - 1));
    if (programs == nullptr || programs->getSize() != size_t(programTableSize) || globals == nullptr ||
        globals->getSize() != size_t(globalValueBlockSize))
        return FileProxy::badContents;
    const auto* table = static_cast<const uint8_t*>(programs->getData());
    for (int i = 0; i < programCount; ++i)
        std::memcpy(content.bodies[size_t(i)].data(), table + i * programRecordSize + programRecordBody,
                    programBodySize);
    std::memcpy(content.globals.data(), globals->getData(), globalValueBlockSize);
    return FileProxy::ok;
}
} // namespace

int FileProxy::writeLibrary(const juce::File& file, bool includeUnitData)
{
    auto* host = ApplicationHost::getInstance();
    auto* container = Container::getInstance();

    juce::MemoryBlock table(size_t(programTableSize), true);
    auto* records = static_cast<uint8_t*>(table.getData());
    for (int i = 0; i < programCount; ++i)
    {
        Quarro_ProgramData program = host->programs[size_t(i)];
        if (program.state != Quarro_ProgramData::invalid)
            updateProgramFXStatus(program);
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
        juce::MemoryBlock unit = container->userRecords[size_t(slot)].unitData;
        if (!includeUnitData)
            unit.reset();
        const auto name = unitEntryName(slot);
        zip.addEntry(name, unit, compressionLevel, name);
        std::printf("index name %s \n", name.toRawUTF8());
    }
    juce::MemoryBlock globals(container->globalValues.data(), globalValueBlockSize);
    zip.addEntry("global", globals, compressionLevel, "global");

    juce::MemoryOutputStream archive;
    if (!zip.writeToStream(archive))
        return writeFailed;
    const juce::MemoryBlock payload = archive.getMemoryBlock();

    juce::MemoryBlock bytes(size_t(headerSize) + payload.getSize());
    writeHeader(static_cast<uint8_t*>(bytes.getData()), payload);
    bytes.copyFrom(payload.getData(), headerSize, payload.getSize());

    return writeFileReplacing(file, bytes.getData(), bytes.getSize());
}

int FileProxy::readLibrary(const juce::File& file)
{
    juce::FileInputStream in(file);
    if (!in.openedOk() || file.isDirectory())
        return openFailed;
    const juce::int64 length = in.getTotalLength();
    uint8_t header[headerSize];
    if (length < headerSize || length - headerSize > maxLibraryPayload || in.read(header, headerSize) != headerSize)
        return badContents;
    juce::MemoryBlock payload(size_t(length - headerSize));
    if (in.read(payload.getData(), int(payload.getSize())) != int(payload.getSize()))
        return badContents;

    const juce::SHA256 digest(payload.getData(), payload.getSize());
    const auto computed = digest.getRawData();
    for (int i = 0; i < digestSize; ++i)
    {
        const auto calculated = uint8_t(computed[i]);
        if (header[digestOffset + i] != calculated)
        {
            std::printf("error header = %d, calculated = %d\n", int(header[digestOffset + i]), int(calculated));
            return badContents;
        }
    }

    auto content = std::make_unique<LibraryContent>();
    if (const int result = parsePayload(payload, *content); result != ok)
        return result;

    auto* host = ApplicationHost::getInstance();
    auto* container = Container::getInstance();
    host->resetAllData();
    for (int slot = 0; slot < userSlotCount; ++slot)
    {
        if (!content->units[size_t(slot)])
            continue;
        container->userRecords[size_t(slot)] = *content->units[size_t(slot)];
        std::printf("load genericfx %d, block %d \n", slot, slot + 1);
    }
    for (int i = 0; i < programCount; ++i)
    {
        for (auto* record : {&container->programs[size_t(i)], &host->programs[size_t(i)]})
        {
            record->body = content->bodies[size_t(i)];
            record->state = isValidProgramImage(record->body.data()) ? Quarro_ProgramData::notOnDevice
                                                                    : Quarro_ProgramData::invalid;
            updateProgramFXStatus(*record);
        }
    }
    container->globalValues = content->globals;
    for (int warning : content->warnings)
        showWarningAlert(getReadErrorKey(warning));
    return ok;
}
} // namespace tessary_editor::quarro::data::file
