/*
 * Times several Quarro paths: building a library file from generated programs and parsing it back,
 * reassembling the largest unit image from SysEx dump messages, mapping controller values through
 * every curve and polarity, and reading a unit whose symbol table fills the whole image. Each
 * benchmark prepares its input once before the timed loop. The unit reader benchmark also turns
 * the loader's console output off for the length of its run. The inputs are synthetic byte
 * patterns, so the results measure cost rather than device behaviour.
 */
#include "quarro/core/FXEditor.h"
#include "quarro/core/QuarroLibraryFormat.h"
#include "quarro/core/QuarroMidiCommunication.h"
#include "quarro/core/QuarroUnitDump.h"
#include "quarro/core/QuarroUnitReader.h"
#include "units/TestUnitBuilder.h"
#include "units/UnitElfLoader.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
namespace q = tessary_editor::quarro;

// A library of 200 distinct programs and the default global values.
juce::MemoryBlock makeLibrary()
{
    // Every seventh body byte from 32 up to 495 is set from the program index and the offset, so
    // the programs differ; for example program 1, byte 39 gets 13 + 39 = 52. The user records are
    // passed as constructed.
    std::array<q::data::Quarro_ProgramData, q::programCount> programs;
    for (int i = 0; i < q::programCount; ++i)
        for (int b = 32; b < 496; b += 7)
            programs[size_t(i)].body[size_t(b)] = uint8_t(i * 13 + b);
    std::array<q::data::Quarro_UserGenericFXData, q::userRecordCount> records;
    q::GlobalValueBlock globals{};
    return q::data::file::buildLibrary(programs, records.data(), globals, true);
}

void libraryWrite(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(makeLibrary());
}
BENCHMARK(libraryWrite)->Unit(benchmark::kMillisecond);

void libraryRead(benchmark::State& state)
{
    const auto bytes = makeLibrary();
    for (auto _ : state)
    {
        // A fresh content object per pass keeps state from an earlier parse out of the
        // measurement.
        auto content = std::make_unique<q::data::file::LibraryContent>();
        benchmark::DoNotOptimize(
            q::data::file::parseLibrary(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize(), *content));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.getSize()));
}
BENCHMARK(libraryRead)->Unit(benchmark::kMillisecond);

// Reassembling the largest unit the device takes from its ten dump blocks.
void unitBlockReassembly(benchmark::State& state)
{
    // The messages are built once: splitUnitStream cuts the image into blocks and sets countField.
    // Each block is then packed and wrapped between 0xF0 and 0xF7, behind a fixed header that
    // carries the block's running number and countField.
    juce::MemoryBlock image(q::maxUnitPayloadSize);
    for (size_t i = 0; i < image.getSize(); ++i)
        image[i] = char(i * 7);
    int countField = 0;
    std::vector<std::vector<uint8_t>> messages;
    int number = 0;
    for (const auto& block : q::midi_communication::splitUnitStream(image, countField))
    {
        std::vector<uint8_t> m{0xF0, 0x42, 0x30, 0x00, 0x01, 0x72, 0x4A, 0x07, 0x00, uint8_t(number++),
                               uint8_t(countField)};
        const auto packed = q::midi_communication::pack(block.data(), block.size());
        m.insert(m.end(), packed.begin(), packed.end());
        m.push_back(0xF7);
        messages.push_back(std::move(m));
    }
    for (auto _ : state)
    {
        // The collection state starts fresh each pass. collectUnitBlock carries expected, stream,
        // slot and failure from one message to the next, fed in the numbered order they were built
        // in.
        uint64_t expected = 0;
        juce::MemoryBlock stream;
        int slot = 0;
        int failure = 0;
        for (const auto& m : messages)
            q::midi_communication::collectUnitBlock(m.data(), int(m.size()), expected, stream, slot, failure);
        benchmark::DoNotOptimize(stream.getSize());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.getSize()));
}
BENCHMARK(unitBlockReassembly);

// A pad sweep: every position mapped through every curve, both polarities.
void controllerMapping(benchmark::State& state)
{
    // A zeroed body; for each curve and polarity, slot 0's first parameter entry is rewritten with
    // the 16-bit value 1023 at offset 4, the curve at 6 and the polarity at 7.
    q::ProgramBody body{};
    uint8_t* slot = q::fxSlot(body.data(), 0);
    for (auto _ : state)
    {
        int sum = 0;
        for (int curve = 0; curve < 6; ++curve)
        {
            for (int polarity = 0; polarity < 2; ++polarity)
            {
                uint8_t* entry = q::parameterEntry(slot, 0);
                q::put16(entry + 4, 1023);
                entry[6] = uint8_t(curve);
                entry[7] = uint8_t(polarity);
                // Maps positions 0 to 1023 for each setting, so 6 × 2 × 1024 = 12288 calls per
                // pass, the count reported as items.
                for (int v = 0; v < 1024; ++v)
                    sum += q::fx::data::FXEditor::mapControllerToParameter(slot, 0, v);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 6 * 2 * 1024);
}
BENCHMARK(controllerMapping);

// Stores value low byte first at at..at+3; bytes.at throws std::out_of_range rather than writing
// past the end.
void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + size_t(i)) = uint8_t(value >> (8 * i));
}

// The most symbols a unit can make the reader look through: a load filling
// the whole 4 MB image with global symbols, the entry points last and the
// last of them missing, so that each look-up walks the whole table.
std::vector<uint8_t> makeWidestSymbolTable()
{
    using B = tessary_editor::test::TestUnitBuilder;
    B builder;
    builder.addSymbol("unit_i", 0x100, B::sttFunc); // a filler sharing the names' start
    for (const char* name : {"unit_init", "unit_reset", "unit_resume", "unit_suspend", "unit_render",
                             "unit_get_param_value", "unit_get_param_str_value"})
        builder.addSymbol(name, 0x100, B::sttFunc);
    auto bytes = builder.build();
    const uint32_t tableAt = 0x1000;
    // The number of 16-byte ELF32 symbol entries that fit between tableAt and the end of the
    // image.
    const size_t count = (tessary_editor::unitImageSize - tableAt) / 16;
    // Pads to the full image size. The ELF32 header is 52 bytes and each program header 32, so 52
    // + 2*32 is the third program header, whose file size (+16) and memory size (+20) are set
    // next.
    bytes.resize(tessary_editor::unitImageSize, 0);
    // The data segment reaches the image's end.
    put32(bytes, 52 + 2 * 32 + 16, uint32_t(bytes.size()) - B::dataAddress);
    put32(bytes, 52 + 2 * 32 + 20, uint32_t(bytes.size()) - B::dataAddress);
    // Every table slot except the last 8 copies builder entry 1; the last 8 copy entries 1 to 8 in
    // turn, since i + 9 - count runs from 1 at i = count - 8 up to 8 at i = count - 1.
    for (size_t i = 0; i < count; ++i)
    {
        const size_t from = B::symbolTableAddress + 16 * (i + 8 < count ? 1 : i + 9 - count);
        std::copy_n(bytes.begin() + std::ptrdiff_t(from), 16, bytes.begin() + std::ptrdiff_t(tableAt + 16 * i));
    }
    // Walks the dynamic section in 8-byte tag/value pairs and points each DT_SYMTAB entry at the
    // new table.
    for (uint32_t at = B::dynamicAddress; at < B::dataEnd; at += 8)
        if (bytes[at] == B::dtSymTab)
            put32(bytes, at + 4, tableAt);
    // Section headers are 40 bytes in ELF32, so offset 40 is the second one and +20 its size
    // field, set to the new table's byte length.
    put32(bytes, B::sectionHeaderAddress + 40 + 20, uint32_t(count * 16));
    return bytes;
}

void unitReaderWidestSymbolTable(benchmark::State& state)
{
    tessary_editor::setUnitLoaderConsoleOutput(false);
    const auto bytes = makeWidestSymbolTable();
    const juce::MemoryBlock image(bytes.data(), bytes.size());
    for (auto _ : state)
    {
        tessary_editor::quarro_data::Quarro_UserUnitData unit;
        int warning = 0;
        // 35 is the code this benchmark expects read to return for this image; any other result
        // fails the run.
        if (q::Quarro_UserUnitFileReader(unit, q::genericFXModule).read(image, warning) != 35)
            state.SkipWithError("the unit was not read to its missing entry point");
    }
    tessary_editor::setUnitLoaderConsoleOutput(true);
}
BENCHMARK(unitReaderWidestSymbolTable)->Unit(benchmark::kMillisecond);
} // namespace
