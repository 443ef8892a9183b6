/*
 * Serialises a TestUnitBuilder into a little-endian ELF32 ARM file of fixed size. Each table is
 * written at its fixed address, so file offsets and virtual addresses coincide. The constructor
 * sets the default segments and the null symbol, and addSymbol, setDynamic and removeDynamic only
 * record what is wanted. build turns all recorded state into bytes in one pass, and its order
 * matters: tables first, then the setWord patches, then the dynamic section and section headers.
 * Patches can therefore change the tables but not those last two.
 */
#include "units/TestUnitBuilder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tessary_editor::test
{
namespace
{

void put16(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value)
{
    // Writes low byte first. at() throws std::out_of_range for a write past fileSize rather than
    // writing out of bounds.
    bytes.at(at) = uint8_t(value);
    bytes.at(at + 1) = uint8_t(value >> 8);
}

void put32(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + uint32_t(i)) = uint8_t(value >> (8 * i));
}

} // namespace

TestUnitBuilder::TestUnitBuilder()
{
    // The flags are ELF p_flags bits: 5 is read and execute, 4 is read, 6 is read and write. The
    // first LOAD covers file bytes 0 to 0x800, the third covers 0xA00 to 0xD00, and DYNAMIC is the
    // last 0x100 bytes of that range.
    segments = {
        {ptLoad, 0, 0, headerAddress, headerAddress, 5, 4},
        {ptLoad, headerAddress, headerAddress, headerSize, headerSize, 4, 4},
        {ptLoad, dataAddress, dataAddress, dataEnd - dataAddress, dataEnd - dataAddress, 6, 4},
        {ptDynamic, dynamicAddress, dynamicAddress, dataEnd - dynamicAddress, dataEnd - dynamicAddress, 6, 4},
    };
    // Index 0 must be the null symbol, so the first index addSymbol returns is 1.
    symbols.push_back({"", 0, 0});
}

uint32_t TestUnitBuilder::addSymbol(const std::string& name, uint32_t value, int type, int binding)
{
    // ELF st_info puts the binding in the high four bits and the type in the low four, so a global
    // function gives 0x12.
    symbols.push_back({name, value, uint8_t((binding << 4) | type)});
    return uint32_t(symbols.size() - 1);
}

void TestUnitBuilder::setDynamic(uint32_t tag, uint32_t value)
{
    // First drops any earlier extra entry with this tag. It then undoes the removal that call
    // recorded, along with any earlier one. A standard entry with the same tag is therefore still
    // written by build, followed by this one.
    removeDynamic(tag);
    dynamicRemoved.erase(std::remove(dynamicRemoved.begin(), dynamicRemoved.end(), tag),
                         dynamicRemoved.end());
    dynamicExtra.push_back({tag, value});
}

void TestUnitBuilder::removeDynamic(uint32_t tag)
{
    dynamicExtra.erase(std::remove_if(dynamicExtra.begin(), dynamicExtra.end(),
                                      [tag](const auto& entry) { return entry.first == tag; }),
                       dynamicExtra.end());
    dynamicRemoved.push_back(tag);
}

std::vector<uint8_t> TestUnitBuilder::build() const
{
    // Zero-filled, so fields never written read 0. These include e_entry, st_size and the null
    // section header, and the zero after each name ends it.
    std::vector<uint8_t> bytes(fileSize, 0);

    // File header.
    const uint8_t ident[] = {0x7F, 'E', 'L', 'F', 1, 1, 1, 0};
    std::memcpy(bytes.data(), ident, sizeof(ident));
    // Offsets 16 to 48 are the ELF32 header fields e_type, e_machine (40 is ARM), e_version,
    // e_phoff, e_shoff, e_flags, e_ehsize, e_phentsize, e_phnum, e_shentsize and e_shnum.
    put16(bytes, 16, elfType);
    put16(bytes, 18, 40);
    put32(bytes, 20, 1);
    // The program headers start right after the 52-byte file header.
    put32(bytes, 28, 52);
    put32(bytes, 32, withSectionHeaders ? sectionHeaderAddress : 0);
    put32(bytes, 36, 0x05000400);
    put16(bytes, 40, 52);
    put16(bytes, 42, 32);
    put16(bytes, 44, uint32_t(segments.size()));
    put16(bytes, 46, 40);
    // Two section headers: the null one and the dynamic symbol table.
    put16(bytes, 48, withSectionHeaders ? 2 : 0);
    // The program headers must end before the symbol table at 0x200. With 14 headers, 52 + 14 * 32
    // = 500 fits; a fifteenth gives 532 and throws.
    if (52 + segments.size() * 32 > symbolTableAddress)
        throw std::length_error("too many segments");

    for (size_t i = 0; i < segments.size(); ++i)
    {
        const auto& s = segments[i];
        const uint32_t at = 52 + uint32_t(i) * 32;
        // Fields in Elf32_Phdr order; the physical address repeats vaddr.
        const uint32_t fields[] = {s.type, s.offset, s.vaddr, s.vaddr, s.filesz, s.memsz, s.flags, s.align};
        for (int f = 0; f < 8; ++f)
            put32(bytes, at + uint32_t(f) * 4, fields[f]);
    }

    // Dynamic symbols and their names.
    uint32_t stringOffset = 1;
    for (size_t i = 0; i < symbols.size(); ++i)
    {
        const auto& symbol = symbols[i];
        // Each Elf32_Sym entry is 16 bytes, starting at 0x200.
        const uint32_t at = symbolTableAddress + uint32_t(i) * 16;
        uint32_t nameOffset = 0;
        if (!symbol.name.empty())
        {
            // Names are packed after the empty string at offset 0. For example, "osc_white" at
            // offset 1 moves the next name to offset 11.
            nameOffset = stringOffset;
            std::memcpy(bytes.data() + stringTableAddress + stringOffset, symbol.name.data(),
                        symbol.name.size());
            stringOffset += uint32_t(symbol.name.size()) + 1;
        }
        put32(bytes, at, nameOffset);
        put32(bytes, at + 4, symbol.value);
        bytes.at(at + 12) = symbol.info;
        // st_shndx 1 marks a defined symbol. A value of 0 leaves the index 0 (SHN_UNDEF), so such
        // a symbol is an import.
        put16(bytes, at + 14, symbol.value != 0 ? 1 : 0);
    }

    for (size_t i = 0; i < rel.size(); ++i)
    {
        // Each Elf32_Rel entry is r_offset then r_info, 4 bytes each.
        put32(bytes, relAddress + uint32_t(i) * 8, rel[i].first);
        put32(bytes, relAddress + uint32_t(i) * 8 + 4, rel[i].second);
    }
    for (size_t i = 0; i < jmprel.size(); ++i)
    {
        put32(bytes, jmprelAddress + uint32_t(i) * 8, jmprel[i].first);
        put32(bytes, jmprelAddress + uint32_t(i) * 8 + 4, jmprel[i].second);
    }

    // The unit header's first word holds its size, as in a real unit.
    put32(bytes, headerAddress, headerSize);
    // Applied after the tables, so a test can overwrite any of them. They come before the dynamic
    // section and section headers, which would overwrite a word placed there.
    for (const auto& [address, value] : words)
        put32(bytes, address, value);

    // Dynamic section: the standard entries, then the test's own, then DT_NULL.
    std::vector<std::pair<uint32_t, uint32_t>> dynamic = {
        {dtSymTab, symbolTableAddress}, {dtSymEnt, 16},         {dtStrTab, stringTableAddress},
        {dtStrSz, stringOffset},        {dtPltGot, gotAddress},
    };
    // The REL tags appear only when there are REL entries. A test that sets DT_REL by hand
    // therefore gets no RELSZ or RELENT unless it sets them too.
    if (!rel.empty())
    {
        dynamic.push_back({dtRel, relAddress});
        dynamic.push_back({dtRelSz, uint32_t(rel.size()) * 8});
        dynamic.push_back({dtRelEnt, 8});
    }
    if (!jmprel.empty())
    {
        dynamic.push_back({dtJmpRel, jmprelAddress});
        dynamic.push_back({dtPltRelSz, uint32_t(jmprel.size()) * 8});
        // PLTREL holds the tag of the entry form, here DT_REL.
        dynamic.push_back({dtPltRel, dtRel});
    }
    // Only the standard entries are filtered. The extras are appended afterwards, so a setDynamic
    // made after removeDynamic is still written.
    dynamic.erase(std::remove_if(dynamic.begin(), dynamic.end(),
                                 [this](const auto& entry) {
                                     return std::find(dynamicRemoved.begin(), dynamicRemoved.end(),
                                                      entry.first) != dynamicRemoved.end();
                                 }),
                  dynamic.end());
    dynamic.insert(dynamic.end(), dynamicExtra.begin(), dynamicExtra.end());
    dynamic.push_back({dtNull, 0});
    // The section ends at dataEnd, which leaves room for 32 entries of 8 bytes, DT_NULL included.
    if (dynamic.size() * 8 > dataEnd - dynamicAddress)
        throw std::length_error("too many dynamic entries");
    for (size_t i = 0; i < dynamic.size(); ++i)
    {
        put32(bytes, dynamicAddress + uint32_t(i) * 8, dynamic[i].first);
        put32(bytes, dynamicAddress + uint32_t(i) * 8 + 4, dynamic[i].second);
    }

    // Section headers: the null section and the dynamic symbol table.
    if (withSectionHeaders)
    {
        // Second header; the first, 40 zero bytes, is the null section.
        const uint32_t at = sectionHeaderAddress + 40;
        // sh_type 11 is SHT_DYNSYM. sh_addr and sh_offset both hold the table's address, sh_size
        // its length in bytes and sh_entsize 16. The tests rely on the loader taking the symbol
        // count from sh_size.
        put32(bytes, at + 4, 11);
        put32(bytes, at + 12, symbolTableAddress);
        put32(bytes, at + 16, symbolTableAddress);
        put32(bytes, at + 20, uint32_t(symbols.size()) * 16);
        put32(bytes, at + 36, 16);
    }
    return bytes;
}

} // namespace tessary_editor::test
