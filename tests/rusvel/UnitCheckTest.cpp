/*
 * Runs the unit checker over fixture images and byte-patched copies of them, and expects a result
 * code and a detail value for each. Most cases go through checkUnitImage with an ELF-side selector
 * and a header-side selector. Further cases cover the embedded firmware symbol table, how loader
 * results map to check codes, and program headers edited so the loader fails. They also confirm
 * that a failed checkUnitElf leaves its target untouched, and look up read error keys.
 */
#include "rusvel/RusvelFixture.h"
#include "rusvel/core/UnitCheck.h"
#include "units/FirmwareSymbolTable.h"

#include <cstring>

namespace tessary_test::rusvel
{
namespace
{
namespace unit = rv::unit;

// A unit image with bytes changed at offsets of its header.
Bytes patchHeader(const Bytes& image, size_t offset, std::initializer_list<uint8_t> bytes)
{
    // Patches a copy, so each case starts from the unmodified fixture and the image length stays
    // the same.
    Bytes patched = image;
    // Offsets are counted from the unit header, which headerOffsetOf finds inside the image, not
    // from the start of the file.
    const size_t at = headerOffsetOf(image) + offset;
    std::copy(bytes.begin(), bytes.end(), patched.begin() + long(at));
    return patched;
}

// Two separate results: a check can pass with code 0 and still report a non-zero detail, as in the
// case where a called firmware function is missing.
struct Outcome
{
    int code;
    int detail;
};

Outcome check(const Bytes& image, int elfSelector, int headerSelector)
{
    // A fresh target on every call, so one case's outcome never depends on an earlier case.
    tessary_editor::rusvel_data::Rusvel_UserUnitData unit;
    int detail = 0;
    const int code = rv::unit::checkUnitImage(juce::MemoryBlock(image.data(), image.size()), elfSelector,
                                              headerSelector, unit, detail);
    return {code, detail};
}
} // namespace

TEST(RusvelUnitCheck, FirmwareTableIsEmbedded)
{
    const auto* table = rv::unit::rusvelFirmwareSymbols();
    int count = 0;
    // The table ends with an entry whose name is null, so the loop counts the real entries, which
    // should number 42.
    while (table[count].name != nullptr)
        ++count;
    EXPECT_EQ(count, 42);
    EXPECT_EQ(tessary_editor::findFirmwareSymbol(table, "sqrtm2log_lut_f"), 0x0806A360u);
    EXPECT_EQ(tessary_editor::findFirmwareSymbol(table, "fx_get_bpmf"), 0x0807CAB0u);
}

TEST(RusvelUnitCheck, EveryResultCodeOverTheFixtures)
{
    // Turns off the loader's console output while it works through the malformed images below.
    tessary_editor::setUnitLoaderConsoleOutput(false);
    const auto osc = unitFixture("osc");
    const auto delfx = unitFixture("delfx");
    // 40 bytes cut the ELF header short, which the checker reports as code 33.
    Bytes truncated(osc.begin(), osc.begin() + 40);
    Bytes badMagic = osc;
    // Byte 1 is the 'E' of the ELF magic, so the file is no longer recognised as ELF (code 32).
    badMagic[1] = 'X';
    Bytes otherMachine = osc;
    // Offset 18 holds e_machine in the ELF header, so the image now claims another architecture
    // (code 31).
    otherMachine[18] = 3;
    Bytes padded = unitFixture("modfx");
    // At 16369 bytes the image is over the module-effect slot limit (code 17), and one byte less
    // passes, so 16368 is the largest accepted size.
    padded.resize(16369, 0);

    struct Case
    {
        const char* name;
        Bytes image;
        int elf;
        int header;
        int code;
        int detail;
    };
    // Columns: the image, the ELF and header selectors, then the expected code and detail. A
    // header selector of 7 accepts the module named in the unit's own header, but 7 against 1
    // gives 39. A version of 100.100.99 passes while 100.100.100 gives 41, and parameter counts of
    // 1 and 11 both give 43.
    const Case cases[] = {
        {"oscillator", osc, 4, 4, 0, 0},
        {"each effect module", unitFixture("modfx"), 1, 1, 0, 0},
        {"delay", delfx, 2, 2, 0, 0},
        {"reverb", unitFixture("revfx"), 3, 3, 0, 0},
        {"any module measures by the header's module", delfx, 7, 7, 0, 0},
        {"effect for another module", delfx, 7, 1, 39, 0},
        {"no note entry points, oscillator", unitFixture("osc_no_notes"), 4, 4, 38, 0},
        {"no note entry points, any module", unitFixture("osc_no_notes"), 7, 7, 0, 0},
        {"effect entry points suffice for effects", delfx, 2, 2, 0, 0},
        {"effect in an oscillator slot", delfx, 4, 4, 38, 0},
        {"an imported entry point is not defined", unitFixture("osc_imports_init"), 4, 4, 38, 0},
        {"data symbol the firmware lacks", unitFixture("delfx_missing_data"), 2, 2, 36, 0},
        {"call the firmware lacks", unitFixture("delfx_missing_call"), 2, 2, 0, 36},
        {"load size over the slot", unitFixture("osc_large_bss"), 4, 4, 18, 0},
        {"image over the slot", padded, 1, 1, 17, 0},
        {"image of exactly the largest size", Bytes(padded.begin(), padded.end() - 1), 1, 1, 0, 0},
        {"too short", truncated, 4, 4, 33, 0},
        {"not an ELF file", badMagic, 4, 4, 32, 0},
        {"another machine", otherMachine, 4, 4, 31, 0},
        {"platform of another device", patchHeader(osc, 5, {0x06}), 4, 4, 12, 0},
        {"module of another slot", patchHeader(osc, 4, {0x01}), 4, 4, 39, 0},
        {"api version", patchHeader(osc, 8, {0x00, 0x01, 0x02}), 4, 4, 40, 0},
        {"unit version 100.100.100", patchHeader(osc, 20, {100, 100, 100}), 4, 4, 41, 0},
        {"unit version 100.100.99", patchHeader(osc, 20, {99, 100, 100}), 4, 4, 0, 0},
        {"name without terminator", patchHeader(osc, 43, {'X'}), 4, 4, 42, 0},
        {"parameter count 1 is too few for an oscillator", patchHeader(osc, 52, {1, 0, 0, 0}), 4, 4, 43, 0},
        {"parameter count 11", patchHeader(osc, 52, {11}), 4, 4, 43, 0},
        {"maximum below minimum", patchHeader(osc, 56 + 2, {0xFF, 0xFF}), 4, 4, 44, 0},
        {"centre outside", patchHeader(osc, 56 + 4, {101, 0}), 4, 4, 45, 0},
        {"initial outside", patchHeader(osc, 56 + 6, {101, 0}), 4, 4, 46, 0},
        {"type above 18", patchHeader(osc, 56 + 8, {19}), 4, 4, 47, 0},
        {"parameter name without terminator", patchHeader(osc, 56 + 31, {'N'}), 4, 4, 48, 0},
    };
    for (const auto& c : cases)
    {
        // Puts the case name into every failure message, because all cases share the same two
        // assertions.
        SCOPED_TRACE(c.name);
        const auto outcome = check(c.image, c.elf, c.header);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.detail, c.detail);
    }
}

TEST(RusvelUnitCheck, LoaderResultsMapToReadErrors)
{
    // Loader results -1 to -6 map to 31 to 36 (30 minus the result), -255 maps to 37, and anything
    // else, such as -7, falls back to 30.
    EXPECT_EQ(rv::unit::elfCheckCodeForLoaderResult(-1), 31);
    EXPECT_EQ(rv::unit::elfCheckCodeForLoaderResult(-2), 32);
    EXPECT_EQ(rv::unit::elfCheckCodeForLoaderResult(-3), 33);
    EXPECT_EQ(rv::unit::elfCheckCodeForLoaderResult(-4), 34);
    EXPECT_EQ(rv::unit::elfCheckCodeForLoaderResult(-5), 35);
    EXPECT_EQ(rv::unit::elfCheckCodeForLoaderResult(-6), 36);
    EXPECT_EQ(rv::unit::elfCheckCodeForLoaderResult(-255), 37);
    EXPECT_EQ(rv::unit::elfCheckCodeForLoaderResult(-7), 30);
}

TEST(RusvelUnitCheck, LoaderSizeAndRelocationFailures)
{
    tessary_editor::setUnitLoaderConsoleOutput(false);
    auto osc = unitFixture("osc");
    // The last PT_LOAD's memory size beyond 4 MB: -4.
    const uint32_t phoff = rv::readLE32(osc.data() + 28);
    const int phnum = osc[44] | osc[45] << 8;
    Bytes huge = osc;
    // Walks backwards so that only the last PT_LOAD gets 0x500000 bytes of memory, which is over 4
    // MB and maps through loader result -4 to code 34.
    for (int i = phnum - 1; i >= 0; --i)
        if (rv::readLE32(huge.data() + phoff + 32 * i) == 1)
        {
            rv::writeLE32(huge.data() + phoff + 32 * i + 20, 0x500000);
            break;
        }
    EXPECT_EQ(check(huge, 4, 4).code, 34);
}

TEST(RusvelUnitCheck, AHeaderIsTakenOnlyFromTheFile)
{
    tessary_editor::setUnitLoaderConsoleOutput(false);
    // The header segment moved to the file's end with only 100 file bytes:
    // the unit loads, but 408 header bytes are not in the file.
    auto osc = unitFixture("osc");
    const uint32_t phoff = rv::readLE32(osc.data() + 28);
    const int phnum = osc[44] | osc[45] << 8;
    int loads = 0;
    for (int i = 0; i < phnum; ++i)
    {
        uint8_t* ph = osc.data() + phoff + 32 * i;
        // Only the second PT_LOAD is moved, and the loop still runs to the end so the ASSERT can
        // confirm the fixture has exactly three.
        if (rv::readLE32(ph) != 1 || ++loads != 2)
            continue;
        // An alignment of 0 is treated as 1 so the modulo below never divides by zero.
        const uint32_t vaddr = rv::readLE32(ph + 8), align = std::max<uint32_t>(rv::readLE32(ph + 28), 1);
        uint32_t offset = uint32_t(osc.size()) - 100;
        // Rounds down so that offset and vaddr agree modulo align. With offset 1000, vaddr%align
        // 16 and align 64, (1000-16)%64 is 24, which gives 976, and 976%64 is 16.
        offset -= (offset - vaddr % align) % align;
        rv::writeLE32(ph + 4, offset);
        rv::writeLE32(ph + 16, 100);
    }
    ASSERT_EQ(loads, 3);
    // The loader accepts the moved segment, but part of the header lies outside the file, so the
    // check gives code 30.
    EXPECT_EQ(check(osc, 4, 4).code, 30);
}

TEST(RusvelUnitCheck, AFailedCheckLeavesTheTargetAlone)
{
    tessary_editor::rusvel_data::Rusvel_UserUnitData target;
    tessary_editor::rusvel_file::Rusvel_UserUnitFileReader reader(&target, 4);
    int detail = 0;
    // The reader is bound to target with selector 4. A rejected image (38) must not store its
    // image or text there, so target keeps its initial values.
    EXPECT_EQ(rv::unit::checkUnitElf(reader, unitBlock("osc_no_notes"), detail), 38);
    EXPECT_TRUE(target.image.isEmpty());
    EXPECT_EQ(target.text, "Uninitialized data.");
    // A passing check fills in the image, the header, a non-zero load size, and empty text.
    EXPECT_EQ(rv::unit::checkUnitElf(reader, unitBlock("osc"), detail), 0);
    EXPECT_EQ(target.image, unitBlock("osc"));
    EXPECT_EQ(target.header.name(), "test osc");
    EXPECT_GT(target.loadSize, 0u);
    EXPECT_TRUE(target.text.isEmpty());
}

TEST(RusvelUnitCheck, ReadErrorKeys)
{
    EXPECT_EQ(rv::unit::readErrorKey(36), "rusvel_read_error_elf_error_resolve");
    EXPECT_EQ(rv::unit::readErrorKey(51), "rusvel_read_error_failed_to_find_free_program_slot");
    // Codes without an entry, here 22 and 52, give an empty key.
    EXPECT_EQ(rv::unit::readErrorKey(22), "");
    EXPECT_EQ(rv::unit::readErrorKey(52), "");
}
} // namespace tessary_test::rusvel
