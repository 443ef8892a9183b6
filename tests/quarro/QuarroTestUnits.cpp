/*
 * Builds test units byte by byte. makeUnit registers the eight entry point symbols with the
 * builder, lays out a unit header from a UnitSpec and writes it into the image as words at
 * unitHeaderOffset. It then pads the built bytes to the requested size. makeUnitBlock wraps the
 * same bytes in a MemoryBlock. All multi-byte header fields are little-endian.
 */
#include "quarro/QuarroTestUnits.h"

#include "units/TestUnitBuilder.h"

#include <algorithm>
#include <cstring>

namespace tessary_test::quarro
{
namespace
{
// Low byte first; only the low 16 bits of v are kept.
void put16(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

void put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}
} // namespace

std::vector<uint8_t> makeUnit(const UnitSpec& spec)
{
    using Builder = tessary_editor::test::TestUnitBuilder;
    Builder builder;
    const char* entryPoints[] = {"unit_init",   "unit_reset",           "unit_resume",
                                 "unit_suspend", "unit_render",         "unit_get_param_value",
                                 "unit_get_param_str_value", "unit_set_param_value"};
    // Symbols start at 0x100 and lie 8 apart. A left-out entry point still moves the address on,
    // so the others keep their places in a complete unit; unit_render stays at 0x120.
    uint32_t address = 0x100;
    for (const char* name : entryPoints)
    {
        if (std::find(spec.missingEntryPoints.begin(), spec.missingEntryPoints.end(), name) ==
            spec.missingEntryPoints.end())
            builder.addSymbol(name, address, Builder::sttFunc);
        address += 8;
    }

    std::vector<uint8_t> header(Builder::headerSize, 0);
    put32(header, 0, Builder::headerSize);
    put32(header, 4, spec.target);
    put32(header, 8, spec.api);
    put32(header, 12, spec.developerId);
    put32(header, 16, spec.unitId);
    put32(header, 20, spec.version);
    std::memcpy(header.data() + 24, spec.name.data(), std::min<size_t>(spec.name.size(), 20));
    // A spec can write a count that disagrees with its list, such as 9 while only eight
    // descriptors fit.
    const uint32_t count =
        spec.parameterCountOverride >= 0 ? uint32_t(spec.parameterCountOverride) : uint32_t(spec.parameters.size());
    put32(header, 52, count);
    // At most eight parameters are written. Descriptors are 32 bytes apart from 56 and the short
    // fields 8 bytes apart from 312, so parameter 1 has its descriptor at 88 and its fields at
    // 320.
    for (size_t n = 0; n < spec.parameters.size() && n < 8; ++n)
    {
        const auto& p = spec.parameters[n];
        const size_t d = 56 + 32 * n;
        put16(header, d, uint16_t(p.min));
        put16(header, d + 2, uint16_t(p.max));
        put16(header, d + 4, uint16_t(p.center));
        put16(header, d + 6, uint16_t(p.init));
        header[d + 8] = p.type;
        header[d + 9] = p.format;
        std::memcpy(header.data() + d + 10, p.name.data(), std::min<size_t>(p.name.size(), 22));
        const size_t f = 312 + 8 * n;
        header[f] = p.assign;
        header[f + 1] = p.curveAndPolarity;
        // min and max are written twice, once in the descriptor and once in these fields.
        put16(header, f + 2, uint16_t(p.min));
        put16(header, f + 4, uint16_t(p.max));
        put16(header, f + 6, uint16_t(p.defaultValue));
    }
    // Each step packs four header bytes into one word, least significant first, so the image holds
    // them in header order; the loop reads four bytes at a time, so the header size must be a
    // multiple of four.
    for (size_t at = 0; at < header.size(); at += 4)
        builder.setWord(uint32_t(unitHeaderOffset + at),
                        uint32_t(header[at]) | (uint32_t(header[at + 1]) << 8) | (uint32_t(header[at + 2]) << 16) |
                            (uint32_t(header[at + 3]) << 24));

    auto bytes = builder.build();
    // Padding only grows the image; a fileSize below the built size leaves it as built.
    if (bytes.size() < spec.fileSize)
        bytes.resize(spec.fileSize, 0);
    return bytes;
}

juce::MemoryBlock makeUnitBlock(const UnitSpec& spec)
{
    const auto bytes = makeUnit(spec);
    return juce::MemoryBlock(bytes.data(), bytes.size());
}
} // namespace tessary_test::quarro
