/*
 * Tests FirmwareSymbolTable's parser of name-and-hex-address text: row order, comments and blank
 * lines, the empty terminating entry, name lookup, and refusal of malformed rows with a
 * line-numbered error. The two resource tables are checked against their row counts, chosen names
 * and addresses, and the ascending order within each of their two address groups.
 */
#include "units/FirmwareSymbolTable.h"
#include "units/UnitTestFiles.h"

#include <gtest/gtest.h>

namespace tessary_editor::test
{
namespace
{

// Parses from the string's bytes and size; `error`, when given, receives the parser's message.
std::optional<FirmwareSymbolTable> parseText(const std::string& text, std::string* error = nullptr)
{
    return FirmwareSymbolTable::parse(text.data(), text.size(), error);
}

std::optional<FirmwareSymbolTable> parseResource(const char* fileName)
{
    const auto bytes = readBytes(sourceTreeFile(juce::String("resources/data/") + fileName));
    return FirmwareSymbolTable::parse(bytes.data(), bytes.size());
}

} // namespace

TEST(FirmwareSymbolTable, ParsesRowsInOrderAndEndsWithAnEmptyEntry)
{
    // Exercises a comment, a blank line, a CRLF ending, leading and trailing spaces, an uppercase
    // 0X prefix and a repeated name; three rows result.
    const auto table = parseText("# comment\n\nfirst 0x0800A000\r\n  second   0X10  \nfirst 0xFFFFFFFF");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), 3u);
    EXPECT_STREQ((*table)[1].name, "second");
    EXPECT_EQ((*table)[1].address, 0x10u);
    // data() ends with an entry whose name is null, one past size().
    EXPECT_EQ(table->data()[3].name, nullptr);
    // find returns the first row of a repeated name, and 0 for a name that is not present.
    EXPECT_EQ(table->find("first"), 0x0800A000u);
    EXPECT_EQ(table->find("absent"), 0u);

    // Copies and moves keep their names valid.
    FirmwareSymbolTable copy = *table;
    // Lookups on a table moved from a copy still find its names, both through find and through the
    // free findFirmwareSymbol over data().
    FirmwareSymbolTable moved = std::move(copy);
    EXPECT_EQ(moved.find("second"), 0x10u);
    EXPECT_EQ(findFirmwareSymbol(moved.data(), "first"), 0x0800A000u);
}

TEST(FirmwareSymbolTable, RefusesMalformedRows)
{
    // Each text is refused with a non-empty error: no rows, no address, an empty or nine-digit hex
    // number, a decimal number, non-hex digits, a name that starts with a digit or holds a hyphen,
    // address zero, and a trailing token.
    for (const char* text :
         {"", "# only a comment\n", "name\n", "name 0x\n", "name 0x123456789\n", "name 12\n", "name 0xZZ\n",
          "1name 0x10\n", "na-me 0x10\n", "name 0x0\n", "name 0x10 extra\n"})
    {
        std::string error;
        EXPECT_FALSE(parseText(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    parseText("ok 0x10\nbad 0x0\n", &error);
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
}

TEST(FirmwareSymbolTable, RusvelTableHasTheDeviceRows)
{
    const auto table = parseResource("RusvelFirmwareSymbols.txt");
    ASSERT_TRUE(table.has_value());
    // 42 rows: 27 in the first group at indices 0 to 26, and 15 in the second at indices 27 to 41.
    ASSERT_EQ(table->size(), 42u);
    EXPECT_STREQ((*table)[0].name, "k_osc_api_platform");
    EXPECT_STREQ((*table)[26].name, "osc_white");
    EXPECT_STREQ((*table)[27].name, "k_fx_api_version");
    EXPECT_STREQ((*table)[41].name, "fx_get_bpmf");

    EXPECT_EQ(table->find("k_osc_api_platform"), 0x0806A004u);
    EXPECT_EQ(table->find("midi_to_hz_lut_f"), 0x0806A100u);
    EXPECT_EQ(table->find("osc_white"), 0x08079DDCu);
    EXPECT_EQ(table->find("k_fx_api_version"), 0x0807B000u);
    EXPECT_EQ(table->find("k_fx_api_platform"), 0x0807B004u);
    EXPECT_EQ((*table)[29].address, 0x0807B100u); // the effect runtime's sqrtm2log_lut_f
    EXPECT_EQ(table->find("fx_get_bpmf"), 0x0807CAB0u);
    // A name of both runtimes resolves to the oscillator's.
    EXPECT_LT(table->find("sqrtm2log_lut_f"), 0x08079DDCu);

    // Each group ascends within its range.
    for (size_t i = 0; i < table->size(); ++i)
    {
        const uint32_t address = (*table)[i].address;
        if (i < 27)
        {
            EXPECT_TRUE(address >= 0x0806A004u && address <= 0x08079DDCu) << i;
        }
        else
        {
            EXPECT_TRUE(address >= 0x0807B000u && address <= 0x0807CAB0u) << i;
        }
        // Rows 0 and 27 each start a group, so they are not compared with the row before them.
        if (i != 0 && i != 27)
        {
            EXPECT_GT(address, (*table)[i - 1].address) << i;
        }
    }
}

TEST(FirmwareSymbolTable, QuarroTableHasTheDeviceRows)
{
    const auto table = parseResource("QuarroFirmwareSymbols.txt");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), 36u);
    EXPECT_EQ(table->find("k_osc_api_platform"), 0x08078C04u);
    EXPECT_EQ(table->find("osc_white"), 0x0807D108u);
    EXPECT_EQ(table->find("sqrtm2log_lut_f"), 0x08078F60u);
    EXPECT_EQ((*table)[23].address, 0x0807D500u);
    EXPECT_EQ(table->find("fx_get_bpmf"), 0x0807EEB0u);
}

} // namespace tessary_editor::test
