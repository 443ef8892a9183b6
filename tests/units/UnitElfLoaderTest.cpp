/*
 * Checks loadUnitElfImage and findUnitSymbol in two ways. For real fixture units,
 * expectLoadMatchesReadelf rebuilds the image the device should hold from only the file and its
 * llvm-readelf report, then compares it with the loaded image byte by byte. The other tests start
 * from a TestUnitBuilder unit or a patched fixture and break one rule. They check the result code,
 * the context's errorDetail, the lazy status and the exact text printed on standard error or
 * standard output. The loaded image is read through UnitLoadContext::imageBytes at base plus a
 * unit address. The tests that change the loader's global switches for image reuse and console
 * output set them back.
 */
#include "units/UnitElfLoader.h"
#include "units/ReadelfReport.h"
#include "units/TestUnitBuilder.h"
#include "units/UnitTestFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tessary_editor::test
{
namespace
{

// Every unit address is read back at base plus its vaddr. Literal addresses below, such as
// 0x20000101 for a function at 0x100, assume the load address 0x20000000 that the trace prints.
constexpr uint32_t base = unitLoadBase;

// Reads a little-endian word from a byte vector. at() turns an out-of-range read into an
// exception, and so into a test failure.
uint32_t word(const std::vector<uint8_t>& bytes, uint32_t at)
{
    return uint32_t(bytes.at(at)) | (uint32_t(bytes.at(at + 1)) << 8) | (uint32_t(bytes.at(at + 2)) << 16) |
           (uint32_t(bytes.at(at + 3)) << 24);
}

void putWord(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + uint32_t(i)) = uint8_t(value >> (8 * i));
}

// Reads through the loaded context rather than the file. A null from imageBytes means the four
// bytes are not all inside the image, and the thrown exception fails the test.
uint32_t imageWord(const UnitLoadContext& context, uint32_t address)
{
    const uint8_t* p = context.imageBytes(address, 4);
    if (p == nullptr)
        throw std::out_of_range("word outside the image");
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// One load's outcome. context is whatever the loader handed back, and it may be null after an
// identity failure.
struct Load
{
    int result = 0;
    int lazyStatus = 0;
    std::unique_ptr<UnitLoadContext> context;
    // Empty both when there is no context and when the loader stored no detail.
    std::string detail() const
    {
        return context && context->errorDetail ? *context->errorDetail : std::string();
    }
};

Load load(const std::vector<uint8_t>& bytes, int lazyStatus = 0)
{
    Load l;
    // Set before the call because the loader may leave it untouched; the load passed 7 checks that
    // it stays 7.
    l.lazyStatus = lazyStatus;
    l.result = loadUnitElfImage(bytes.data(), bytes.size(), testFirmware().data(), testFirmware().data(),
                                &l.context, l.lazyStatus);
    return l;
}

// The line each failure prints on standard error, by its detail: the texts as
// given, six of them without a line end.
std::string errorLineFor(const std::string& detail)
{
    // Keyed by the detail stored in the context. The printed line may differ from that detail in
    // case and wording, for example "RELENT is not equal to" against "RELENT does not match".
    static const std::map<std::string, std::string> lines = {
        {"Invalid alignment for program segment.", "Error: Invalid alignment for program segment.\n"},
        {"Segment memory footprint smaller than file data footprint.",
         "Error: Segment memory footprint smaller than file data footprint.\n"},
        {"Segment file data lies beyond the end of the file.",
         "Error: Segment file data lies beyond the end of the file.\n"},
        {"Loaded image larger than target load memory.",
         "Error: Loaded image larger than target load memory."},
        {"Missing required .unit_header PT_LOAD segment.",
         "Error: Missing required .unit_header PT_LOAD segment."},
        {".unit_header PT_LOAD segment out of range.", "Error: .unit_header PT_LOAD segment out of range."},
        {"Unsupported static ELF object type.", "Error: Unsupported static ELF object type: (3)."},
        {"Unsupported dynamic ELF object type.", "Error: unsupported dynamic ELF object type: (2)."},
        {"DYNAMIC segment out of range.", "Error: DYNAMIC segment out of range.\n"},
        {"Dynamic segment must contain PLTRELSZ if JMPREL is present.",
         "Error: dynamic segment must contain PLTRELSZ if JMPREL is present.\n"},
        {"PLTREL should be either DT_REL or DT_RELA.", "Error: PLTREL should be either DT_REL or DT_RELA.\n"},
        {"RELSZ and RELENT should be defined.", "Error: RELSZ and RELENT should be defined.\n"},
        {"RELASZ and RELAENT should be defined.", "Error: RELASZ and RELAENT should be defined.\n"},
        {"Missing SYMTAB entry in dynamic segment.", "Error: missing SYMTAB entry in dynamic segment.\n"},
        {"Missing SYMENT entry in dynamic segment.", "Error: missing SYMENT entry in dynamic segment.\n"},
        {"Dynamic segment must contain INIT_ARRAYSZ if INIT_ARRAY is present.",
         "Error: dynamic segment must contain INIT_ARRAYSZ if INIT_ARRAY is present.\n"},
        {"Dynamic segment must contain PREINIT_ARRAYSZ if PREINIT_ARRAY is present.",
         "Error: dynamic segment must contain PREINIT_ARRAYSZ if PREINIT_ARRAY is present."},
        {".dynsym reference is out of range.", "Error: .dynsym reference is out of range.\n"},
        {"SYMENT does not match sizeof(Elf32_Sym).", "Error: SYMENT does not match sizeof(Elf32_Sym).\n"},
        {"Dynamic symbol table is empty?", "Error: dynamic symbol table empty?.\n"},
        {"Missing STRTAB entry in dynamic segment.", "Error: missing STRTAB entry in dynamic segment.\n"},
        {"Missing STRSZ entry in dynamic segment.", "Error: missing STRSZ entry in dynamic segment.\n"},
        {"STRTAB reference is out of range.", "Error: STRTAB reference is out of range.\n"},
        {"REL reference is out of range.", "Error: REL reference is out of range.\n"},
        {"RELENT does not match sizeof(Elf32_Rel).", "Error: RELENT is not equal to sizeof(Elf32_Rel)?\n"},
        {"RELA reference is out of range.", "Error: RELA reference is out of range.\n"},
        {"RELAENT does not match sizeof(Elf32_Rela).",
         "Error: RELAENT is not equal to sizeof(Elf32_Rela)?\n"},
        {"RELA type relocations currently unsupported.", "Error: RELA support not implemented yet...\n"},
        {"GOT reference is out of range.", "Error: GOT reference is out of range.\n"},
        {"JMPREL reference is out of range.", "Error: JMPREL reference is out of range.\n"},
        {"PREINIT_ARRAY reference is out of range.", "Error: PREINIT_ARRAY reference is out of range.\n"},
        {"INIT reference is out of range.", "Error: INIT reference is out of range.\n"},
        {"INIT_ARRAY reference is out of range.", "Error: INIT_ARRAY reference is out of range.\n"},
    };
    const auto found = lines.find(detail);
    // An unknown detail yields text that no load prints, so the caller's comparison fails and
    // shows the detail.
    return found != lines.end() ? found->second : "no line known for: " + detail;
}

// Loads and keeps what the load printed on standard error.
Load loadCapturingErrors(const std::vector<uint8_t>& bytes, std::string& errors)
{
    // Capture starts before the single load and ends after it, so only that load's output is kept.
    testing::internal::CaptureStderr();
    auto l = load(bytes);
    errors = testing::internal::GetCapturedStderr();
    return l;
}

bool isPointerTag(const std::string& name)
{
    // Tags whose value is an address inside the unit. The loader is expected to add base to these
    // and to leave sizes, counts and flags unchanged.
    static const std::set<std::string> pointerTags = {
        "PLTGOT", "HASH",  "STRTAB", "SYMTAB",     "RELA",       "INIT",         "FINI",
        "REL",    "DEBUG", "JMPREL", "INIT_ARRAY", "FINI_ARRAY", "PREINIT_ARRAY"};
    return pointerTags.count(name) > 0;
}

// Builds, from llvm-readelf's report and the file alone, the image the device
// would hold after loading the unit, and compares it with the loader's.
void expectLoadMatchesReadelf(const juce::String& fixture)
{
    SCOPED_TRACE(fixture.toStdString());
    // The report must parse, which needs program headers, a dynamic section and symbols; otherwise
    // the ASSERT below stops the test.
    const auto file = readBytes(unitFixture(fixture));
    const auto report = ReadelfReport::parse(unitFixtureReport(fixture).loadFileAsString().toStdString());
    ASSERT_TRUE(report.has_value());

    const auto l = load(file);
    ASSERT_EQ(l.result, UnitLoadResult::ok) << l.detail();
    // Lazy status 0 means no lazily bound call in these fixtures failed to resolve.
    EXPECT_EQ(l.lazyStatus, 0);
    const auto& context = *l.context;

    const auto loads = report->loadSegments();
    // readelf lists the LOADs in address order, and the second one is the unit header. The load
    // ends where the last LOAD's memory ends, zero fill included.
    ASSERT_EQ(loads.size(), 3u);
    const uint64_t loadSize = uint64_t(loads.back().vaddr) + loads.back().memsz;
    EXPECT_EQ(context.loadSize, loadSize);

    // The unit header is the second loadable segment, read from the file.
    EXPECT_EQ(context.unitHeaderFileOffset, loads[1].offset);
    EXPECT_EQ(context.unitHeaderAddress, base + loads[1].vaddr);
    // The header is served from the caller's file bytes, not from the image copy, which is why the
    // pointer is compared with file.data().
    const uint8_t* header = context.unitHeaderBytes(408);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header, file.data() + loads[1].offset);
    // As in the builder, the header's first word holds its size of 408.
    EXPECT_EQ(word(file, loads[1].offset), 408u);

    // Zero-filled, so bytes between filesz and memsz stay zero. The extra 64 bytes past loadSize
    // check that the loader wrote nothing beyond the load.
    std::vector<uint8_t> expected(size_t(loadSize) + 64, 0);
    // File bytes land at vaddr without base; base is added only when the image is read.
    for (const auto& segment : loads)
        std::copy_n(file.begin() + segment.offset, segment.filesz, expected.begin() + segment.vaddr);

    // Pointer tags of the dynamic section are relocated in place.
    const auto dynamicSegment = std::find_if(report->segments.begin(), report->segments.end(),
                                             [](const auto& s) { return s.type == "DYNAMIC"; });
    ASSERT_NE(dynamicSegment, report->segments.end());
    for (size_t i = 0; i < report->dynamic.size(); ++i)
        if (isPointerTag(report->dynamic[i].name))
        {
            // Each Elf32_Dyn entry is 8 bytes and its value is the second word, so entry i's value
            // sits at vaddr + 8i + 4. This needs report->dynamic in file order. For example,
            // SYMTAB 0x200 becomes 0x20000200.
            const uint32_t at = dynamicSegment->vaddr + uint32_t(i) * 8 + 4;
            putWord(expected, at, word(expected, at) + base);
        }

    // GOT header: word 0 relocated, the base spread over bytes 4, 5, 10 and 11.
    if (const auto got = report->dynamicValue("PLTGOT"))
    {
        // Word 0 gets base added, like a pointer tag. The four assignments below store base's
        // bytes in little-endian order, so with base 0x20000000, bytes 4, 5 and 10 are 0 and byte
        // 11 is 0x20.
        putWord(expected, *got, word(expected, *got) + base);
        expected[*got + 4] = uint8_t(base);
        expected[*got + 5] = uint8_t(base >> 8);
        expected[*got + 10] = uint8_t(base >> 16);
        expected[*got + 11] = uint8_t(base >> 24);
        // gotAddress is reported as an image address: base plus PLTGOT.
        EXPECT_EQ(context.gotAddress, base + *got);
    }

    // Relocations are applied to expected in report order. The addend a is therefore read after
    // the pointer and GOT fixups above, and after any earlier relocation of the same word.
    for (const auto& r : report->relocations)
    {
        const uint32_t a = word(expected, r.offset);
        const auto* symbol = r.symbolName.empty() ? nullptr : report->findSymbol(r.symbolName);
        // The Thumb bit is set only for symbols that readelf types as FUNC; objects and untyped
        // symbols get none.
        const uint32_t t = symbol != nullptr && symbol->type == "FUNC" ? 1 : 0;
        uint32_t value = 0;
        // RELATIVE is base + A, and ABS32 is base + S + A with T. GLOB_DAT ignores A for a defined
        // symbol and uses the firmware address plus A for an imported one. A JUMP_SLOT to an
        // imported function keeps pointing at the unit's own stub, base + A with the Thumb bit.
        // For example, RELATIVE with A = 0x40 gives 0x20000040.
        if (r.type == "R_ARM_RELATIVE")
            value = base + a;
        else if (r.type == "R_ARM_ABS32")
            value = (base + r.symbolValue + a) | t;
        else if (r.type == "R_ARM_GLOB_DAT")
            value =
                r.symbolValue != 0 ? (base + r.symbolValue) | t : (testFirmware().find(r.symbolName) + a) | t;
        else if (r.type == "R_ARM_JUMP_SLOT")
            value = r.symbolValue != 0 ? (base + r.symbolValue) | t : (base + a) | 1;
        else
            FAIL() << "unexpected relocation type " << r.type;

        ASSERT_NE(value, 0u);
        // An imported data symbol must be known to the test firmware; otherwise the expected value
        // would be built from a failed lookup.
        if (r.type == "R_ARM_GLOB_DAT" && r.symbolValue == 0)
        {
            ASSERT_NE(testFirmware().find(r.symbolName), 0u) << r.symbolName;
        }
        // Written back so that later relocations and the final byte comparison see the relocated
        // word.
        putWord(expected, r.offset, value);
        // Each relocated word is also checked on its own, so a failure names the relocation type
        // and offset.
        EXPECT_EQ(imageWord(context, base + r.offset), value) << r.type << " at 0x" << std::hex << r.offset;
    }

    // The whole expected image, including the 64-byte tail, must match. ASSERT stops at the first
    // differing byte instead of printing one message per byte.
    const uint8_t* image = context.imageBytes(base, expected.size());
    ASSERT_NE(image, nullptr);
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(image[i], expected[i]) << "image byte 0x" << std::hex << i;

    // Every exported object and function is found at its load address,
    // functions with the Thumb bit; nothing else is found.
    for (const auto& symbol : report->symbols)
    {
        // Skips the null symbol and any others that readelf printed without a name.
        if (symbol.name.empty())
            continue;
        // Only GLOBAL functions and objects are exported; weak, local and untyped symbols must
        // give 0. For example, a FUNC at 0x100 gives 0x20000101.
        const bool exported =
            symbol.binding == "GLOBAL" && (symbol.type == "FUNC" || symbol.type == "OBJECT");
        const uint32_t expectedAddress =
            exported ? (base + symbol.value) | (symbol.type == "FUNC" ? 1u : 0u) : 0u;
        EXPECT_EQ(findUnitSymbol(&context, symbol.name), expectedAddress) << symbol.name;
    }
    EXPECT_EQ(findUnitSymbol(&context, "no_such_symbol"), 0u);
}

} // namespace

// Parameterised by fixture name; each name selects a unit file and its readelf report.
class UnitElfLoaderFixtures : public ::testing::TestWithParam<const char*>
{
};

TEST_P(UnitElfLoaderFixtures, LoadMatchesWhatReadelfReports)
{
    expectLoadMatchesReadelf(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RealUnits, UnitElfLoaderFixtures,
                         ::testing::Values("relative", "abs32", "glob_dat", "jump_slot", "all_types"));

TEST(UnitElfLoader, EachFixtureCarriesTheRelocationTypeItIsNamedFor)
{
    struct Case
    {
        const char* fixture;
        std::set<std::string> types;
    };
    const Case cases[] = {
        {"relative", {"R_ARM_RELATIVE"}},
        {"abs32", {"R_ARM_ABS32"}},
        {"glob_dat", {"R_ARM_GLOB_DAT"}},
        {"jump_slot", {"R_ARM_JUMP_SLOT"}},
        {"all_types", {"R_ARM_RELATIVE", "R_ARM_ABS32", "R_ARM_GLOB_DAT", "R_ARM_JUMP_SLOT"}},
    };
    for (const auto& c : cases)
    {
        const auto report =
            ReadelfReport::parse(unitFixtureReport(c.fixture).loadFileAsString().toStdString());
        ASSERT_TRUE(report.has_value()) << c.fixture;
        std::set<std::string> types;
        // Slot 0 records a relocation against a defined symbol. Slot 1 records one against an
        // imported symbol, which readelf prints with value 0.
        bool definedAndUndefined[2] = {};
        for (const auto& r : report->relocations)
        {
            types.insert(r.type);
            if (!r.symbolName.empty())
                definedAndUndefined[r.symbolValue == 0 ? 1 : 0] = true;
        }
        EXPECT_EQ(types, c.types) << c.fixture;
        // The relative fixture carries only R_ARM_RELATIVE, which takes no symbol, so it is not
        // asked for both kinds.
        if (std::string(c.fixture) != "relative")
        {
            EXPECT_TRUE(definedAndUndefined[0] && definedAndUndefined[1])
                << c.fixture << " should relocate against defined and imported symbols";
        }
    }
}

TEST(UnitElfLoader, EntryPointsOfACompleteUnitAreFound)
{
    const auto l = load(readBytes(unitFixture("all_types")));
    ASSERT_EQ(l.result, 0);
    // Each entry point must carry the Thumb bit and lie strictly inside the load, above base
    // itself.
    for (const char* name : {"unit_init", "unit_reset", "unit_resume", "unit_suspend", "unit_render",
                             "unit_get_param_value", "unit_get_param_str_value", "unit_set_param_value",
                             "unit_note_on", "unit_note_off", "unit_all_note_off"})
    {
        const uint32_t address = findUnitSymbol(l.context.get(), name);
        EXPECT_EQ(address & 1u, 1u) << name;
        EXPECT_GT(address, base) << name;
        EXPECT_LT(address, base + l.context->loadSize) << name;
    }
    // unit_header is data, so its address has no Thumb bit. A null context finds nothing.
    EXPECT_EQ(findUnitSymbol(l.context.get(), "unit_header") & 1u, 0u);
    EXPECT_EQ(findUnitSymbol(nullptr, "unit_init"), 0u);
}

TEST(UnitElfLoader, UnresolvableDataSymbolFailsTheLoad)
{
    const auto l = load(readBytes(unitFixture("unresolved_data")));
    // A data import that the firmware does not provide fails the whole load and names the symbol.
    // The lazy status is only for calls, so it stays 0.
    EXPECT_EQ(l.result, UnitLoadResult::unresolvedSymbol);
    EXPECT_EQ(l.detail(), "missing_table");
    EXPECT_EQ(l.lazyStatus, 0);
}

TEST(UnitElfLoader, UnresolvableLazyCallLoadsWithLazyStatus)
{
    const auto file = readBytes(unitFixture("unresolved_call"));
    const auto report =
        ReadelfReport::parse(unitFixtureReport("unresolved_call").loadFileAsString().toStdString());
    ASSERT_TRUE(report.has_value());

    // The loader's per-slot trace goes to standard output, while its errors go to standard error.
    testing::internal::CaptureStdout();
    auto l = load(file);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(l.result, UnitLoadResult::ok);
    EXPECT_EQ(l.lazyStatus, UnitLoadResult::unresolvedSymbol);
    EXPECT_EQ(l.detail(), "missing_function");
    EXPECT_NE(trace.find("missing_function (lazy bind PLT stub) -> unresolvable!!"), std::string::npos);
    EXPECT_NE(trace.find("osc_white (lazy bind PLT stub) -> resolvable"), std::string::npos);

    // The unresolvable slot keeps its value; the resolvable one points at the
    // unit's own binding stub with the Thumb bit.
    std::vector<uint8_t> expected(file);
    const auto loads = report->loadSegments();
    // Maps a unit address to the word the file holds there, through the LOAD whose file bytes
    // contain all four bytes. The slot's original value is the addend, so it must come from the
    // file, not the image.
    auto fileWordAt = [&](uint32_t vaddr)
    {
        for (const auto& s : loads)
            if (vaddr >= s.vaddr && vaddr + 4 <= s.vaddr + s.filesz)
                return word(file, s.offset + (vaddr - s.vaddr));
        // Throws for an address that lies only in a segment's zero fill or outside every LOAD.
        throw std::out_of_range("address outside the file");
    };
    for (const auto& r : report->relocations)
    {
        const uint32_t a = fileWordAt(r.offset);
        if (r.symbolName == "missing_function")
        {
            // The unresolvable slot is left as the file had it, with no base added.
            EXPECT_EQ(imageWord(*l.context, base + r.offset), a);
        }
        else if (r.symbolName == "osc_white")
        {
            EXPECT_EQ(imageWord(*l.context, base + r.offset), (base + a) | 1u);
        }
    }

    // A lazy status the caller already set is left alone.
    EXPECT_EQ(load(file, 7).lazyStatus, 7);
}

TEST(UnitElfLoader, ForeignObjectsAreRefused)
{
    struct Case
    {
        const char* fixture;
        int result;
    };
    // Big-endian ARM is told apart from malformed; a 64-bit class is malformed.
    for (const auto& c :
         {Case{"big_endian", UnitLoadResult::invalidIdentity}, Case{"elf64", UnitLoadResult::malformed},
          Case{"x86", UnitLoadResult::invalidIdentity}})
    {
        const auto l = load(readBytes(unitFixture(c.fixture)));
        EXPECT_EQ(l.result, c.result) << c.fixture;
        // Identity failures hand back no context at all.
        EXPECT_EQ(l.context, nullptr) << c.fixture;
    }
}

TEST(UnitElfLoader, UnitWithoutHeaderSegmentIsRefused)
{
    testing::internal::CaptureStderr();
    const auto l = load(readBytes(unitFixture("single_segment")));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(l.result, UnitLoadResult::malformed);
    // Unlike identity failures, a malformed unit still returns a context that carries the detail,
    // and lookups in it find nothing.
    EXPECT_EQ(l.detail(), "Missing required .unit_header PT_LOAD segment.");
    EXPECT_NE(errors.find("Error: Missing required .unit_header PT_LOAD segment."), std::string::npos);
    ASSERT_NE(l.context, nullptr);
    EXPECT_EQ(findUnitSymbol(l.context.get(), "unit_init"), 0u);
}

TEST(UnitElfLoader, EveryTruncationOfARealUnitFailsCleanly)
{
    const auto file = readBytes(unitFixture("all_types"));
    // Tries every proper prefix, from 0 bytes up to one byte short of the whole file.
    for (size_t size = 0; size < file.size(); ++size)
    {
        // A copy of exactly `size` bytes, so that a sanitizer sees any read past it.
        const std::vector<uint8_t> prefix(file.begin(), file.begin() + long(size));
        int lazy = 0;
        std::unique_ptr<UnitLoadContext> context;
        // An empty input is passed as a null pointer and must be reported as an identity failure;
        // any other prefix must be reported as too short.
        const int result = loadUnitElfImage(size == 0 ? nullptr : prefix.data(), size, testFirmware().data(),
                                            testFirmware().data(), &context, lazy);
        const int expected = size == 0 ? UnitLoadResult::invalidIdentity : UnitLoadResult::tooShort;
        ASSERT_EQ(result, expected) << "size " << size;
    }
}

TEST(UnitElfLoader, FileHeaderChecks)
{
    const auto real = readBytes(unitFixture("relative"));
    struct Case
    {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> patch;
        int result;
    };
    // Each patch changes one header field of a real fixture at its ELF32 offset. Byte 1 is in the
    // magic, 4 is EI_CLASS, 5 EI_DATA, 7 EI_OSABI, 16 e_type, 18 e_machine, 20 e_version, 24
    // e_entry, 28 e_phoff, 32 e_shoff, 42 e_phentsize, 46 e_shentsize and 48 e_shnum. A wrong OS
    // ABI, byte order or machine gives invalidIdentity, and layout errors give malformed. Tables
    // or an entry beyond the file give tooShort, including offsets that pass 32 bits once a
    // table's size is added.
    const Case cases[] = {
        {"wrong magic", [](auto& f) { f[1] = 'e'; }, UnitLoadResult::malformed},
        {"64-bit class", [](auto& f) { f[4] = 2; }, UnitLoadResult::malformed},
        {"version 0", [](auto& f) { putWord(f, 20, 0); }, UnitLoadResult::malformed},
        {"program header size", [](auto& f) { f[42] = 56; }, UnitLoadResult::malformed},
        {"section header size", [](auto& f) { f[46] = 64; }, UnitLoadResult::malformed},
        {"entry beyond the file", [](auto& f) { putWord(f, 24, uint32_t(f.size()) + 1); },
         UnitLoadResult::tooShort},
        {"program headers beyond the file", [](auto& f) { putWord(f, 28, uint32_t(f.size()) - 16); },
         UnitLoadResult::tooShort},
        {"program header offset wrapping 32 bits", [](auto& f) { putWord(f, 28, 0xFFFFFFF0u); },
         UnitLoadResult::tooShort},
        {"section header count beyond the file", [](auto& f) { f[48] = 0xFF; }, UnitLoadResult::tooShort},
        {"section header offset wrapping 32 bits", [](auto& f) { putWord(f, 32, 0xFFFFFFC0u); },
         UnitLoadResult::tooShort},
        {"OS ABI", [](auto& f) { f[7] = 3; }, UnitLoadResult::invalidIdentity},
        {"machine", [](auto& f) { f[18] = 3; }, UnitLoadResult::invalidIdentity},
        {"byte order byte", [](auto& f) { f[5] = 0; }, UnitLoadResult::invalidIdentity},
        {"object type", [](auto& f) { f[16] = 1; }, UnitLoadResult::malformed},
    };
    for (const auto& c : cases)
    {
        // Each case patches a fresh copy, so the cases stay independent.
        auto file = real;
        c.patch(file);
        EXPECT_EQ(load(file).result, c.result) << c.what;
    }

    // 51 bytes is one short of the 52-byte file header.
    EXPECT_EQ(load(std::vector<uint8_t>(real.begin(), real.begin() + 51)).result, UnitLoadResult::tooShort);
    int lazy = 0;
    // A null image is an identity failure even with a nonzero size; the firmware and context
    // pointers may be null as well.
    EXPECT_EQ(loadUnitElfImage(nullptr, 100, nullptr, nullptr, nullptr, lazy),
              UnitLoadResult::invalidIdentity);
}

TEST(UnitElfLoader, LoadWithoutContextOutReleasesEverything)
{
    const auto file = readBytes(unitFixture("all_types"));
    int lazy = 0;
    // A null context out-pointer is allowed: the load still returns 0, and the loader has to
    // release the context itself.
    EXPECT_EQ(loadUnitElfImage(file.data(), file.size(), testFirmware().data(), testFirmware().data(),
                               nullptr, lazy),
              0);
}

// ---- Hand-built units for the cases a linker does not make ----

namespace
{

// Relocation type numbers from the ELF for the ARM architecture.
constexpr uint32_t R_ARM_ABS32 = 2, R_ARM_GLOB_DAT = 21, R_ARM_JUMP_SLOT = 22, R_ARM_RELATIVE = 23;
using B = TestUnitBuilder;

} // namespace

TEST(UnitElfLoader, BuiltUnitLoads)
{
    B unit;
    const auto white = unit.addSymbol("osc_white", 0, B::sttNoType);
    // Symbol index 0, because RELATIVE takes no symbol.
    unit.addRel(B::dataAddress, R_ARM_RELATIVE, 0);
    // osc_white is undefined (value 0) and is provided by the firmware. The JMPREL slot is still
    // expected to point at the unit's stub: 0x40 plus base, with the Thumb bit.
    unit.addJmpRel(B::gotAddress + 12, R_ARM_JUMP_SLOT, white);
    unit.setWord(B::dataAddress, 0x123);
    unit.setWord(B::gotAddress + 12, 0x40);

    const auto l = load(unit.build());
    ASSERT_EQ(l.result, 0) << l.detail();
    // loadSize is the end of the data LOAD, 0xD00, even though the file continues to 0xD50 with
    // section headers.
    EXPECT_EQ(l.context->loadSize, B::dataEnd);
    EXPECT_EQ(imageWord(*l.context, base + B::dataAddress), base + 0x123);
    EXPECT_EQ(imageWord(*l.context, base + B::gotAddress + 12), (base + 0x40) | 1u);
    // The builder leaves GOT word 0 at zero, so relocating it gives just base.
    EXPECT_EQ(imageWord(*l.context, base + B::gotAddress), base);
}

// Image bytes no segment of a load covers read as 0, whether every load maps
// an image of its own or one image goes from load to load.
TEST(UnitElfLoader, BytesNoLoadWroteReadAsZero)
{
    struct ReuseOff
    {
        // Restores the default even when an ASSERT returns early, because the switch outlives this
        // test.
        ~ReuseOff() { setUnitLoadImageReuse(false); }
    } reuseOff;
    for (const bool reuse : {false, true})
    {
        SCOPED_TRACE(reuse ? "reused" : "mapped per load");
        // Each pass runs the same three loads: first with an image mapped per load, then with one
        // image reused across them.
        setUnitLoadImageReuse(reuse);
        constexpr uint32_t far = 0x300000; // inside the image, far beyond a small load
        {
            B unit;
            unit.setWord(B::dataAddress, 0xDEADBEEF);
            // A fourth LOAD copies 16 file bytes from the data address up to far.
            unit.segments.push_back({B::ptLoad, B::dataAddress, far, 16, 16, 6, 4});
            const auto l = load(unit.build());
            ASSERT_EQ(l.result, 0) << l.detail();
            EXPECT_EQ(imageWord(*l.context, base + far), 0xDEADBEEFu);
        }
        {
            // A default unit writes nothing at far, so after the previous load this checks that a
            // reused image was cleared. The image's last word checks its end as well.
            const auto l = load(B().build());
            ASSERT_EQ(l.result, 0) << l.detail();
            EXPECT_EQ(imageWord(*l.context, base + far), 0u);
            EXPECT_EQ(imageWord(*l.context, base + unitImageSize - 4), 0u);
        }
        {
            // The same place as uninitialised data of a segment.
            B unit;
            unit.setWord(B::dataAddress, 0x55);
            // Stretches the data LOAD's memory to end at 0x301000, so far lies in its zero fill
            // rather than outside every segment.
            unit.segments[2].memsz = far + 0x1000 - B::dataAddress;
            const auto l = load(unit.build());
            ASSERT_EQ(l.result, 0) << l.detail();
            EXPECT_EQ(imageWord(*l.context, base + B::dataAddress), 0x55u);
            EXPECT_EQ(imageWord(*l.context, base + far), 0u);
        }
    }
}

TEST(UnitElfLoader, SegmentRules)
{
    struct Case
    {
        const char* what;
        std::function<void(B&)> change;
        int result;
        const char* detail;
    };
    // Each case breaks one segment rule in a default unit and expects a given result, detail and
    // standard error line. For example, memsz 0x400000 from 0xA00 ends at 0x400A00, past 4 MB.
    // filesz 0x400 from offset 0xA00 ends at 0xE00, past the 0xD50-byte file. A header at 0xD00
    // starts where the last LOAD ends.
    const Case cases[] = {
        {"ET_EXEC with a dynamic segment", [](B& u) { u.elfType = 2; }, UnitLoadResult::malformed,
         "Unsupported dynamic ELF object type."},
        {"no dynamic segment", [](B& u) { u.segments.pop_back(); }, UnitLoadResult::malformed,
         "Unsupported static ELF object type."},
        {"single load segment",
         [](B& u) { u.segments.erase(u.segments.begin() + 1, u.segments.begin() + 3); },
         UnitLoadResult::malformed, "Missing required .unit_header PT_LOAD segment."},
        {"misaligned load", [](B& u) { u.segments[0].align = 0x10, u.segments[0].offset = 4; },
         UnitLoadResult::malformed, "Invalid alignment for program segment."},
        {"misaligned note",
         [](B& u) {
             // Offset 0x101 and vaddr 0x100 differ modulo the alignment 4 (1 against 0). The rule
             // is expected to hold for non-LOAD segments too.
             u.segments.push_back({B::ptNote, 0x101, 0x100, 4, 4, 4, 4});
         },
         UnitLoadResult::malformed, "Invalid alignment for program segment."},
        {"file bytes larger than memory", [](B& u) { u.segments[2].memsz = u.segments[2].filesz - 4; },
         UnitLoadResult::tooShort, "Segment memory footprint smaller than file data footprint."},
        {"segment file bytes beyond the file",
         [](B& u) { u.segments[2].filesz = u.segments[2].memsz = 0x400; }, UnitLoadResult::tooShort,
         "Segment file data lies beyond the end of the file."},
        {"segment beyond 4 MB", [](B& u) { u.segments[2].memsz = 0x400000; }, UnitLoadResult::imageTooLarge,
         "Loaded image larger than target load memory."},
        {"header segment past the last load", [](B& u) { u.segments[1].vaddr = B::dataEnd; },
         UnitLoadResult::malformed, ".unit_header PT_LOAD segment out of range."},
        {"dynamic segment beyond the image", [](B& u) { u.segments[3].memsz = 0x400000; },
         UnitLoadResult::malformed, "DYNAMIC segment out of range."},
    };
    for (const auto& c : cases)
    {
        B unit;
        c.change(unit);
        std::string errors;
        const auto l = loadCapturingErrors(unit.build(), errors);
        EXPECT_EQ(l.result, c.result) << c.what;
        EXPECT_EQ(l.detail(), c.detail) << c.what;
        // The whole captured standard error must equal the one expected line, so any extra message
        // also fails.
        EXPECT_EQ(errors, errorLineFor(c.detail)) << c.what;
    }
}

TEST(UnitElfLoader, LastSegmentMayEndExactlyAtFourMegabytes)
{
    for (uint32_t extra : {0u, 1u})
    {
        B unit;
        // 0x400000 - 0xA00 makes the data LOAD end exactly at 4 MB; one byte more is too large.
        unit.segments[2].memsz = 0x400000 - B::dataAddress + extra;
        const auto l = load(unit.build());
        if (extra == 0)
        {
            EXPECT_EQ(l.result, 0) << l.detail();
            EXPECT_EQ(l.context->loadSize, 0x400000u);
            // The last word of a maximal load is zero fill and can be read.
            EXPECT_EQ(imageWord(*l.context, base + 0x400000 - 4), 0u);
        }
        else
        {
            EXPECT_EQ(l.result, UnitLoadResult::imageTooLarge);
        }
    }
}

TEST(UnitElfLoader, SegmentAboveTheImageIsRefusedByLoadSize)
{
    // Masked into the image it would fit, but the load would end beyond 4 MB.
    B unit;
    unit.segments.push_back({B::ptLoad, B::dataAddress, 0x400000 + B::dataAddress, 16, 16, 6, 4});
    EXPECT_EQ(load(unit.build()).result, UnitLoadResult::imageTooLarge);

    B wrapping;
    // 0xFFFFFA00 + 0x1000 wraps to 0xA00 in 32 bits, which would look like a small load; it must
    // still be refused.
    wrapping.segments.push_back({B::ptLoad, B::dataAddress, 0xFFFFFA00u, 16, 0x1000, 6, 4});
    EXPECT_EQ(load(wrapping.build()).result, UnitLoadResult::imageTooLarge);
}

TEST(UnitElfLoader, DynamicSectionRules)
{
    struct Case
    {
        const char* what;
        std::function<void(B&)> change;
        const char* detail;
    };
    // Every case must give malformed. setDynamic appends after the builder's standard entries
    // without removing a standard entry of the same tag. For example, SYMENT not 16 puts both 16
    // and 24 in the section, and the load must still fail on the added value.
    const Case cases[] = {
        {"JMPREL without PLTRELSZ", [](B& u) { u.setDynamic(B::dtJmpRel, B::jmprelAddress); },
         "Dynamic segment must contain PLTRELSZ if JMPREL is present."},
        {"JMPREL without PLTREL",
         [](B& u)
         {
             // No JMPREL entries were added, so the builder writes neither PLTRELSZ nor PLTREL and
             // only the tags set here appear.
             u.setDynamic(B::dtJmpRel, B::jmprelAddress);
             // PLTRELSZ 0 satisfies the size rule, which leaves DT_PLTREL as the missing tag.
             u.setDynamic(B::dtPltRelSz, 0);
         },
         "PLTREL should be either DT_REL or DT_RELA."},
        {"PLTREL neither REL nor RELA",
         [](B& u)
         {
             u.setDynamic(B::dtJmpRel, B::jmprelAddress);
             u.setDynamic(B::dtPltRelSz, 0);
             // 5 is neither DT_REL (17) nor DT_RELA (7).
             u.setDynamic(B::dtPltRel, 5);
         },
         "PLTREL should be either DT_REL or DT_RELA."},
        {"REL without RELENT",
         [](B& u)
         {
             u.setDynamic(B::dtRel, B::relAddress);
             // With no REL entries the builder writes no RELENT, so RELENT is the only one
             // missing.
             u.setDynamic(B::dtRelSz, 0);
         },
         "RELSZ and RELENT should be defined."},
        {"RELA without RELASZ",
         [](B& u)
         {
             u.setDynamic(B::dtRela, B::relAddress);
             // RELAENT is present without RELASZ; the RELA pair is checked like the REL pair.
             u.setDynamic(B::dtRelaEnt, 12);
         },
         "RELASZ and RELAENT should be defined."},
        {"no SYMTAB", [](B& u) { u.removeDynamic(B::dtSymTab); }, "Missing SYMTAB entry in dynamic segment."},
        {"no SYMENT", [](B& u) { u.removeDynamic(B::dtSymEnt); }, "Missing SYMENT entry in dynamic segment."},
        {"INIT_ARRAY without size", [](B& u) { u.setDynamic(B::dtInitArray, B::initArrayAddress); },
         "Dynamic segment must contain INIT_ARRAYSZ if INIT_ARRAY is present."},
        {"PREINIT_ARRAY without size", [](B& u) { u.setDynamic(B::dtPreinitArray, B::initArrayAddress); },
         "Dynamic segment must contain PREINIT_ARRAYSZ if PREINIT_ARRAY is present."},
        {"SYMTAB beyond the load", [](B& u) { u.setDynamic(B::dtSymTab, B::dataEnd + 4); },
         ".dynsym reference is out of range."},
        {"SYMTAB below the base", [](B& u) { u.setDynamic(B::dtSymTab, 0xF0000000u); },
         ".dynsym reference is out of range."},
        {"SYMENT not 16", [](B& u) { u.setDynamic(B::dtSymEnt, 24); },
         "SYMENT does not match sizeof(Elf32_Sym)."},
        {"no dynamic symbol section", [](B& u) { u.withSectionHeaders = false; },
         "Dynamic symbol table is empty?"},
        {"no STRTAB", [](B& u) { u.removeDynamic(B::dtStrTab); }, "Missing STRTAB entry in dynamic segment."},
        {"no STRSZ", [](B& u) { u.removeDynamic(B::dtStrSz); }, "Missing STRSZ entry in dynamic segment."},
        {"STRTAB running past the load", [](B& u) { u.setDynamic(B::dtStrSz, B::dataEnd); },
         "STRTAB reference is out of range."},
        {"REL running past the load",
         [](B& u)
         {
             u.addRel(B::dataAddress, R_ARM_RELATIVE, 0);
             // 0x600 + 0xFFFFFFF8 wraps to 0x5F8 in 32 bits, and it must still count as running
             // past the load.
             u.setDynamic(B::dtRelSz, 0xFFFFFFF8u);
         },
         "REL reference is out of range."},
        {"RELENT not 8",
         [](B& u)
         {
             u.addRel(B::dataAddress, R_ARM_RELATIVE, 0);
             // 12 is the Elf32_Rela size; REL entries must be 8 bytes.
             u.setDynamic(B::dtRelEnt, 12);
         },
         "RELENT does not match sizeof(Elf32_Rel)."},
        {"RELA out of range",
         [](B& u)
         {
             // Even an empty table must start inside the load, and 0x10000000 is far beyond 0xD00.
             u.setDynamic(B::dtRela, 0x10000000);
             u.setDynamic(B::dtRelaSz, 0);
             u.setDynamic(B::dtRelaEnt, 12);
         },
         "RELA reference is out of range."},
        {"RELAENT not 12",
         [](B& u)
         {
             u.setDynamic(B::dtRela, B::relAddress);
             u.setDynamic(B::dtRelaSz, 0);
             // 8 is the Elf32_Rel size; RELA entries must be 12 bytes.
             u.setDynamic(B::dtRelaEnt, 8);
         },
         "RELAENT does not match sizeof(Elf32_Rela)."},
        {"one RELA entry",
         [](B& u)
         {
             u.setDynamic(B::dtRela, B::relAddress);
             // One 12-byte entry. Only a non-empty RELA table is refused as unsupported; the next
             // test shows that size 0 loads.
             u.setDynamic(B::dtRelaSz, 12);
             u.setDynamic(B::dtRelaEnt, 12);
         },
         "RELA type relocations currently unsupported."},
        {"GOT too close to the end", [](B& u) { u.setDynamic(B::dtPltGot, B::dataEnd - 2); },
         "GOT reference is out of range."},
        {"GOT whose header runs out of the image",
         [](B& u)
         {
             // Stretches the load to 4 MB, so that only the end of the image, not the end of the
             // load, limits the GOT.
             u.segments[2].memsz = 0x400000 - B::dataAddress;
             // The GOT header needs 12 bytes, since bytes 0 to 11 of it are relocated. At 0x400000
             // - 8 only 8 bytes remain in the image, and at 0xD00 - 2 in the case above only 2
             // remain in the load.
             u.setDynamic(B::dtPltGot, 0x400000 - 8);
         },
         "GOT reference is out of range."},
        {"JMPREL out of range",
         [](B& u)
         {
             u.addJmpRel(B::gotAddress + 12, R_ARM_RELATIVE, 0);
             // 0x700 + 0xD00 ends at 0x1400, past the load.
             u.setDynamic(B::dtPltRelSz, B::dataEnd);
         },
         "JMPREL reference is out of range."},
        {"JMPREL in RELA form",
         [](B& u)
         {
             u.addJmpRel(B::gotAddress + 12, R_ARM_RELATIVE, 0);
             // JMPREL in DT_RELA form reaches the same unsupported check as a RELA table does.
             u.setDynamic(B::dtPltRel, B::dtRela);
             u.setDynamic(B::dtPltRelSz, 12);
         },
         "RELA type relocations currently unsupported."},
        {"PREINIT_ARRAY at the end",
         [](B& u)
         {
             u.setDynamic(B::dtPreinitArray, B::dataEnd);
             // An empty array starting exactly at the end of the load is still out of range.
             u.setDynamic(B::dtPreinitArraySz, 0);
         },
         "PREINIT_ARRAY reference is out of range."},
        {"PREINIT_ARRAY running past the image",
         [](B& u)
         {
             u.setDynamic(B::dtPreinitArray, B::dataEnd - 4);
             // From 0xCFC, 0x400000 bytes reach past the 4 MB image.
             u.setDynamic(B::dtPreinitArraySz, 0x400000);
         },
         "PREINIT_ARRAY reference is out of range."},
        {"INIT outside", [](B& u) { u.setDynamic(B::dtInit, B::dataEnd); },
         "INIT reference is out of range."},
        {"INIT_ARRAY running past the end",
         [](B& u)
         {
             u.setDynamic(B::dtInitArray, B::initArrayAddress);
             // 0xB40 + 0xFFFFFFFC wraps to 0xB3C, which must not pass as a short array.
             u.setDynamic(B::dtInitArraySz, 0xFFFFFFFCu);
         },
         "INIT_ARRAY reference is out of range."},
    };
    for (const auto& c : cases)
    {
        B unit;
        c.change(unit);
        std::string errors;
        const auto l = loadCapturingErrors(unit.build(), errors);
        EXPECT_EQ(l.result, UnitLoadResult::malformed) << c.what;
        EXPECT_EQ(l.detail(), c.detail) << c.what;
        EXPECT_EQ(errors, errorLineFor(c.detail)) << c.what;
    }
}

TEST(UnitElfLoader, EmptyRelaTableAndOutOfRangeInitEntriesPass)
{
    B unit;
    unit.setDynamic(B::dtRela, B::relAddress);
    unit.setDynamic(B::dtRelaSz, 0);
    // An empty RELA table (size 0) is accepted, unlike a table with one entry.
    unit.setDynamic(B::dtRelaEnt, 12);
    unit.setDynamic(B::dtInitArray, B::initArrayAddress);
    unit.setDynamic(B::dtInitArraySz, 8);
    // INIT at 0x10 lies inside the first LOAD.
    unit.setDynamic(B::dtInit, 0x10);
    // Init array entries are absolute addresses. base + 0x100 lies inside the load and is kept,
    // while 0x12345678 is reported and skipped without failing the load.
    unit.setWord(B::initArrayAddress, base + 0x100);
    unit.setWord(B::initArrayAddress + 4, 0x12345678);

    testing::internal::CaptureStderr();
    const auto l = load(unit.build());
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(l.result, 0) << l.detail();
    EXPECT_NE(errors.find("Error: 0x12345678 is out of range, skipping"), std::string::npos);
}

TEST(UnitElfLoader, InitArraysMayEndBeyondTheLoadInsideTheImage)
{
    // Both arrays start at the load's last word and run 60 bytes past the load.
    B unit;
    unit.setDynamic(B::dtPreinitArray, B::dataEnd - 4);
    unit.setDynamic(B::dtPreinitArraySz, 0x40);
    unit.setDynamic(B::dtInitArray, B::dataEnd - 4);
    unit.setDynamic(B::dtInitArraySz, 0x40);
    // Only the first word of each array is inside the load. The rest lie past 0xD00, where the
    // image reads zero even though the file holds section headers there.
    unit.setWord(B::dataEnd - 4, base + 0x100);

    std::string errors;
    const auto l = loadCapturingErrors(unit.build(), errors);
    EXPECT_EQ(l.result, 0) << l.detail();
    // The entry inside the load is taken; the image's cleared words beyond it are skipped.
    EXPECT_EQ(errors.find("Error: 0x20000100"), std::string::npos);
    EXPECT_NE(errors.find("Error: 0x00000000 is out of range, skipping\n"), std::string::npos);
}

TEST(UnitElfLoader, RelocationTargets)
{
    // A relocation exactly at the end of the load passes; one byte beyond fails,
    // and so does one whose word would leave the image.
    struct Case
    {
        uint32_t loadEnd;
        uint32_t offset;
        int result;
    };
    // -5 is the result these tests expect for a failed relocation. 0x400000 - 3 would read bytes
    // 0x3FFFFD to 0x400000, and the last of these is one byte past 4 MB.
    for (const auto& c : {Case{B::dataEnd, B::dataEnd, 0}, Case{B::dataEnd, B::dataEnd + 1, -5},
                          Case{B::dataEnd, 0xFFFFFF00u, -5}, Case{0x400000, 0x400000 - 4, 0},
                          Case{0x400000, 0x400000 - 3, -5}, Case{0x400000, 0x400000, -5}})
    {
        B unit;
        // Sets where the data LOAD ends: 0x300 bytes for the default 0xD00, and 0x3FF600 for 4 MB.
        unit.segments[2].memsz = c.loadEnd - B::dataAddress;
        unit.addRel(c.offset, R_ARM_RELATIVE, 0);
        const auto l = load(unit.build());
        EXPECT_EQ(l.result, c.result) << std::hex << c.offset;
        if (c.result == 0)
        {
            // Bytes past the file data read zero, so the addend is 0 and RELATIVE yields base.
            EXPECT_EQ(imageWord(*l.context, base + c.offset), base);
        }
    }
}

TEST(UnitElfLoader, RelocationValues)
{
    B unit;
    const auto objectSymbol = unit.addSymbol("voices", 0x40, B::sttObject);
    const auto functionSymbol = unit.addSymbol("unit_mix", 0x101, B::sttFunc);
    const auto undefinedFunction = unit.addSymbol("helper", 0, B::sttFunc);
    const auto firmwareData = unit.addSymbol("midi_to_hz_lut_f", 0, B::sttObject);
    const auto firmwareCall = unit.addSymbol("osc_white", 0, B::sttFunc);
    const uint32_t d = B::dataAddress;
    unit.addRel(d + 0, R_ARM_ABS32, objectSymbol);
    unit.addRel(d + 4, R_ARM_ABS32, functionSymbol);
    unit.addRel(d + 8, R_ARM_ABS32, undefinedFunction);
    unit.addRel(d + 12, R_ARM_GLOB_DAT, objectSymbol);
    unit.addRel(d + 16, R_ARM_GLOB_DAT, firmwareData);
    unit.addRel(d + 20, R_ARM_JUMP_SLOT, functionSymbol);
    unit.addRel(d + 24, R_ARM_RELATIVE, firmwareCall);
    unit.addJmpRel(B::gotAddress + 12, R_ARM_JUMP_SLOT, firmwareCall);
    // Addends 0x10, 0x20, up to 0x70 go at d + 0 through d + 24, so each expected value below
    // shows which addend was used.
    for (uint32_t i = 0; i < 7; ++i)
        unit.setWord(d + 4 * i, 0x10 * (i + 1));
    unit.setWord(B::gotAddress + 12, 0x80);

    const auto l = load(unit.build());
    ASSERT_EQ(l.result, 0) << l.detail();
    const auto& c = *l.context;
    // ABS32 to an object: base + S (0x40) + A (0x10).
    EXPECT_EQ(imageWord(c, base + d + 0), base + 0x40 + 0x10);
    // 0x101 + 0x20 = 0x121, which already has the Thumb bit set.
    EXPECT_EQ(imageWord(c, base + d + 4), (base + 0x101 + 0x20) | 1u);
    EXPECT_EQ(imageWord(c, base + d + 8), (base + 0x30) | 1u);  // undefined: no lookup
    EXPECT_EQ(imageWord(c, base + d + 12), base + 0x40);        // addend unused
    EXPECT_EQ(imageWord(c, base + d + 16), 0x08001100u + 0x50); // first of the two rows
    // A JUMP_SLOT in the REL table to a defined function ignores its addend 0x60.
    EXPECT_EQ(imageWord(c, base + d + 20), (base + 0x101) | 1u);
    // A RELATIVE relocation ignores its symbol index: base + 0x70.
    EXPECT_EQ(imageWord(c, base + d + 24), base + 0x70);
    // The JMPREL slot for the firmware call still points at the unit's stub, not at the firmware.
    EXPECT_EQ(imageWord(c, base + B::gotAddress + 12), (base + 0x80) | 1u);
}

TEST(UnitElfLoader, RelocationFailures)
{
    struct Case
    {
        const char* what;
        uint32_t type;
        bool badSymbolIndex;
        bool badName;
        int result;
    };
    // Bad relocations give -5 and a numbered error line. Unlike unresolved symbols, they leave
    // errorDetail empty.
    for (const auto& c :
         {Case{"unsupported type", 3, false, false, -5}, Case{"unsupported high type", 160, false, false, -5},
          Case{"symbol index beyond the table", R_ARM_ABS32, true, false, -5},
          Case{"name beyond the string table", R_ARM_GLOB_DAT, false, true, -5}})
    {
        B unit;
        const auto symbol = unit.addSymbol("not_there", 0, B::sttObject);
        // 0xFFFFFF is the largest index that r_info's 24-bit symbol field can hold, far beyond the
        // table.
        unit.addRel(B::dataAddress, c.type, c.badSymbolIndex ? 0xFFFFFF : symbol);
        auto bytes = unit.build();
        if (c.badName)
            putWord(bytes, B::symbolTableAddress + symbol * 16, 0x10000);

        testing::internal::CaptureStderr();
        const auto l = load(bytes);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(l.result, c.result) << c.what;
        EXPECT_NE(errors.find("Error: failed to process relocation #0"), std::string::npos) << c.what;
        EXPECT_FALSE(l.context->errorDetail.has_value()) << c.what;
    }
}

TEST(UnitElfLoader, UnresolvableSymbolsInEachTable)
{
    // In the REL table an unresolvable GLOB_DAT ends the load; in the JMPREL
    // table it is passed over without touching the lazy status, while an
    // unresolvable JUMP_SLOT sets it and names the symbol, the last one winning.
    {
        B unit;
        const auto missing = unit.addSymbol("nowhere", 0, B::sttObject);
        unit.addRel(B::dataAddress, R_ARM_GLOB_DAT, missing);
        const auto l = load(unit.build());
        EXPECT_EQ(l.result, UnitLoadResult::unresolvedSymbol);
        EXPECT_EQ(l.detail(), "nowhere");
        EXPECT_EQ(l.lazyStatus, 0);
    }
    {
        B unit;
        const auto missing = unit.addSymbol("nowhere", 0, B::sttObject);
        unit.addJmpRel(B::gotAddress + 12, R_ARM_GLOB_DAT, missing);
        const auto l = load(unit.build());
        EXPECT_EQ(l.result, 0);
        EXPECT_EQ(l.lazyStatus, 0);
    }
    {
        B unit;
        const auto first = unit.addSymbol("first_missing", 0, B::sttFunc);
        const auto second = unit.addSymbol("second_missing", 0, B::sttFunc);
        unit.addJmpRel(B::gotAddress + 12, R_ARM_JUMP_SLOT, first);
        unit.addJmpRel(B::gotAddress + 16, R_ARM_JUMP_SLOT, second);
        // The first slot keeps its file value 0x44, with no base added.
        unit.setWord(B::gotAddress + 12, 0x44);
        const auto l = load(unit.build());
        EXPECT_EQ(l.result, 0);
        EXPECT_EQ(l.lazyStatus, UnitLoadResult::unresolvedSymbol);
        EXPECT_EQ(l.detail(), "second_missing");
        EXPECT_EQ(imageWord(*l.context, base + B::gotAddress + 12), 0x44u);
    }
}

TEST(UnitElfLoader, FindUnitSymbolRules)
{
    B unit;
    unit.addSymbol("weak_one", 0x200, B::sttFunc, B::stbWeak);
    unit.addSymbol("local_one", 0x200, B::sttFunc, B::stbLocal);
    unit.addSymbol("unit_init", 0x100, B::sttFunc);
    unit.addSymbol("untyped", 0x300, B::sttNoType);
    // A second "untyped", of type OBJECT, follows the NOTYPE one, yet the lookup must still give
    // 0. The lookup may therefore not go on to a later entry with the same name.
    unit.addSymbol("untyped", 0x300, B::sttObject);
    unit.addSymbol("table", 0x340, B::sttObject);
    // Type 3 is STT_SECTION, which is not exported.
    unit.addSymbol("section_like", 0x340, 3);

    const auto l = load(unit.build());
    ASSERT_EQ(l.result, 0) << l.detail();
    const auto* c = l.context.get();
    // A function at 0x100 gives 0x20000101 with the Thumb bit; the object at 0x340 gives
    // 0x20000340 without it.
    EXPECT_EQ(findUnitSymbol(c, "unit_init"), 0x20000101u);
    EXPECT_EQ(findUnitSymbol(c, "table"), 0x20000340u);
    EXPECT_EQ(findUnitSymbol(c, "weak_one"), 0u);
    EXPECT_EQ(findUnitSymbol(c, "local_one"), 0u);
    EXPECT_EQ(findUnitSymbol(c, "untyped"), 0u);
    EXPECT_EQ(findUnitSymbol(c, "section_like"), 0u);
    // A prefix of a name does not match it.
    EXPECT_EQ(findUnitSymbol(c, "unit"), 0u);
}

TEST(UnitElfLoader, TheSymbolTableMustEndInsideTheLoad)
{
    // The section headers give the table's size; nothing else bounds it. A
    // table of 142 million symbols had every look-up walk all of them.
    B unit;
    unit.addSymbol("unit_init", 0x100, B::sttFunc);
    // sh_size of the second section header, which describes the dynamic symbol table.
    constexpr uint32_t sizeField = B::sectionHeaderAddress + 40 + 20;
    // 0xD00 - 0x200 = 0xB00 bytes, which is 176 entries of 16.
    const uint32_t fits = B::dataEnd - B::symbolTableAddress; // ends exactly at the end of the load
    // 0xFFFFFFF0, then 142000000 * 16 = 2272000000 (still within 32 bits), then one entry past the
    // load; each one overruns the load.
    for (const uint32_t size : {0xFFFFFFF0u, 142000000u * 16u, fits + 16})
    {
        SCOPED_TRACE(size);
        auto bytes = unit.build();
        putWord(bytes, sizeField, size);
        const auto l = load(bytes);
        EXPECT_EQ(l.result, UnitLoadResult::malformed);
        EXPECT_EQ(l.detail(), ".dynsym reference is out of range.");
    }

    auto bytes = unit.build();
    putWord(bytes, sizeField, fits);
    const auto l = load(bytes);
    ASSERT_EQ(l.result, 0) << l.detail();
    // The count comes from sh_size, 176, not from the two symbols the builder wrote. The other
    // entries are whatever bytes lie up to 0xD00, the string table included.
    EXPECT_EQ(l.context->symbolCount, fits / 16);
    EXPECT_EQ(findUnitSymbol(l.context.get(), "unit_init"), 0x20000101u);
    EXPECT_EQ(findUnitSymbol(l.context.get(), "not_present"), 0u);
    EXPECT_TRUE(l.context->getSymbol(fits / 16 - 1).has_value());
    // getSymbol is bounded by the count: index 175 exists and 176 does not.
    EXPECT_FALSE(l.context->getSymbol(fits / 16).has_value());
}

TEST(UnitElfLoader, AHeaderSegmentOutsideTheFileGivesNoHeader)
{
    // A header segment whose file bytes are not in the file gives no header.
    B shortHeader;
    // The header's file bytes at 0xD48 end exactly at the end of the 0xD50-byte file, leaving 8
    // bytes.
    shortHeader.segments[1].offset = B::fileSize - 8;
    shortHeader.segments[1].filesz = 8;
    shortHeader.segments[1].memsz = 8;
    const auto h = load(shortHeader.build());
    ASSERT_EQ(h.result, 0) << h.detail();
    // The load still succeeds; only a header view longer than the segment's file bytes is refused.
    EXPECT_EQ(h.context->unitHeaderBytes(408), nullptr);
    EXPECT_NE(h.context->unitHeaderBytes(8), nullptr);
}

TEST(UnitElfLoader, TraceNamesTheHeaderAndSegments)
{
    testing::internal::CaptureStdout();
    const auto l = load(readBytes(unitFixture("all_types")));
    const std::string trace = testing::internal::GetCapturedStdout();
    ASSERT_EQ(l.result, 0);
    char headerLine[64];
    // Formats the address in lowercase hex without padding, as %x does, to match the trace's
    // header line.
    std::snprintf(headerLine, sizeof(headerLine), "Header is at addr: 0x%x:", l.context->unitHeaderAddress);
    EXPECT_NE(trace.find(headerLine), std::string::npos);
    EXPECT_NE(trace.find("> Loading program segments to 0x20000000"), std::string::npos);
    EXPECT_NE(trace.find("0x01 LOAD"), std::string::npos);
    EXPECT_NE(trace.find("> Processing JMPREL relocations"), std::string::npos);
    EXPECT_NE(trace.find("(ugly hack T_T)"), std::string::npos);

    // Console output is a global switch; it is turned back on so that later tests see the trace
    // again.
    setUnitLoaderConsoleOutput(false);
    testing::internal::CaptureStdout();
    load(readBytes(unitFixture("all_types")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    setUnitLoaderConsoleOutput(true);
}

} // namespace tessary_editor::test
