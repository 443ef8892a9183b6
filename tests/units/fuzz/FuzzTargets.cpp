/*
 * Feeds fuzzer input to two parsers: the unit ELF loader, resolved against a small fixed firmware
 * table, and the in-memory zip reader, whose accepted archives are rewritten with the zip builder
 * and read back. Each run function returns normally on rejected input. It traps with
 * __builtin_trap only when a checked property fails, so the fuzzer records that as a crash. Only
 * one libFuzzer entry point is compiled, chosen by a TESSARY_FUZZ_TARGET_ define, and both call
 * the same run functions the corpus test uses.
 */
#include "units/fuzz/FuzzTargets.h"

#include "units/MemoryBasedZipBuilder.h"
#include "units/MemoryBasedZipUncompressor.h"
#include "units/UnitElfLoader.h"

#include <cstring>

namespace tessary_editor::fuzz
{
namespace
{

// Name and address pairs closed by a null name; the same table is passed as both firmware tables
// the loader takes.
const FirmwareSymbol fuzzFirmware[] = {
    {"k_osc_api_platform", 0x08001004},
    {"midi_to_hz_lut_f", 0x08001100},
    {"wavesA", 0x08002000},
    {"osc_white", 0x08003DDC},
    {"k_fx_api_version", 0x08004000},
    {"fx_get_bpmf", 0x08004AB0},
    {nullptr, 0},
};

} // namespace

int runUnitLoaderInput(const uint8_t* data, size_t size)
{
    setUnitLoaderConsoleOutput(false);

    std::unique_ptr<UnitLoadContext> context;
    int lazyStatus = 0;
    // lazyStatus is filled by the loader but not examined; only the returned result leaves this
    // function.
    const int result = loadUnitElfImage(data, size, fuzzFirmware, fuzzFirmware, &context, lazyStatus);

    if (context != nullptr)
    {
        // Everything a caller may read afterwards must stay inside the file and image.
        volatile uint32_t sink = 0;
        // Asks for 408 header bytes and reads the first and the last, so a header that is shorter
        // or out of range is touched at both ends.
        if (const uint8_t* header = context->unitHeaderBytes(408))
            sink = sink + header[0] + header[407];
        // The empty name is in the list on purpose, as an edge case for the lookup.
        for (const char* name : {"unit_init", "unit_render", "unit_header", "osc_white", ""})
            sink = sink + findUnitSymbol(context.get(), name);
        // The cap of 4096 bounds the walk when symbolCount comes from a malformed file; a missing
        // symbol stops the walk early.
        for (uint32_t i = 0; i < context->symbolCount && i < 4096; ++i)
        {
            const auto symbol = context->getSymbol(i);
            if (!symbol)
                break;
            if (const auto name = context->getSymbolName(*symbol))
                sink = sink + uint32_t(name->size());
        }
        // Asks for the one byte at base + loadSize, the address just past the loaded span;
        // imageBytes decides whether that is inside the image.
        if (const uint8_t* end = context->imageBytes(uint32_t(context->base + context->loadSize), 1))
            sink = sink + *end;
    }
    return result;
}

int runZipReaderInput(const uint8_t* data, size_t size)
{
    juce::MemoryInputStream input(data, size, false);
    MemoryBasedZipUncompressor reader(input);

    // volatile keeps the reads of the entry names from being optimised away.
    volatile int sink = 0;
    for (int i = 0; i < reader.getNumEntries(); ++i)
        sink = sink + reader.getEntryName(i).length();

    // Size limits of 1 << 20 and 4 << 20 bytes; an input that fails here is a rejected input, not
    // a finding.
    const auto result = reader.uncompressAll(1 << 20, 4 << 20);
    if (result.failed())
        return 0;

    // What was accepted must survive a round trip through the writer unchanged.
    MemoryBasedZipBuilder builder;
    for (int i = 0; i < reader.getNumEntries(); ++i)
        if (const auto* bytes = reader.getEntryData(reader.getEntryName(i)))
            builder.addEntry(reader.getEntryName(i), *bytes, i % 3 == 0 ? 0 : 6);

    juce::MemoryOutputStream archive;
    if (!builder.writeToStream(archive))
        return 0;

    juce::MemoryInputStream again(archive.getData(), archive.getDataSize(), false);
    MemoryBasedZipUncompressor check(again);
    // A writer output that the reader rejects, or that holds a different number of entries, is a
    // failure.
    if (check.uncompressAll().failed() || check.getNumEntries() != builder.getNumEntries())
        __builtin_trap();
    for (int i = 0; i < builder.getNumEntries(); ++i)
    {
        const auto* entry = builder.getEntry(i);
        // Names come back byte for byte, whatever their bytes are.
        if (std::strcmp(check.getEntryName(i).toRawUTF8(), entry->storedName.toRawUTF8()) != 0)
            __builtin_trap();
        const auto* original = reader.getEntryData(entry->storedName);
        const auto* copy = check.getEntryData(entry->storedName);
        // Empty blocks are compared only by size, so memcmp never sees their data pointers.
        if (original == nullptr || copy == nullptr || original->getSize() != copy->getSize() ||
            (!original->isEmpty() &&
             std::memcmp(original->getData(), copy->getData(), original->getSize()) != 0))
            __builtin_trap();
    }
    return 0;
}

} // namespace tessary_editor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

#if defined(TESSARY_FUZZ_TARGET_unit_loader)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Image reuse is turned on only for the loader target, before its first input.
    tessary_editor::setUnitLoadImageReuse(true);
    tessary_editor::fuzz::runUnitLoaderInput(data, size);
    return 0;
}
#elif defined(TESSARY_FUZZ_TARGET_zip_reader)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::fuzz::runZipReaderInput(data, size);
    return 0;
}
#endif
