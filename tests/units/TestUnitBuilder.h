#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tessary_editor::test
{

// Writes small ARM ELF units byte by byte, for the cases a linker will not
// produce: every address equals its file offset, and each table sits at a fixed
// place. By default the unit is well-formed: three loadable segments (tables,
// unit header, data), a dynamic segment, a dynamic symbol table and the REL,
// JMPREL and GOT entries the test adds. Tests change the fields before build()
// or patch the bytes after it.
class TestUnitBuilder
{
public:
    static constexpr uint32_t symbolTableAddress = 0x200;
    static constexpr uint32_t stringTableAddress = 0x400;
    static constexpr uint32_t relAddress = 0x600;
    static constexpr uint32_t jmprelAddress = 0x700;
    static constexpr uint32_t headerAddress = 0x800;
    static constexpr uint32_t headerSize = 408;
    static constexpr uint32_t dataAddress = 0xA00;
    static constexpr uint32_t gotAddress = 0xB00;
    static constexpr uint32_t initArrayAddress = 0xB40;
    static constexpr uint32_t dynamicAddress = 0xC00;
    static constexpr uint32_t dataEnd = 0xD00;
    static constexpr uint32_t sectionHeaderAddress = 0xD00;
    static constexpr uint32_t fileSize = 0xD50;

    static constexpr uint32_t ptLoad = 1, ptDynamic = 2, ptNote = 4;
    static constexpr uint32_t dtNull = 0, dtPltRelSz = 2, dtPltGot = 3, dtStrTab = 5, dtSymTab = 6,
                              dtRela = 7, dtRelaSz = 8, dtRelaEnt = 9, dtStrSz = 10, dtSymEnt = 11,
                              dtInit = 12, dtRel = 17, dtRelSz = 18, dtRelEnt = 19, dtPltRel = 20,
                              dtJmpRel = 23, dtInitArray = 25, dtInitArraySz = 27, dtPreinitArray = 32,
                              dtPreinitArraySz = 33;
    static constexpr int sttNoType = 0, sttObject = 1, sttFunc = 2;
    static constexpr int stbLocal = 0, stbGlobal = 1, stbWeak = 2;

    struct Segment
    {
        uint32_t type, offset, vaddr, filesz, memsz, flags, align;
    };

    struct Symbol
    {
        std::string name;
        uint32_t value;
        uint8_t info;
    };

    TestUnitBuilder();

    // Returns the new symbol's index; index 0 is the null symbol.
    uint32_t addSymbol(const std::string& name, uint32_t value, int type, int binding = stbGlobal);
    void addRel(uint32_t offset, uint32_t type, uint32_t symbol)
    {
        rel.push_back({offset, (symbol << 8) | type});
    }
    void addJmpRel(uint32_t offset, uint32_t type, uint32_t symbol)
    {
        jmprel.push_back({offset, (symbol << 8) | type});
    }
    void setWord(uint32_t address, uint32_t value) { words.push_back({address, value}); }

    // Sets a dynamic tag (replacing one of the same tag) or removes it.
    void setDynamic(uint32_t tag, uint32_t value);
    void removeDynamic(uint32_t tag);

    std::vector<uint8_t> build() const;

    uint16_t elfType = 3;
    std::vector<Segment> segments;
    std::vector<Symbol> symbols;
    std::vector<std::pair<uint32_t, uint32_t>> rel, jmprel, words;
    std::vector<std::pair<uint32_t, uint32_t>> dynamicExtra;
    std::vector<uint32_t> dynamicRemoved;
    bool withSectionHeaders = true;
};

} // namespace tessary_editor::test
