/*
 * Loads a 32-bit little-endian ARM ELF shared object into a page-tracked anonymous memory image
 * and reports the outcome as a UnitLoadResult code. loadUnitElfImage checks the file header,
 * allocates a context and its image, then runs Loader, which copies the PT_LOAD segments, rebases
 * the dynamic entries, applies REL and JMPREL relocations against the unit's symbols or the
 * firmware tables, and patches the GOT. The filled context then answers symbol queries through
 * getSymbol, getSymbolName and findGlobalUnitSymbol. Images record which pages were handed out, so
 * release zeroes only those pages, and one cleared mapping per thread can be kept for the next
 * load.
 */
#include "units/UnitElfLoader.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace tessary_editor
{
namespace
{

// Shared switch for both trace helpers. The relaxed order suffices because the flag guards nothing
// but console output.
std::atomic<bool> consoleOutput{true};

// The printf format attribute lets the compiler check each call's arguments against its format
// string.
void traceLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void errorLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

void traceLine(const char* format, ...)
{
    // Both helpers return before touching the argument list when output is off, so a disabled
    // trace costs one atomic load.
    if (!consoleOutput.load(std::memory_order_relaxed))
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
}

void errorLine(const char* format, ...)
{
    if (!consoleOutput.load(std::memory_order_relaxed))
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

// Wraps an address into an image offset. This only works as a mask when unitImageSize is a power
// of two.
constexpr uint32_t imageMask = unitImageSize - 1;

// Fixed record sizes of the 32-bit ELF layout: file header, program header, section header,
// dynamic entry, symbol, REL and RELA entries.
constexpr uint64_t fileHeaderSize = 52;
constexpr uint64_t programHeaderSize = 32;
constexpr uint64_t sectionHeaderSize = 40;
constexpr uint64_t dynamicEntrySize = 8;
constexpr uint64_t symbolEntrySize = 16;
constexpr uint64_t relEntrySize = 8;
constexpr uint64_t relaEntrySize = 12;
constexpr uint64_t gotTouchedBytes = 12;

// Segment, object-type, section and machine codes from the ELF and ARM ELF standards that this
// loader tests against.
constexpr uint32_t ptLoad = 1, ptDynamic = 2;
constexpr uint32_t ptArmArchExt = 0x70000000, ptArmExidx = 0x70000001;
constexpr uint32_t etExec = 2, etDyn = 3;
constexpr uint32_t shtDynsym = 11;
constexpr uint32_t emArm = 40;

constexpr uint32_t dtNull = 0, dtNeeded = 1, dtPltRelSz = 2, dtPltGot = 3, dtHash = 4, dtStrTab = 5,
                   dtSymTab = 6, dtRela = 7, dtRelaSz = 8, dtRelaEnt = 9, dtStrSz = 10, dtSymEnt = 11,
                   dtInit = 12, dtFini = 13, dtSoName = 14, dtRPath = 15, dtSymbolic = 16, dtRel = 17,
                   dtRelSz = 18, dtRelEnt = 19, dtPltRel = 20, dtDebug = 21, dtTextRel = 22, dtJmpRel = 23,
                   dtBindNow = 24, dtInitArray = 25, dtFiniArray = 26, dtInitArraySz = 27, dtFiniArraySz = 28,
                   dtRunPath = 29, dtFlags = 30, dtPreinitArray = 32, dtPreinitArraySz = 33,
                   dtSymTabShndx = 34, dtVerSym = 0x6FFFFFF0, dtRelaCount = 0x6FFFFFF9,
                   dtRelCount = 0x6FFFFFFA, dtFlags1 = 0x6FFFFFFB, dtVerDef = 0x6FFFFFFC,
                   dtVerDefNum = 0x6FFFFFFD, dtVerNeed = 0x6FFFFFFE, dtAuxiliary = 0x7FFFFFFD,
                   dtFilter = 0x7FFFFFFF;

// The only four relocation types that relocate() accepts. Every other type fails the load.
constexpr uint32_t rArmAbs32 = 2, rArmGlobDat = 21, rArmJumpSlot = 22, rArmRelative = 23;
// A symbol's info byte keeps its type in the low four bits and its binding in the high four bits.
constexpr int sttObject = 1, sttFunc = 2, stbGlobal = 1;

// Little-endian unless told otherwise. Only checkFileHeader asks for big-endian reads, to test the
// fields of a file that announces that order.
uint16_t read16(const uint8_t* p, bool bigEndian = false)
{
    return bigEndian ? uint16_t((p[0] << 8) | p[1]) : uint16_t(p[0] | (p[1] << 8));
}

// Assembles the word byte by byte, so the pointer needs no alignment and the host's byte order
// does not matter.
uint32_t read32(const uint8_t* p, bool bigEndian = false)
{
    if (bigEndian)
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Always stores little-endian, the order of every image this loader accepts.
void write32(uint8_t* p, uint32_t value)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
    p[2] = uint8_t(value >> 16);
    p[3] = uint8_t(value >> 24);
}

// Overflow-free range test, since size - offset is only evaluated once offset <= size holds. For
// example, fits(10, 5, 12) is false because 5 > 12 - 10, and fits(12, 0, 12) is true.
bool fits(uint64_t offset, uint64_t length, uint64_t size)
{
    return offset <= size && length <= size - offset;
}

// Names for the standard segment types 0 to 7. Any other type gives null, and printSegmentRow then
// tries the ARM-specific types or prints the raw hex value.
const char* segmentTypeName(uint32_t type)
{
    static constexpr const char* names[] = {"NULL", "LOAD",  "DYNAMIC", "INTERP",
                                            "NOTE", "SHLIB", "PHDR",    "TLS"};
    return type < 8 ? names[type] : nullptr;
}

const char* relocationTypeName(uint32_t type)
{
    // Indexed directly by relocation code, so each string's position must match its code from 0 up
    // to 111.
    static constexpr const char* names[] = {
        "R_ARM_NONE",
        "R_ARM_PC24",
        "R_ARM_ABS32",
        "R_ARM_REL32",
        "R_ARM_LDR_PC_G0",
        "R_ARM_ABS16",
        "R_ARM_ABS12",
        "R_ARM_THM_ABS5",
        "R_ARM_ABS8",
        "R_ARM_SBREL32",
        "R_ARM_THM_CALL",
        "R_ARM_THM_PC8",
        "R_ARM_BREL_ADJ",
        "R_ARM_TLS_DESC",
        "R_ARM_THM_SWI8",
        "R_ARM_XPC25",
        "R_ARM_THM_XPC22",
        "R_ARM_TLS_DTPMOD32",
        "R_ARM_TLS_DTPOFF32",
        "R_ARM_TLS_TPOFF32",
        "R_ARM_COPY",
        "R_ARM_GLOB_DAT",
        "R_ARM_JUMP_SLOT",
        "R_ARM_RELATIVE",
        "R_ARM_GOTOFF32",
        "R_ARM_BASE_PREL",
        "R_ARM_GOT_BREL",
        "R_ARM_PLT32",
        "R_ARM_CALL",
        "R_ARM_JUMP24",
        "R_ARM_THM_JUMP24",
        "R_ARM_BASE_ABS",
        "R_ARM_ALU_PCREL_7_0",
        "R_ARM_ALU_PCREL_15_8",
        "R_ARM_ALU_PCREL_23_15",
        "R_ARM_LDR_SBREL_11_0_NC",
        "R_ARM_ALU_SBREL_19_12_NC",
        "R_ARM_ALU_SBREL_27_20_CK",
        "R_ARM_TARGET1",
        "R_ARM_SBREL31",
        "R_ARM_V4BX",
        "R_ARM_TARGET2",
        "R_ARM_PREL31",
        "R_ARM_MOVW_ABS_NC",
        "R_ARM_MOVT_ABS",
        "R_ARM_MOVW_PREL_NC",
        "R_ARM_MOVT_PREL",
        "R_ARM_THM_MOVW_ABS_NC",
        "R_ARM_THM_MOVT_ABS",
        "R_ARM_THM_MOVW_PREL_NC",
        "R_ARM_THM_MOVT_PREL",
        "R_ARM_THM_JUMP19",
        "R_ARM_THM_JUMP6",
        "R_ARM_THM_ALU_PREL_11_0",
        "R_ARM_THM_PC12",
        "R_ARM_ABS32_NOI",
        "R_ARM_REL32_NOI",
        "R_ARM_ALU_PC_G0_NC",
        "R_ARM_ALU_PC_G0",
        "R_ARM_ALU_PC_G1_NC",
        "R_ARM_ALU_PC_G1",
        "R_ARM_ALU_PC_G2",
        "R_ARM_LDR_PC_G1",
        "R_ARM_LDR_PC_G2",
        "R_ARM_LDRS_PC_G0",
        "R_ARM_LDRS_PC_G1",
        "R_ARM_LDRS_PC_G2",
        "R_ARM_LDC_PC_G0",
        "R_ARM_LDC_PC_G1",
        "R_ARM_LDC_PC_G2",
        "R_ARM_ALU_SB_G0_NC",
        "R_ARM_ALU_SB_G0",
        "R_ARM_ALU_SB_G1_NC",
        "R_ARM_ALU_SB_G1",
        "R_ARM_ALU_SB_G2",
        "R_ARM_LDR_SB_G0",
        "R_ARM_LDR_SB_G1",
        "R_ARM_LDR_SB_G2",
        "R_ARM_LDRS_SB_G0",
        "R_ARM_LDRS_SB_G1",
        "R_ARM_LDRS_SB_G2",
        "R_ARM_LDC_SB_G0",
        "R_ARM_LDC_SB_G1",
        "R_ARM_LDC_SB_G2",
        "R_ARM_MOVW_BREL_NC",
        "R_ARM_MOVT_BREL",
        "R_ARM_MOVW_BREL",
        "R_ARM_THM_MOVW_BREL_NC",
        "R_ARM_THM_MOVT_BREL",
        "R_ARM_THM_MOVW_BREL",
        "R_ARM_TLS_GOTDESC",
        "R_ARM_TLS_CALL",
        "R_ARM_TLS_DESCSEQ",
        "R_ARM_THM_TLS_CALL",
        "R_ARM_PLT32_ABS",
        "R_ARM_GOT_ABS",
        "R_ARM_GOT_PREL",
        "R_ARM_GOT_BREL12",
        "R_ARM_GOTOFF12",
        "R_ARM_GOTRELAX",
        "R_ARM_GNU_VTENTRY",
        "R_ARM_GNU_VTINHERIT",
        "R_ARM_THM_JUMP11",
        "R_ARM_THM_JUMP8",
        "R_ARM_TLS_GD32",
        "R_ARM_TLS_LDM32",
        "R_ARM_TLS_LDO32",
        "R_ARM_TLS_IE32",
        "R_ARM_TLS_LE32",
        "R_ARM_TLS_LDO12",
        "R_ARM_TLS_LE12",
        "R_ARM_TLS_IE12GP",
    };
    // Keeps the table length in step with the bound tested below, so a dropped or extra string
    // fails the build instead of shifting every name.
    static_assert(sizeof(names) / sizeof(names[0]) == 112);

    if (type < 112)
        return names[type];
    // Codes above the table are sparse, so they are matched one by one. An unknown code gives
    // null.
    switch (type)
    {
    case 128:
        return "R_ARM_ME_TOO";
    case 129:
        return "R_ARM_THM_TLS_DESCSEQ16";
    case 130:
        return "R_ARM_THM_TLS_DESCSEQ32";
    case 131:
        return "R_ARM_THM_GOT_BREL12";
    case 160:
        return "R_ARM_IRELATIVE";
    case 249:
        return "R_ARM_RXPC25";
    case 250:
        return "R_ARM_RSBREL32";
    case 251:
        return "R_ARM_THM_RPC22";
    case 252:
        return "R_ARM_RREL32";
    case 253:
        return "R_ARM_RABS22";
    case 254:
        return "R_ARM_RPC24";
    case 255:
        return "R_ARM_RBASE";
    default:
        return nullptr;
    }
}

// One row of the trace table. pointer marks tags whose value is an address, which
// processDynamicSection rebases by adding the load base.
struct DynamicTagInfo
{
    uint32_t tag;
    const char* name;
    bool pointer;
};

// Scanned linearly by findDynamicTag. The order of rows does not matter because tags are unique.
constexpr DynamicTagInfo dynamicTags[] = {
    {dtNull, "NULL", false},
    {dtNeeded, "NEEDED", false},
    {dtPltRelSz, "PLTRELSZ", false},
    {dtPltGot, "PLTGOT", true},
    {dtHash, "HASH", true},
    {dtStrTab, "STRTAB", true},
    {dtSymTab, "SYMTAB", true},
    {dtRela, "RELA", true},
    {dtRelaSz, "RELASZ", false},
    {dtRelaEnt, "RELAENT", false},
    {dtStrSz, "STRSZ", false},
    {dtSymEnt, "SYMENT", false},
    {dtInit, "INIT", true},
    {dtFini, "FINI", true},
    {dtSoName, "SONAME", false},
    {dtRPath, "RPATH", false},
    {dtSymbolic, "SYMBOLIC", false},
    {dtRel, "REL", true},
    {dtRelSz, "RELSZ", false},
    {dtRelEnt, "RELENT", false},
    {dtPltRel, "PLTREL", false},
    {dtDebug, "DEBUG", true},
    {dtTextRel, "TEXTREL", false},
    {dtJmpRel, "JMPREL", true},
    {dtBindNow, "BINDNOW", false},
    {dtInitArray, "INIT_ARRAY", true},
    {dtFiniArray, "FINI_ARRAY", true},
    {dtInitArraySz, "INIT_ARRAYSZ", false},
    {dtFiniArraySz, "FINI_ARRAYSZ", false},
    {dtRunPath, "RUNPATH", false},
    {dtFlags, "FLAGS", false},
    {dtPreinitArray, "PREINIT_ARRAY", true},
    {dtPreinitArraySz, "PREINIT_ARRAYSZ", false},
    {dtSymTabShndx, "SYMTAB_SHNDX", false},
    {dtVerSym, "VERSYM", false},
    {dtRelaCount, "RELACOUNT", false},
    {dtRelCount, "RELCOUNT", false},
    {dtVerDef, "VERDEF", false},
    {dtVerDefNum, "VERDEFNUM", false},
    {dtVerNeed, "VERNEED", false},
    {dtAuxiliary, "AUXILIARY", false},
    {dtFilter, "FILTER", false},
};

// Returns null for a tag not in the table. Such tags are printed raw and never rebased.
const DynamicTagInfo* findDynamicTag(uint32_t tag)
{
    for (const auto& info : dynamicTags)
        if (info.tag == tag)
            return &info;
    return nullptr;
}

// The values of the dynamic tags the loader uses; the last occurrence wins.
struct DynamicValues
{
    // present tells an absent tag apart from one whose value is 0.
    struct Value
    {
        bool present = false;
        uint32_t value = 0;
    };

    Value pltRelSz, pltGot, strTab, symTab, rela, relaSz, relaEnt, strSz, symEnt, init, rel, relSz, relEnt,
        pltRel, jmpRel, initArray, initArraySz, preinitArray, preinitArraySz;

    // Returns null for tags the loader does not use. The caller then skips storing them, and
    // assigning through a returned pointer overwrites any earlier occurrence.
    Value* find(uint32_t tag)
    {
        switch (tag)
        {
        case dtPltRelSz:
            return &pltRelSz;
        case dtPltGot:
            return &pltGot;
        case dtStrTab:
            return &strTab;
        case dtSymTab:
            return &symTab;
        case dtRela:
            return &rela;
        case dtRelaSz:
            return &relaSz;
        case dtRelaEnt:
            return &relaEnt;
        case dtStrSz:
            return &strSz;
        case dtSymEnt:
            return &symEnt;
        case dtInit:
            return &init;
        case dtRel:
            return &rel;
        case dtRelSz:
            return &relSz;
        case dtRelEnt:
            return &relEnt;
        case dtPltRel:
            return &pltRel;
        case dtJmpRel:
            return &jmpRel;
        case dtInitArray:
            return &initArray;
        case dtInitArraySz:
            return &initArraySz;
        case dtPreinitArray:
            return &preinitArray;
        case dtPreinitArraySz:
            return &preinitArraySz;
        default:
            return nullptr;
        }
    }
};

// One load pass over a context. Its members hold only references to the caller's context and lazy
// status, plus the end of the load that loadSegments computes for the later range checks.
class Loader
{
public:
    Loader(UnitLoadContext& contextToFill, int& lazyStatusToUpdate)
        : c(contextToFill), lazyStatus(lazyStatusToUpdate)
    {
    }

    // The order is required: processDynamicSection relies on base, loadSize, end and the dynamic
    // segment position that loadSegments sets.
    int run()
    {
        if (int result = loadSegments(); result != UnitLoadResult::ok)
            return result;
        return processDynamicSection();
    }

private:
    UnitLoadContext& c;
    int& lazyStatus;
    uint64_t end = 0; // base + load size

    // Prints the console line and stores the short detail in the context, so the caller can report
    // the reason after a failed load.
    int fail(int result, const char* line, const char* detail)
    {
        errorLine("%s", line);
        c.errorDetail = detail;
        return result;
    }

    // Offsets are trusted here. checkFileHeader has already bounded the program and section header
    // tables that these reads cover.
    uint32_t fileWord(uint64_t offset) const { return read32(c.file + offset); }
    uint16_t fileHalf(uint64_t offset) const { return read16(c.file + offset); }

    // The bytes at an address whose range is already known to lie in the image.
    uint8_t* at(uint64_t address, uint64_t length) const { return c.image.bytes(address - c.base, length); }

    // Accepts a range that ends exactly at end, and a zero length at address == end. For example,
    // with base 0x1000 and end 0x2000, (0x1FF0, 0x10) passes and (0x1FF0, 0x11) fails.
    bool insideLoad(uint64_t address, uint64_t length) const
    {
        return address >= c.base && address <= end && length <= end - address;
    }

    // Prints one row of the segment trace. The action text is appended afterwards by loadSegments.
    static void printSegmentRow(uint32_t type, uint32_t offset, uint32_t vaddr, uint32_t paddr,
                                uint32_t filesz, uint32_t memsz, uint32_t align, uint32_t flags)
    {
        if (const char* name = segmentTypeName(type))
            traceLine("0x%02x %-9s ", type, name);
        else if (type == ptArmArchExt)
            traceLine("0x%02x ARCHEXT   ", type);
        else if (type == ptArmExidx)
            traceLine("0x%02x EXIDX     ", type);
        else
            traceLine("0x%08x       ", type);

        // Bits 0 to 2 are the standard execute, write and read permissions. The higher bits are
        // printed under the names given here.
        std::string flagNames;
        if (flags & 0x1)
            flagNames += "X ";
        if (flags & 0x2)
            flagNames += "W ";
        if (flags & 0x4)
            flagNames += "R ";
        if (flags & 0x10000000)
            flagNames += "SB ";
        if (flags & 0x20000000)
            flagNames += "PI ";
        if (flags & 0x40000000)
            flagNames += "ABS ";

        traceLine("0x%06x 0x%08x 0x%08x 0x%05x 0x%05x 0x%02x  0x%04x %-14s ", offset, vaddr, paddr, filesz,
                  memsz, align, flags, flagNames.c_str());
    }

    // Copies each PT_LOAD into the image, computes loadSize and end, and records the unit header
    // segment and the dynamic segment. Each failure returns before the next segment is touched, so
    // segments already copied stay in the image.
    int loadSegments()
    {
        // e_type sits at offset 16 of the file header. Only executable or shared objects go
        // further.
        const uint32_t type = fileHalf(16);
        if (type != etExec && type != etDyn)
        {
            errorLine("Error: unsupported ELF object type: 0x%x\n", type);
            c.errorDetail = "Unsupported ELF object type.";
            return UnitLoadResult::malformed;
        }

        const uint32_t phoff = fileWord(28);
        const uint32_t shoff = fileWord(32);
        const uint32_t phnum = fileHalf(44);
        const uint32_t shnum = fileHalf(48);

        // Both tables were checked against the file size before the context was made.
        for (uint32_t i = 0; i < shnum; ++i)
        {
            // sh_type is at +4 and sh_size at +20 of a section header. Only the first SHT_DYNSYM
            // section is used, and its size later decides the symbol count.
            const uint64_t header = uint64_t(shoff) + i * sectionHeaderSize;
            if (fileWord(header + 4) == shtDynsym)
            {
                c.dynamicSymbolSectionSize = fileWord(header + 20);
                traceLine("Found .dynsym section. Size: %u\n", unsigned(c.dynamicSymbolSectionSize));
                break;
            }
        }

        traceLine("> Loading program segments to 0x%08x\n", c.base);
        traceLine("Type           Offset   VirtAddr   PhysAddr   FileSiz MemSiz  Align Flags                 "
                  "Action\n");

        bool haveDynamic = false;
        uint32_t dynamicVaddr = 0, dynamicMemsz = 0;
        int loadCount = 0;
        uint32_t headerOffset = 0, headerVaddr = 0, headerMemsz = 0;
        uint32_t lastVaddr = 0, lastMemsz = 0;

        // One pass over the program headers. The dynamic segment may appear before or after the
        // loads, because only its address and size are kept here.
        for (uint32_t i = 0; i < phnum; ++i)
        {
            const uint64_t header = uint64_t(phoff) + i * programHeaderSize;
            const uint32_t pType = fileWord(header);
            const uint32_t pOffset = fileWord(header + 4);
            const uint32_t pVaddr = fileWord(header + 8);
            const uint32_t pPaddr = fileWord(header + 12);
            const uint32_t pFilesz = fileWord(header + 16);
            const uint32_t pMemsz = fileWord(header + 20);
            const uint32_t pFlags = fileWord(header + 24);
            const uint32_t pAlign = fileWord(header + 28);

            printSegmentRow(pType, pOffset, pVaddr, pPaddr, pFilesz, pMemsz, pAlign, pFlags);

            // ELF requires file offset and address to agree modulo the alignment. For example,
            // with align 0x1000, offset 0x1234 and vaddr 0x5234 pass, while vaddr 0x5000 fails.
            // Alignments 0 and 1 skip the test.
            if (pAlign >= 2 && pOffset % pAlign != pVaddr % pAlign)
            {
                traceLine("\n");
                return fail(UnitLoadResult::malformed, "Error: Invalid alignment for program segment.\n",
                            "Invalid alignment for program segment.");
            }

            if (pType == ptDynamic)
            {
                haveDynamic = true;
                dynamicVaddr = pVaddr;
                dynamicMemsz = pMemsz;
            }
            else if (pType == ptLoad)
            {
                // The zero-filled tail below is pMemsz - pFilesz bytes, so a file part larger than
                // the memory size is refused before that unsigned subtraction could wrap.
                if (pFilesz > pMemsz)
                {
                    traceLine("\n");
                    return fail(UnitLoadResult::tooShort,
                                "Error: Segment memory footprint smaller than file data footprint.\n",
                                "Segment memory footprint smaller than file data footprint.");
                }

                // The address is wrapped into the image by the mask. For example, with an image of
                // 0x100000 bytes, a base of 0x20000000 and vaddr 0x3000 give offset 0x3000.
                const uint32_t imageOffset = (c.base + pVaddr) & imageMask;
                if (!fits(imageOffset, pMemsz, unitImageSize))
                {
                    traceLine("\n");
                    return fail(UnitLoadResult::imageTooLarge,
                                "Error: Loaded image larger than target load memory.",
                                "Loaded image larger than target load memory.");
                }
                // The file range is checked separately from the image range because pFilesz may be
                // smaller than pMemsz.
                if (!fits(pOffset, pFilesz, c.fileSize))
                {
                    traceLine("\n");
                    return fail(UnitLoadResult::tooShort,
                                "Error: Segment file data lies beyond the end of the file.\n",
                                "Segment file data lies beyond the end of the file.");
                }

                traceLine("Loading at 0x%08x", c.base + pVaddr);
                // Copies the file part, then zeroes the rest of the segment's memory size. clear
                // only touches pages already handed out, since all other pages still hold zero.
                std::memcpy(c.image.bytes(imageOffset, pFilesz), c.file + pOffset, pFilesz);
                c.image.clear(uint64_t(imageOffset) + pFilesz, pMemsz - pFilesz);

                ++loadCount;
                // The second PT_LOAD in table order is taken as the unit header segment. Its file
                // offset, address and memory size are kept for the context.
                if (loadCount == 2)
                {
                    headerOffset = pOffset;
                    headerVaddr = pVaddr;
                    headerMemsz = pMemsz;
                }
                lastVaddr = pVaddr;
                lastMemsz = pMemsz;
            }
            traceLine("\n");
        }
        traceLine("\n");

        // The end of the last PT_LOAD in table order. ELF lists loadable segments by ascending
        // address, so this is the highest end.
        c.loadSize = loadCount > 0 ? uint64_t(lastVaddr) + lastMemsz : 0;
        if (c.loadSize > unitImageSize)
            return fail(UnitLoadResult::imageTooLarge, "Error: Loaded image larger than target load memory.",
                        "Loaded image larger than target load memory.");
        end = uint64_t(c.base) + c.loadSize;

        // Checked only after end is set, so the failure still leaves a usable loadSize in the
        // context.
        if (loadCount < 2)
            return fail(UnitLoadResult::malformed, "Error: Missing required .unit_header PT_LOAD segment.",
                        "Missing required .unit_header PT_LOAD segment.");

        const uint64_t headerStart = uint64_t(c.base) + headerVaddr;
        // The header start must fit in 32 bits because it is stored as a uint32_t address.
        if (headerStart > 0xFFFFFFFFull || headerStart + headerMemsz > end)
            return fail(UnitLoadResult::malformed, "Error: .unit_header PT_LOAD segment out of range.",
                        ".unit_header PT_LOAD segment out of range.");

        traceLine("Header is at addr: 0x%x:\n", uint32_t(headerStart));
        c.unitHeaderFileOffset = headerOffset;
        c.unitHeaderAddress = uint32_t(headerStart);
        c.unitHeaderMemorySize = headerMemsz;

        // A file with loads but no PT_DYNAMIC segment stops here, after the unit header fields
        // have been filled.
        if (!haveDynamic)
        {
            errorLine("Error: Unsupported static ELF object type: (%d).", int(type));
            c.errorDetail = "Unsupported static ELF object type.";
            return UnitLoadResult::malformed;
        }

        // The entry count rounds down, so a trailing partial entry is ignored. dynamicAddress is
        // rebuilt from the wrapped offset, keeping it inside the image.
        const uint32_t dynamicOffset = (c.base + dynamicVaddr) & imageMask;
        const uint32_t dynamicCount = dynamicMemsz / uint32_t(dynamicEntrySize);
        if (!fits(dynamicOffset, uint64_t(dynamicCount) * dynamicEntrySize, unitImageSize))
            return fail(UnitLoadResult::malformed, "Error: DYNAMIC segment out of range.\n",
                        "DYNAMIC segment out of range.");
        c.dynamicAddress = c.base + dynamicOffset;
        c.dynamicCount = dynamicCount;

        // An ET_EXEC file has passed every earlier check and is refused only here.
        if (type != etDyn)
        {
            errorLine("Error: unsupported dynamic ELF object type: (%d).", int(type));
            c.errorDetail = "Unsupported dynamic ELF object type.";
            return UnitLoadResult::malformed;
        }
        return UnitLoadResult::ok;
    }

    // Traces one dynamic entry. STRTAB and FLAGS_1 entries print nothing, and unknown tags print
    // their raw tag and value.
    void printDynamicEntry(uint32_t tag, uint32_t stored, uint32_t relocated)
    {
        if (tag == dtStrTab || tag == dtFlags1)
            return;

        const DynamicTagInfo* info = findDynamicTag(tag);
        if (info == nullptr)
        {
            traceLine("0x%08x                 (val)0x%08x\n", tag, stored);
            return;
        }

        traceLine("0x%08x %-16s ", tag, info->name);
        // These tags carry no value the loader uses, so only their name is printed.
        if (tag == dtNull || tag == dtSymbolic || tag == dtTextRel || tag == dtBindNow)
            traceLine("(ignored)");
        else if (info->pointer)
            traceLine("(ptr)0x%08x (reloc to 0x%08x)", stored, relocated);
        else
            traceLine("(val)0x%08x", stored);

        if (tag == dtStrSz || tag == dtSymEnt || tag == dtRelSz || tag == dtRelEnt)
            traceLine(" %d (bytes)", int(stored));
        else if (tag == dtRelaCount || tag == dtRelCount)
            traceLine(" %d", int(stored));
        else if (tag == dtPltRel)
            traceLine(" %s", stored == dtRel ? "REL" : stored == dtRela ? "RELA" : "UNKNOWN");
        else if (tag == dtFlags)
        {
            traceLine(" Flags: ");
            static constexpr const char* flagNames[] = {"ORIGIN ", "SYMBOLIC ", "TEXTREL ", "BINDNOW ",
                                                        "STLS "};
            for (int bit = 0; bit < 5; ++bit)
                if (stored & (1u << bit))
                    traceLine("%s", flagNames[bit]);
        }
        traceLine("\n");
    }

    // Reads the dynamic entries, validates the tables they name, stores those tables in the
    // context, and then applies the REL and JMPREL relocations and the GOT fix-up, in that order.
    int processDynamicSection()
    {
        traceLine("> Processing DYNAMIC section\n");
        traceLine("Tag                        Value           Interpretation\n");

        DynamicValues d;
        for (uint32_t i = 0; i < c.dynamicCount; ++i)
        {
            uint8_t* entry = at(c.dynamicAddress + uint64_t(i) * dynamicEntrySize, dynamicEntrySize);
            const uint32_t tag = read32(entry);
            const uint32_t stored = read32(entry + 4);
            uint32_t value = stored;

            // Pointer-valued entries are rebased in the image itself. Later readers of the dynamic
            // section therefore see absolute addresses, and the values kept in d are absolute too.
            if (const DynamicTagInfo* info = findDynamicTag(tag); info != nullptr && info->pointer)
            {
                value = stored + c.base;
                write32(entry + 4, value);
            }
            printDynamicEntry(tag, stored, value);

            // The DT_NULL entry is still traced and rebased like any other entry before the loop
            // stops at it.
            if (tag == dtNull)
                break;
            if (DynamicValues::Value* v = d.find(tag))
                *v = {true, value};
        }
        traceLine("\n");

        // These presence and pairing checks come before any relocation, so a load refused here has
        // changed nothing beyond the rebased dynamic entries.
        if (d.jmpRel.present && !d.pltRelSz.present)
            return fail(UnitLoadResult::malformed,
                        "Error: dynamic segment must contain PLTRELSZ if JMPREL is present.\n",
                        "Dynamic segment must contain PLTRELSZ if JMPREL is present.");
        if (d.jmpRel.present && (!d.pltRel.present || (d.pltRel.value != dtRel && d.pltRel.value != dtRela)))
            return fail(UnitLoadResult::malformed, "Error: PLTREL should be either DT_REL or DT_RELA.\n",
                        "PLTREL should be either DT_REL or DT_RELA.");
        if (d.rel.present && !(d.relSz.present && d.relEnt.present))
            return fail(UnitLoadResult::malformed, "Error: RELSZ and RELENT should be defined.\n",
                        "RELSZ and RELENT should be defined.");
        if (d.rela.present && !(d.relaSz.present && d.relaEnt.present))
            return fail(UnitLoadResult::malformed, "Error: RELASZ and RELAENT should be defined.\n",
                        "RELASZ and RELAENT should be defined.");
        if (!d.symTab.present)
            return fail(UnitLoadResult::malformed, "Error: missing SYMTAB entry in dynamic segment.\n",
                        "Missing SYMTAB entry in dynamic segment.");
        if (!d.symEnt.present)
            return fail(UnitLoadResult::malformed, "Error: missing SYMENT entry in dynamic segment.\n",
                        "Missing SYMENT entry in dynamic segment.");
        if (d.initArray.present && !d.initArraySz.present)
            return fail(UnitLoadResult::malformed,
                        "Error: dynamic segment must contain INIT_ARRAYSZ if INIT_ARRAY is present.\n",
                        "Dynamic segment must contain INIT_ARRAYSZ if INIT_ARRAY is present.");
        if (d.preinitArray.present && !d.preinitArraySz.present)
            return fail(UnitLoadResult::malformed,
                        "Error: dynamic segment must contain PREINIT_ARRAYSZ if PREINIT_ARRAY is present.",
                        "Dynamic segment must contain PREINIT_ARRAYSZ if PREINIT_ARRAY is present.");
        // A zero-length test that only places the table's start inside the load. The full extent
        // is checked once the symbol count is known.
        if (!insideLoad(d.symTab.value, 0))
            return fail(UnitLoadResult::malformed, "Error: .dynsym reference is out of range.\n",
                        ".dynsym reference is out of range.");
        if (d.symEnt.value != symbolEntrySize)
            return fail(UnitLoadResult::malformed, "Error: SYMENT does not match sizeof(Elf32_Sym).\n",
                        "SYMENT does not match sizeof(Elf32_Sym).");

        // The count comes from the .dynsym section header, not from the dynamic section. A file
        // with no such section gives 0 and fails here.
        const uint64_t symbolCount = c.dynamicSymbolSectionSize / symbolEntrySize;
        if (symbolCount == 0)
            return fail(UnitLoadResult::malformed, "Error: dynamic symbol table empty?.\n",
                        "Dynamic symbol table is empty?");
        // The section header's size is not bounded by anything else: a table
        // reaching past the load would have every look-up walk it to its end.
        if (!insideLoad(d.symTab.value, symbolCount * symbolEntrySize))
            return fail(UnitLoadResult::malformed, "Error: .dynsym reference is out of range.\n",
                        ".dynsym reference is out of range.");
        traceLine("dynsymcnt: %u\n\n", unsigned(symbolCount));

        if (!d.strTab.present)
            return fail(UnitLoadResult::malformed, "Error: missing STRTAB entry in dynamic segment.\n",
                        "Missing STRTAB entry in dynamic segment.");
        if (!d.strSz.present)
            return fail(UnitLoadResult::malformed, "Error: missing STRSZ entry in dynamic segment.\n",
                        "Missing STRSZ entry in dynamic segment.");
        if (!insideLoad(d.strTab.value, d.strSz.value))
            return fail(UnitLoadResult::malformed, "Error: STRTAB reference is out of range.\n",
                        "STRTAB reference is out of range.");

        // From here on, getSymbol and getSymbolName can serve look-ups, which relocate depends on.
        c.symbolTableAddress = d.symTab.value;
        c.symbolCount = uint32_t(symbolCount);
        c.hasSymbolTable = true;
        c.stringTableAddress = d.strTab.value;
        c.stringTableSize = d.strSz.value;
        c.hasStringTable = true;

        // REL relocations run before the GOT and JMPREL steps. Any failure, an unresolved symbol
        // included, stops the load.
        if (d.rel.present)
        {
            traceLine("> Processing REL relocations\n");
            if (!insideLoad(d.rel.value, d.relSz.value))
                return fail(UnitLoadResult::malformed, "Error: REL reference is out of range.\n",
                            "REL reference is out of range.");
            if (d.relEnt.value != relEntrySize)
                return fail(UnitLoadResult::malformed, "Error: RELENT is not equal to sizeof(Elf32_Rel)?\n",
                            "RELENT does not match sizeof(Elf32_Rel).");

            c.relAddress = d.rel.value;
            c.relCount = d.relSz.value / uint32_t(relEntrySize);
            printRelocationHeading();

            // The REL pass passes a flag of its own and discards it, so only JMPREL relocations
            // can change the caller's lazyStatus.
            int ignoredLazyFlag = 0;
            for (uint32_t i = 0; i < c.relCount; ++i)
            {
                const uint8_t* entry = at(c.relAddress + uint64_t(i) * relEntrySize, relEntrySize);
                const uint32_t rOffset = read32(entry);
                const uint32_t rInfo = read32(entry + 4);
                if (int result = applyRelocation(rOffset, rInfo, ignoredLazyFlag);
                    result != UnitLoadResult::ok)
                {
                    errorLine("Error: failed to process relocation #%d: r_offset=0x%x r_info=0x%x\n", int(i),
                              rOffset, rInfo);
                    return result;
                }
            }
            traceLine("\n");
        }

        if (d.rela.present)
        {
            traceLine("> Processing RELA relocations\n");
            if (!insideLoad(d.rela.value, d.relaSz.value))
                return fail(UnitLoadResult::malformed, "Error: RELA reference is out of range.\n",
                            "RELA reference is out of range.");
            if (d.relaEnt.value != relaEntrySize)
                return fail(UnitLoadResult::malformed, "Error: RELAENT is not equal to sizeof(Elf32_Rela)?\n",
                            "RELAENT does not match sizeof(Elf32_Rela).");
            c.relaAddress = d.rela.value;
            c.relaCount = d.relaSz.value / uint32_t(relaEntrySize);
            // A zero RELASZ passes. Any actual RELA entry fails the load.
            if (c.relaCount > 0)
                return fail(UnitLoadResult::malformed, "Error: RELA support not implemented yet...\n",
                            "RELA type relocations currently unsupported.");
        }

        if (d.pltGot.present)
        {
            traceLine("> Processing GOT\n");
            // The fix-up touches GOT bytes 0 to 11, so all of them must lie in the image.
            const uint64_t got = d.pltGot.value;
            // The upper bound is measured within the image as well as the load, so all twelve
            // bytes that fixUpGot touches are in the mapping.
            if (got < c.base || got + 3 > end || !fits(got - c.base, gotTouchedBytes, unitImageSize))
                return fail(UnitLoadResult::malformed, "Error: GOT reference is out of range.\n",
                            "GOT reference is out of range.");
            c.gotAddress = d.pltGot.value;
            fixUpGot();
        }

        if (d.jmpRel.present)
        {
            traceLine("> Processing JMPREL relocations\n");
            if (!insideLoad(d.jmpRel.value, d.pltRelSz.value))
                return fail(UnitLoadResult::malformed, "Error: JMPREL reference is out of range.\n",
                            "JMPREL reference is out of range.");
            c.jmprelAddress = d.jmpRel.value;

            // REL-form PLT relocations are applied. The RELA form only passes when its size gives
            // zero entries.
            if (d.pltRel.value == dtRel)
            {
                c.jmprelCount = d.pltRelSz.value / uint32_t(relEntrySize);
                printRelocationHeading();
                int lazyFlag = 0;
                for (uint32_t i = 0; i < c.jmprelCount; ++i)
                {
                    const uint8_t* entry = at(c.jmprelAddress + uint64_t(i) * relEntrySize, relEntrySize);
                    const int result = applyRelocation(read32(entry), read32(entry + 4), lazyFlag);
                    // An unresolved symbol does not stop the JMPREL pass. The load then returns
                    // ok, with the last unresolved name left in errorDetail.
                    if (result != UnitLoadResult::ok && result != UnitLoadResult::unresolvedSymbol)
                        return result;
                    // lazyStatus changes only while it is still 0, so the first non-zero flag
                    // sticks for the whole pass.
                    if (lazyStatus == 0)
                        lazyStatus = lazyFlag;
                }
                traceLine("\n");
            }
            else
            {
                c.jmprelCount = d.pltRelSz.value / uint32_t(relaEntrySize);
                if (c.jmprelCount > 0)
                    return fail(UnitLoadResult::malformed, "Error: RELA support not implemented yet...\n",
                                "RELA type relocations currently unsupported.");
            }
        }

        if (d.preinitArray.present)
        {
            traceLine("> Processing PREINIT_ARRAY entries\n");
            if (!listInitArray(d.preinitArray.value, d.preinitArraySz.value))
                return fail(UnitLoadResult::malformed, "Error: PREINIT_ARRAY reference is out of range.\n",
                            "PREINIT_ARRAY reference is out of range.");
        }

        if (d.init.present)
        {
            traceLine("> Processing INIT entry\n");
            // The INIT address is only range-checked and traced. Nothing here calls it.
            if (d.init.value < c.base || d.init.value >= end)
                return fail(UnitLoadResult::malformed, "Error: INIT reference is out of range.\n",
                            "INIT reference is out of range.");
            traceLine("Processing init: 0x%08x\n", d.init.value);
        }

        if (d.initArray.present)
        {
            traceLine("> Processing INIT_ARRAY entries\n");
            if (!listInitArray(d.initArray.value, d.initArraySz.value))
                return fail(UnitLoadResult::malformed, "Error: INIT_ARRAY reference is out of range.\n",
                            "INIT_ARRAY reference is out of range.");
        }

        return UnitLoadResult::ok;
    }

    // The array must start inside the load. Its words are read from the 4 MB
    // image, so an array reaching past the image is refused as out of range.
    // Entries are only listed, never called.
    bool listInitArray(uint32_t address, uint32_t size)
    {
        // The start must lie in [base, end), and the whole array within the image from base, so
        // each word read through at() is in the mapping.
        if (address < c.base || address >= end || !fits(address - c.base, size, unitImageSize))
            return false;

        // Rounds down, so trailing bytes of a size that is not a multiple of 4 are ignored.
        const uint32_t count = size / 4;
        for (uint32_t i = 0; i < count; ++i)
        {
            const uint32_t value = read32(at(address + uint64_t(i) * 4, 4));
            // An entry outside the load is reported but does not fail the load.
            if (value < c.base || value >= end)
                errorLine("Error: 0x%08x is out of range, skipping\n", value);
            else
                traceLine("Processing init: 0x%08x\n", value);
        }
        return true;
    }

    // Adds the base to GOT word 0, then spreads the base's four bytes over GOT bytes 4, 5, 10 and
    // 11, leaving bytes 6 to 9 as loaded.
    void fixUpGot()
    {
        uint8_t* got = at(c.gotAddress, gotTouchedBytes);
        write32(got, read32(got) + c.base);
        // Low byte first. For example, a base of 0x12345678 puts 0x78 in got[4], 0x56 in got[5],
        // 0x34 in got[10] and 0x12 in got[11].
        got[4] = uint8_t(c.base);
        got[5] = uint8_t(c.base >> 8);
        got[10] = uint8_t(c.base >> 16);
        got[11] = uint8_t(c.base >> 24);

        traceLine("0x%08x GOT: 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x "
                  "0x%02x ... \n",
                  c.gotAddress, got[0], got[1], got[2], got[3], got[4], got[5], got[6], got[7], got[8],
                  got[9], got[10], got[11]);
        // Rebuilds the base from the four scattered bytes, so the trace shows whether the writes
        // landed as intended.
        const uint32_t reassembled = uint32_t(got[4]) | (uint32_t(got[5]) << 8) | (uint32_t(got[10]) << 16) |
                                     (uint32_t(got[11]) << 24);
        traceLine("GOT[0] .dynamic = 0x%08x GOT[6] lazy binder = 0x%08x GOT[4-5,10-11] load addr. = 0x%08x "
                  "(ugly hack T_T)\n\n",
                  read32(got), read32(got + 6), reassembled);
    }

    static void printRelocationHeading() { traceLine("Address    Info       Type                      \n"); }

    // relocate builds std::string values for tracing, so an allocation failure is turned into the
    // outOfMemory result here instead of escaping the load.
    int applyRelocation(uint32_t rOffset, uint32_t rInfo, int& lazyFlag)
    {
        try
        {
            return relocate(rOffset, rInfo, lazyFlag);
        }
        catch (const std::bad_alloc&)
        {
            traceLine("\n");
            return UnitLoadResult::outOfMemory;
        }
    }

    // P is the relocated place, S the symbol value, A the addend already stored at the target, and
    // T is 1 for function symbols. The result is written back over A.
    int relocate(uint32_t rOffset, uint32_t rInfo, int& lazyFlag)
    {
        const uint32_t p = c.base + rOffset;
        // For example, r_info 0x00000516 gives type 0x16 (22, JUMP_SLOT) and symbol index 5.
        const uint32_t type = rInfo & 0xFF;
        const uint32_t symbolIndex = rInfo >> 8;
        const char* typeName = relocationTypeName(type);

        const bool supported =
            type == rArmAbs32 || type == rArmGlobDat || type == rArmJumpSlot || type == rArmRelative;
        // Unsupported types fail before any range or symbol check, tracing the type's name when
        // one is known.
        if (!supported)
        {
            if (typeName != nullptr)
                traceLine("0x%08x 0x%08x %-18s \n", p, rInfo, typeName);
            else
                traceLine("\n");
            return UnitLoadResult::relocationFailed;
        }

        traceLine("0x%08x 0x%08x %-18s ", p, rInfo, typeName);

        // The word at P is read and written, so all four bytes must lie in the image.
        if (rOffset > c.loadSize || !fits(rOffset, 4, unitImageSize))
        {
            traceLine("target beyond the loaded image\n");
            return UnitLoadResult::relocationFailed;
        }

        // Index 0, the null symbol, is accepted like any other within the table. It has value 0,
        // so it counts as undefined below.
        const auto symbol = c.getSymbol(symbolIndex);
        if (!symbol)
        {
            traceLine("sym[%x] beyond the symbol table\n", symbolIndex);
            return UnitLoadResult::relocationFailed;
        }

        uint8_t* target = c.image.bytes(rOffset, 4);
        const uint32_t a = read32(target);
        const uint32_t s = symbol->value;
        // T sets bit 0 on function addresses, the ARM convention that marks Thumb code.
        const uint32_t t = symbol->type() == sttFunc ? 1u : 0u;
        // A symbol counts as defined only by a non-zero value, so a defined symbol at offset 0 is
        // handled like an undefined one.
        const bool defined = s != 0;
        const auto name = c.getSymbolName(*symbol);
        // Copied out of the image so the trace lines can print it with %s. A missing name prints
        // as empty.
        const std::string shownName = name ? std::string(*name) : std::string();

        // Stores the value at the target and traces the old and new words. Every successful case
        // returns through here.
        auto written = [&](uint32_t value, const char* suffix)
        {
            write32(target, value);
            traceLine("%08x sym[%x]->(%08x) reloc'd to %08x %s%s\n", a, symbolIndex, s, value,
                      shownName.c_str(), suffix);
            return UnitLoadResult::ok;
        };

        switch (type)
        {
        case rArmAbs32:
            // (S + A) | T with S rebased. For example, with base 0x10000, S 0x200 and A 4 on a
            // function symbol, the result is 0x10205. An undefined symbol gives base + A.
            return written((c.base + (defined ? s : 0) + a) | t, "");

        case rArmRelative:
            // The symbol is ignored, and the stored addend is simply rebased.
            return written(c.base + a, "");

        case rArmGlobDat:
        {
            if (defined)
                return written((c.base + s) | t, "");
            if (!name)
            {
                traceLine("sym[%x] name beyond the string table\n", symbolIndex);
                return UnitLoadResult::relocationFailed;
            }
            // An undefined symbol is looked up by name in the firmware table. The firmware address
            // is used as is, without the base.
            if (const uint32_t f = findFirmwareSymbol(c.resolveTable, *name); f != 0)
                return written((f + a) | t, " (external)");

            traceLine("%08x sym[%x]->(%08x) %s symbol could not be resolved\n", a, symbolIndex, s,
                      shownName.c_str());
            // A GLOB_DAT that cannot be resolved does not set lazyFlag. The REL pass stops on it,
            // while the JMPREL pass carries on.
            c.errorDetail = shownName;
            return UnitLoadResult::unresolvedSymbol;
        }

        case rArmJumpSlot:
        // Reached only for JUMP_SLOT, because every other type was turned away by the supported
        // check.
        default:
        {
            if (defined)
                return written((c.base + s) | t, "");
            if (!name)
            {
                traceLine("sym[%x] name beyond the string table\n", symbolIndex);
                return UnitLoadResult::relocationFailed;
            }
            // A lazily bound slot keeps pointing at the unit's own binding stub.
            if (findFirmwareSymbol(c.lazyTable, *name) != 0)
                return written((c.base + a) | 1u, " (lazy bind PLT stub) -> resolvable");

            traceLine("%08x sym[%x]->(%08x) reloc'd to %08x %s (lazy bind PLT stub) -> unresolvable!!\n", a,
                      symbolIndex, s, (c.base + a) | 1u, shownName.c_str());
            c.errorDetail = shownName;
            // The slot is still left unresolved in the image, and the flag reaches lazyStatus
            // through the JMPREL loop.
            lazyFlag = UnitLoadResult::unresolvedSymbol;
            return UnitLoadResult::unresolvedSymbol;
        }
        }
    }
};

// Returns the first failing class: missing input, too short, malformed, a file that reaches past
// its size, and finally wrong identity (byte order, OS ABI, machine).
int checkFileHeader(const uint8_t* file, uint64_t size)
{
    if (file == nullptr || size == 0)
        return UnitLoadResult::invalidIdentity;
    // Below 52 bytes the fixed header fields read next would lie past the end of the file.
    if (size < fileHeaderSize)
        return UnitLoadResult::tooShort;

    // Fields are read in the byte order the file announces, so that a well-formed
    // big-endian object is told apart from a malformed one.
    const bool bigEndian = file[5] == 2;
    // Requires the ELF magic, 32-bit class, version 1 and the standard program and section header
    // entry sizes. A failure here reports malformed before byte order or machine is judged.
    if (file[0] != 0x7F || file[1] != 'E' || file[2] != 'L' || file[3] != 'F' || file[4] != 1 ||
        read32(file + 20, bigEndian) != 1 || read16(file + 42, bigEndian) != programHeaderSize ||
        read16(file + 46, bigEndian) != sectionHeaderSize)
        return UnitLoadResult::malformed;

    // e_entry, the word at offset 24, is compared with the file size here.
    if (read32(file + 24, bigEndian) > size)
        return UnitLoadResult::tooShort;

    const uint64_t phoff = read32(file + 28, bigEndian);
    const uint64_t shoff = read32(file + 32, bigEndian);
    const uint64_t phnum = read16(file + 44, bigEndian);
    const uint64_t shnum = read16(file + 48, bigEndian);
    // Both counts are at most 65535, so the 64-bit products cannot overflow. After this, Loader
    // reads both tables without checks.
    if (!fits(phoff, phnum * programHeaderSize, size) || !fits(shoff, shnum * sectionHeaderSize, size))
        return UnitLoadResult::tooShort;

    // Passes only little-endian files with OS ABI 0 and machine ARM. e_machine is read
    // little-endian because file[5] == 1 has already been checked when this read runs.
    if (file[5] != 1 || file[7] != 0 || read16(file + 18) != emArm)
        return UnitLoadResult::invalidIdentity;
    return UnitLoadResult::ok;
}

} // namespace

namespace
{
// Read by image destructors. Enabling it affects only images released afterwards.
std::atomic<bool> imageReuse{false};

// One page before and one after the image stay PROT_NONE, so an access just outside the image
// faults instead of touching other memory.
constexpr size_t mappingSize = unitImageSize + 2 * UnitLoadImage::pageSize;

// The mapping of the last image released on this thread, kept cleared for
// the next load while images are reused.
struct SpareMapping
{
    // The start of the whole reservation, guard page included, or null when no mapping is kept.
    uint8_t* mapping = nullptr;
    ~SpareMapping()
    {
        if (mapping != nullptr)
            ::munmap(mapping, mappingSize);
    }
};
// One per thread. Its destructor unmaps a mapping still kept when the thread ends.
thread_local SpareMapping spare;
} // namespace

// With reuse on and no mapping kept yet, the mapping is restored to all zeros and kept for this
// thread. Otherwise it is unmapped.
UnitLoadImage::~UnitLoadImage()
{
    if (mapping == nullptr)
        return;
    // Only one mapping is kept per thread, so a second image released while one is already kept is
    // unmapped.
    if (imageReuse.load(std::memory_order_relaxed) && spare.mapping == nullptr)
    {
        // Only the pages handed out can hold anything but 0.
        for (uint32_t page = 0; page < pageCount; ++page)
            if (handedOut.test(page))
                std::memset(mapping + pageSize + uint64_t(page) * pageSize, 0, pageSize);
        // The kept mapping now holds only zeros, as a fresh anonymous mapping does, which clear()
        // and the loader rely on.
        spare.mapping = mapping;
        return;
    }
    ::munmap(mapping, mappingSize);
}

// Calling again on an image that has a mapping does nothing. A kept mapping is taken whether or
// not reuse is still enabled.
bool UnitLoadImage::allocate()
{
    if (mapping != nullptr)
        return true;
    // std::exchange empties the slot, so a kept mapping can belong to only one image at a time.
    if (spare.mapping != nullptr)
    {
        mapping = std::exchange(spare.mapping, nullptr);
        return true;
    }
    // Address space is reserved without access and without swap reservation. Pages are only backed
    // once first written.
    void* reserved =
        ::mmap(nullptr, mappingSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED)
        return false;
    auto* start = static_cast<uint8_t*>(reserved);
    // Only the middle unitImageSize bytes become readable and writable, leaving the guard pages
    // around them.
    if (::mprotect(start + pageSize, unitImageSize, PROT_READ | PROT_WRITE) != 0)
    {
        ::munmap(reserved, mappingSize);
        return false;
    }
    mapping = start;
    return true;
}

// Returns null for an unallocated image or a range outside it. Every page the range touches is
// marked handed out, so the destructor knows to zero it.
uint8_t* UnitLoadImage::bytes(uint64_t offset, uint64_t length) const
{
    if (mapping == nullptr || !fits(offset, length, unitImageSize))
        return nullptr;
    // For example, with 4096-byte pages, offset 4000 and length 200 mark pages 0 and 1. A zero
    // length marks the page holding offset unless offset falls on a page boundary.
    for (uint64_t page = offset / pageSize; page * pageSize < offset + length; ++page)
        handedOut.set(page);
    return mapping + pageSize + offset;
}

// No bounds or mapping check is made here. Callers pass a range already accepted by bytes().
void UnitLoadImage::clear(uint64_t offset, uint64_t length)
{
    const uint64_t end = offset + length;
    for (uint64_t page = offset / pageSize; page * pageSize < end; ++page)
    {
        // A page never handed out still holds zero, so it is skipped without being touched and
        // stays unbacked.
        if (!handedOut.test(page))
            continue;
        const uint64_t from = std::max(offset, page * pageSize);
        const uint64_t to = std::min(end, (page + 1) * pageSize);
        std::memset(mapping + pageSize + from, 0, to - from);
    }
}

// Reads from the file bytes, not the image, so the header comes back as stored in the file, before
// any relocation.
const uint8_t* UnitLoadContext::unitHeaderBytes(size_t length) const
{
    if (file == nullptr || !fits(unitHeaderFileOffset, length, fileSize))
        return nullptr;
    return file + unitHeaderFileOffset;
}

// Addresses below base are refused before the subtraction, which would otherwise wrap around to a
// huge offset.
const uint8_t* UnitLoadContext::imageBytes(uint32_t address, size_t length) const
{
    if (address < base)
        return nullptr;
    return image.bytes(address - base, length);
}

// Reads from the image. The symbol entries are not rebased in memory, so value is still the file's
// base-relative value.
std::optional<UnitElfSymbol> UnitLoadContext::getSymbol(uint32_t index) const
{
    if (!hasSymbolTable || index >= symbolCount)
        return std::nullopt;

    // The sum is formed in 64 bits and refused above 32 bits, since imageBytes takes a 32-bit
    // address.
    const uint64_t address = uint64_t(symbolTableAddress) + uint64_t(index) * symbolEntrySize;
    if (address > 0xFFFFFFFFull)
        return std::nullopt;
    const uint8_t* bytes = imageBytes(uint32_t(address), symbolEntrySize);
    if (bytes == nullptr)
        return std::nullopt;

    UnitElfSymbol symbol;
    symbol.name = read32(bytes);
    symbol.value = read32(bytes + 4);
    symbol.size = read32(bytes + 8);
    symbol.info = bytes[12];
    symbol.other = bytes[13];
    symbol.sectionIndex = read16(bytes + 14);
    return symbol;
}

// The view points into the image, so it stays valid only while the context and its image live.
std::optional<std::string_view> UnitLoadContext::getSymbolName(const UnitElfSymbol& symbol) const
{
    if (!hasStringTable || symbol.name >= stringTableSize)
        return std::nullopt;

    const uint8_t* table = imageBytes(stringTableAddress, stringTableSize);
    if (table == nullptr)
        return std::nullopt;

    const auto* start = reinterpret_cast<const char*>(table + symbol.name);
    const size_t available = stringTableSize - symbol.name;
    // A name with no terminator before the end of the table runs to that end instead of beyond it.
    const void* terminator = std::memchr(start, 0, available);
    const size_t length =
        terminator != nullptr ? size_t(static_cast<const char*>(terminator) - start) : available;
    return std::string_view(start, length);
}

// Returns a UnitLoadResult code. Header and allocation failures return before contextOut is
// touched. After that, the context is handed out whatever the result, so errorDetail and the
// partly loaded image stay readable.
int loadUnitElfImage(const uint8_t* fileBytes, uint64_t fileSize, const FirmwareSymbol* resolveTable,
                     const FirmwareSymbol* lazyTable, std::unique_ptr<UnitLoadContext>* contextOut,
                     int& lazyStatus)
{
    if (int result = checkFileHeader(fileBytes, fileSize); result != UnitLoadResult::ok)
        return result;

    // Nothrow new, so a failed allocation becomes a result code instead of an exception.
    std::unique_ptr<UnitLoadContext> context(new (std::nothrow) UnitLoadContext());
    if (context == nullptr)
        return UnitLoadResult::outOfMemory;
    if (!context->image.allocate())
        return UnitLoadResult::outOfMemory;

    context->file = fileBytes;
    context->fileSize = fileSize;
    context->resolveTable = resolveTable;
    context->lazyTable = lazyTable;
    context->base = unitLoadBase;
    // Writes a zero word at the base's place in the image. This also marks that page handed out,
    // so it is zeroed again on release.
    write32(context->image.bytes(unitLoadBase & imageMask, 4), 0);

    // e_entry at offset 24 and e_flags at offset 36 of the file header. entryAddress and entryKind
    // are set only when the entry is non-zero or bit 1 of the flags is set.
    const uint32_t entry = read32(fileBytes + 24);
    const uint32_t flags = read32(fileBytes + 36);
    if (entry != 0 || (flags & 0x2) != 0)
    {
        context->entryAddress = context->base + entry;
        context->entryKind = 2;
    }

    // The initial value only matters if run() throws, and the handler below assigns the same
    // value.
    int result = UnitLoadResult::outOfMemory;
    try
    {
        result = Loader(*context, lazyStatus).run();
    }
    catch (const std::bad_alloc&)
    {
        result = UnitLoadResult::outOfMemory;
    }

    // With a null contextOut the context is destroyed here, and its image is released or kept for
    // reuse by the destructor.
    if (contextOut != nullptr)
        *contextOut = std::move(context);
    return result;
}

// Finds the first global symbol whose name equals name exactly. Local and weak bindings are
// skipped, and a name holding a NUL byte never matches.
std::optional<UnitElfSymbol> findGlobalUnitSymbol(const UnitLoadContext* context, std::string_view name)
{
    // A symbol's name ends at its terminator, so no name holds one.
    if (context == nullptr || context->file == nullptr || !context->hasSymbolTable ||
        !context->hasStringTable || name.find('\0') != std::string_view::npos)
        return std::nullopt;

    // The loader made sure both tables lie inside the load: they are read as
    // a whole, and walking them costs only what their size says.
    const uint8_t* table =
        context->imageBytes(context->symbolTableAddress, uint64_t(context->symbolCount) * symbolEntrySize);
    const auto* strings = reinterpret_cast<const char*>(
        context->imageBytes(context->stringTableAddress, context->stringTableSize));
    if (table == nullptr || strings == nullptr)
        return std::nullopt;

    for (uint32_t i = 0; i < context->symbolCount; ++i)
    {
        const uint8_t* entry = table + uint64_t(i) * symbolEntrySize;
        // Binding is the high nibble of the info byte. Only the global binding passes.
        if ((entry[12] >> 4) != stbGlobal)
            continue;
        const uint32_t nameOffset = read32(entry);
        if (nameOffset >= context->stringTableSize)
            continue;
        // Equal when the name's bytes match and the symbol's name ends there
        // (at its terminator or at the end of the table).
        const size_t available = context->stringTableSize - nameOffset;
        const char* text = strings + nameOffset;
        // For example, name "foo" against table text "foobar" matches three bytes, but text[3] is
        // 'b', so it is skipped. Against "foo\0" it matches.
        if (name.size() > available || std::memcmp(text, name.data(), name.size()) != 0 ||
            (name.size() < available && text[name.size()] != 0))
            continue;
        // Re-reads the matched entry through getSymbol, which applies its own bounds checks.
        return context->getSymbol(i);
    }
    return std::nullopt;
}

// Returns 0 for symbols that are neither object nor function, so 0 also means no exported address.
// For example, with base 0x10000, a function at 0x400 gives 0x10401.
uint32_t exportedAddress(const UnitLoadContext& context, const UnitElfSymbol& symbol)
{
    if (symbol.type() != sttObject && symbol.type() != sttFunc)
        return 0;
    return (context.base + symbol.value) | (symbol.type() == sttFunc ? 1u : 0u);
}

// Returns 0 both when no global symbol matches and when the match has an unexported type.
uint32_t findUnitSymbol(const UnitLoadContext* context, std::string_view name)
{
    const auto symbol = findGlobalUnitSymbol(context, name);
    return symbol ? exportedAddress(*context, *symbol) : 0;
}

// The table ends at an entry with a null name. A null table, a missing name, and an entry whose
// address is 0 all return 0 alike.
uint32_t findFirmwareSymbol(const FirmwareSymbol* table, std::string_view name)
{
    if (table == nullptr)
        return 0;
    for (const FirmwareSymbol* entry = table; entry->name != nullptr; ++entry)
        if (name == entry->name)
            return entry->address;
    return 0;
}

// Takes effect at the next image release. A mapping already kept stays kept until another load
// takes it or its thread ends.
void setUnitLoadImageReuse(bool enabled)
{
    imageReuse.store(enabled, std::memory_order_relaxed);
}

// Switches traceLine and errorLine for every thread at once. A line already being printed
// finishes.
void setUnitLoaderConsoleOutput(bool enabled)
{
    consoleOutput.store(enabled, std::memory_order_relaxed);
}

} // namespace tessary_editor
