/*
 * Tests the user unit reader, the unit data checker and the header locator on unit files built by
 * makeUnit from a UnitSpec. readAndCheck reads the bytes for a module and runs the checker only
 * when reading returns 0, so checker results mean something only in that case. Header rules are
 * probed at their boundaries, each with the numeric result code the checker reports. Broken or
 * truncated files are checked both through the reader's return code and through locateUnitHeader,
 * which returns no value when it refuses a file.
 */
#include "quarro/QuarroTestUnits.h"
#include "quarro/core/QuarroLayout.h"
#include "quarro/core/QuarroUnitReader.h"
#include "units/TestUnitBuilder.h"

#include <gtest/gtest.h>

namespace tessary_test::quarro
{
namespace
{
namespace q = tessary_editor::quarro;

// Holds the reader's return code, the warning it writes back, and the checker with its per-stage
// results.
struct Checked
{
    int read;
    int warning;
    q::unit::Quarro_UnitDataChecker checker;
};

Checked readAndCheck(const std::vector<uint8_t>& bytes, int module = 7)
{
    tessary_editor::quarro_data::Quarro_UserUnitData unit;
    Checked result{};
    result.read = q::Quarro_UserUnitFileReader(unit, module)
                      .read(juce::MemoryBlock(bytes.data(), bytes.size()), result.warning);
    // A unit that failed to read is not checked, which leaves the checker in its default state.
    if (result.read == 0)
        result.checker.check(module, unit);
    return result;
}

int headerResultOf(const UnitSpec& spec)
{
    const auto r = readAndCheck(makeUnit(spec));
    EXPECT_EQ(r.read, 0);
    return r.checker.headerResult;
}
} // namespace

TEST(QuarroUnitReader, AGoodUnitPassesEverything)
{
    const auto bytes = makeUnit();
    const auto r = readAndCheck(bytes);
    EXPECT_EQ(r.read, 0);
    EXPECT_EQ(r.warning, 0);
    EXPECT_EQ(r.checker.payloadResult, 0);
    EXPECT_EQ(r.checker.loadResult, 0);
    EXPECT_EQ(r.checker.headerResult, 0);
    EXPECT_TRUE(r.checker.moduleMatched);
    EXPECT_EQ(r.checker.module, 7);
    const auto position = q::locateUnitHeader(bytes.data(), bytes.size());
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(*position, unitHeaderOffset);
}

TEST(QuarroUnitReader, HeaderRules)
{
    struct Case
    {
        const char* name;
        UnitSpec spec;
        int expected;
    };
    // Each case sits on one side of a limit. API 2.1 is refused while 2.0.9 passes, major version
    // 100 is refused while 99 passes, and a 20-character name is refused while 19 characters pass.
    const std::vector<Case> cases = {
        {"platform 5", UnitSpec().withTarget(0x0507), 12},
        {"module 6", UnitSpec().withTarget(0x0606), 36},
        {"API 2.1", UnitSpec().withApi(0x020100), 37},
        {"API 2.0.9", UnitSpec().withApi(0x020009), 0},
        {"version 100.100.100", UnitSpec().withVersion(0x646464), 38},
        {"version 99.100.100", UnitSpec().withVersion(0x636464), 0},
        {"version 1.2.3", UnitSpec().withVersion(0x010203), 0},
        {"name of 19", UnitSpec().named("NINETEEN CHARACTERS"), 0},
        {"name of 20", UnitSpec().named("TWENTY CHARACTERS!!!"), 39},
        {"nine parameters", UnitSpec().withCountWord(9), 40},
        {"no parameters", UnitSpec().withParameters({}), 0},
        {"min above max", UnitSpec().withParameters({rangeParameter(10, 5, 7, 7)}), 41},
        {"center outside", UnitSpec().withParameters({rangeParameter(0, 100, 101, 5)}), 42},
        {"init outside", UnitSpec().withParameters({rangeParameter(0, 100, 50, 101)}), 43},
    };
    for (const auto& c : cases)
        EXPECT_EQ(headerResultOf(c.spec), c.expected) << c.name;

    // A parameter type of 19 and a parameter name of 22 characters are refused, while a name of 21
    // characters passes.
    UnitParameter type19;
    type19.type = 19;
    EXPECT_EQ(headerResultOf(UnitSpec().withParameters({type19})), 44);
    UnitParameter longName;
    longName.name = "TWENTY-TWO CHARACTERS!";
    EXPECT_EQ(headerResultOf(UnitSpec().withParameters({longName})), 45);
    longName.name = "TWENTY-ONE CHARACTERS";
    EXPECT_EQ(headerResultOf(UnitSpec().withParameters({longName})), 0);

    // The locator applies the same rules to the file's own header.
    for (const auto& spec : {UnitSpec().withCountWord(9), UnitSpec().named("TWENTY CHARACTERS!!!"),
                             UnitSpec().withTarget(0x0606), UnitSpec().withApi(0x020100)})
    {
        // Each of these four specs fails a header rule above, so the locator must find no usable
        // header in the file.
        const auto bytes = makeUnit(spec);
        EXPECT_FALSE(q::locateUnitHeader(bytes.data(), bytes.size()).has_value());
    }
}

TEST(QuarroUnitReader, SizeLimits)
{
    // 32752 bytes is the largest size accepted. One more byte gives payload result 17 and load
    // result 11.
    auto exact = readAndCheck(makeUnit(UnitSpec().sized(32752)));
    EXPECT_EQ(exact.checker.payloadResult, 0);
    EXPECT_EQ(exact.checker.headerResult, 0);
    auto over = readAndCheck(makeUnit(UnitSpec().sized(32753)));
    EXPECT_EQ(over.checker.payloadResult, 17);
    EXPECT_EQ(over.checker.loadResult, 11);
    // Any module: the sizes are checked only for module 7.
    auto any = readAndCheck(makeUnit(UnitSpec().sized(32753)), 8);
    EXPECT_EQ(any.checker.payloadResult, 17);
    // Target 0x0604 read for module 8 reports module 4 and gives result 11 for both payload and
    // header.
    auto other = readAndCheck(makeUnit(UnitSpec().withTarget(0x0604).sized(32753)), 8);
    EXPECT_TRUE(other.checker.moduleMatched);
    EXPECT_EQ(other.checker.module, 4);
    EXPECT_EQ(other.checker.payloadResult, 11);
    EXPECT_EQ(other.checker.headerResult, 11);
}

TEST(QuarroUnitReader, EntryPointsAndLoaderFailures)
{
    for (const char* entry : {"unit_init", "unit_suspend", "unit_set_param_value"})
        EXPECT_EQ(readAndCheck(makeUnit(UnitSpec().without(entry))).read, 35) << entry;

    // A symbol table whose size field counts 142 million symbols was walked
    // symbol by symbol looking for an entry point; the loader now refuses it.
    auto huge = makeUnit(UnitSpec().without("unit_render"));
    // In ELF32, each section header is 40 bytes and its size field sits 20 bytes in, so this
    // addresses the size of the second section header. The value 142000000 × 16 is written
    // little-endian, one byte per shift of eight; with 16-byte ELF32 symbols, that counts 142
    // million symbols.
    const uint32_t sizeField = tessary_editor::test::TestUnitBuilder::sectionHeaderAddress + 40 + 20;
    for (int i = 0; i < 4; ++i)
        huge.at(sizeField + uint32_t(i)) = uint8_t((142000000u * 16u) >> (8 * i));
    EXPECT_EQ(readAndCheck(huge).read, 29);

    EXPECT_EQ(readAndCheck({}).read, 28);
    // 51 bytes is one short of the 52-byte ELF32 file header, a length the locator also refuses
    // further down.
    EXPECT_EQ(readAndCheck(std::vector<uint8_t>(51, 0x7F)).read, 30);
    EXPECT_EQ(readAndCheck(std::vector<uint8_t>(200, 0x41)).read, 29);
    const auto notElf = std::vector<uint8_t>(200, 0x41);
    EXPECT_FALSE(q::locateUnitHeader(notElf.data(), notElf.size()).has_value());

    // A module other than 7 needs no entry points.
    tessary_editor::quarro_data::Quarro_UserUnitData unit;
    int warning = 0;
    const auto bytes = makeUnit(UnitSpec().without("unit_init"));
    EXPECT_EQ(q::Quarro_UserUnitFileReader(unit, 8).read(juce::MemoryBlock(bytes.data(), bytes.size()), warning), 0);
    EXPECT_EQ(unit.loadSize, 0xD00u);
}

TEST(QuarroUnitReader, LocatorRefusesBrokenFiles)
{
    const auto good = makeUnit();
    // Copies the good file and overwrites bytes at the given offset, so each case breaks exactly
    // one field.
    auto patched = [&](size_t offset, std::vector<uint8_t> bytes)
    {
        auto copy = good;
        std::copy(bytes.begin(), bytes.end(), copy.begin() + long(offset));
        return copy;
    };
    // The offsets follow the ELF32 file header: 5 is the data encoding, 18 the machine, 28 and 32
    // the program and section header offsets, and 44 and 48 their counts. 52 + 32 + 4 is the
    // offset field of the second 32-byte program header.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"big endian", patched(5, {2})},
        {"machine", patched(18, {3, 0})},
        {"program headers beyond the file", patched(28, {0xF0, 0xFF, 0, 0})},
        {"section headers beyond the file", patched(32, {0xF0, 0xFF, 0, 0})},
        {"no sections", patched(48, {0, 0})},
        {"one program header", patched(44, {1, 0})},
        {"header offset beyond the file", patched(52 + 32 + 4, {0xFF, 0xFF, 0, 0})},
        {"short file", std::vector<uint8_t>(good.begin(), good.begin() + 0x900)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(q::locateUnitHeader(bytes.data(), bytes.size()).has_value()) << name;
    // A null pointer, and a good file cut to 51 bytes, must both be refused.
    EXPECT_FALSE(q::locateUnitHeader(nullptr, 100).has_value());
    EXPECT_FALSE(q::locateUnitHeader(good.data(), 51).has_value());
}

TEST(QuarroUnitReader, UsableHeaders)
{
    // A zeroed 376-byte header with only target 0x0607 set at offset 4 is usable. The HeaderRules
    // cases treat the high byte as the platform and the low byte as the module.
    std::vector<uint8_t> header(376, 0);
    q::put32(header.data() + 4, 0x0607);
    EXPECT_TRUE(q::isUsableUnitHeader(header.data()));
    // A count of 9 at offset 52 is refused, as in the nine-parameter header case.
    q::put32(header.data() + 52, 9);
    EXPECT_FALSE(q::isUsableUnitHeader(header.data()));
    q::put32(header.data() + 52, 1);
    // With the count back at 1, filling bytes 66-87 with 'A' leaves that span unterminated, and
    // the header is refused. Terminating it at byte 87 and then filling bytes 24-43 with 'N' makes
    // the header refused again.
    std::fill(header.begin() + 56 + 10, header.begin() + 56 + 32, 'A');
    EXPECT_FALSE(q::isUsableUnitHeader(header.data()));
    header[56 + 31] = 0;
    std::fill(header.begin() + 24, header.begin() + 44, 'N');
    EXPECT_FALSE(q::isUsableUnitHeader(header.data()));
}
} // namespace tessary_test::quarro
