/*
 * Checks that the message keys for device transfer results, read errors and file results resolve
 * to the expected texts through the English strings file. It also checks that every key with text
 * has its own entry in the Japanese strings file. languageFile loads both files from the resources
 * folder, found relative to the test directory.
 */
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroMessageKeys.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
namespace q = tessary_editor::quarro;

// Goes two levels up from TESSARY_QUARRO_TEST_DIR into resources/strings; the false argument keeps
// key matching case-sensitive.
std::unique_ptr<juce::LocalisedStrings> languageFile(const char* name)
{
    const auto file = juce::File(TESSARY_QUARRO_TEST_DIR).getParentDirectory().getParentDirectory()
                          .getChildFile("resources/strings").getChildFile(name);
    return std::make_unique<juce::LocalisedStrings>(file, false);
}
} // namespace

TEST(QuarroMessageKeys, TransferResultsShowTheirTexts)
{
    // Codes with no specific text, such as 1 to 3, 16, 20, 35 and -1, all resolve to the generic
    // unknown-error text. Code 0 must give no text at all.
    const std::vector<std::pair<int, const char*>> texts = {
        {0, ""},
        {1, "Unknown Error."},
        {2, "Unknown Error."},
        {3, "Unknown Error."},
        {4, "Communication timed out."},
        {5, "Could not parse user generic fx data."},
        {6, "Wrong generic fx unit header size."},
        {7, "Wrong generic fx unit payload size."},
        {8, "Wrong generic fx unit load size."},
        {9, "File is not a Rusvel digital data file."},
        {10, "Wrong target module. Wrong tab selected?"},
        {11, "Wrong generic fx API version."},
        {12, "Wrong generic fx unit version."},
        {13, "Wrong generic fx unit name."},
        {14, "Wrong number of generic fx unit params."},
        {15, "Wrong invalid generic fx unit parameter."},
        {16, "Unknown Error."},
        {20, "Unknown Error."},
        {21, "Wrong generic fx unit data."},
        {22, "Wrong program data."},
        {23, "Wrong generic fx unit data size."},
        {24, "Wrong program data size."},
        {25, "Wrong generic fx exclusive message."},
        {26, "Wrong generic fx elf file."},
        {27, "ELF error : Invalid"},
        {33, "ELF error : Memory"},
        {34, "Program is not existed in list."},
        {35, "Unknown Error."},
        {-1, "Unknown Error."},
    };
    const auto english = languageFile("Translations_en.txt");
    const auto japanese = languageFile("Translations_ja.txt");
    for (const auto& [code, text] : texts)
    {
        const auto key = q::device_communicator::getResultKey(code);
        // An empty key is compared as an empty string rather than translated.
        EXPECT_EQ(key.isEmpty() ? juce::String() : english->translate(key), text) << code;
        if (code != 0)
        {
            // LocalisedStrings::translate returns its argument unchanged when the file has no
            // entry, so a result that differs from the key proves a Japanese entry exists.
            EXPECT_NE(japanese->translate(key), key) << code;
        }
    }
}

TEST(QuarroMessageKeys, ReadErrorsShowTheirTexts)
{
    // Indexed by read error code from 0 to 48. Codes 21 to 23 must give empty text, so those keys
    // skip the Japanese check below.
    const char* const texts[49] = {
        "Succeeded.",
        "Could not open file.",
        "Invalid Type.",
        "Invalid Type1.",
        "Invalid Type2.",
        "Invalid Type3.",
        "Invalid Type4.",
        "Invalid Type5.",
        "Invalid Type6.",
        "Invalid Type7.",
        "Invalid Type8.",
        "Could not read data from file.",
        "File is not a Rusvel digital data file.",
        "File format is not supported.",
        "Could not parse XML data.",
        "File is missing required information, or is corrupted.",
        "Could not read user unit file",
        "Wrong user unit payload size.",
        "Wrong user unit load size.",
        "File format is not supported.",
        "User unit targets an invalid or unrecognized module.",
        "",
        "",
        "",
        "Could not parse user unit data.",
        "Wrong user unit data.",
        "Could not find free generic fx slot to load user unit.",
        "Wrong elf file.",
        "ELF error : Invalid",
        "ELF error : Format",
        "ELF error : Size",
        "ELF error : Load Size",
        "ELF error : Relocate",
        "ELF error : Resolve Symbol",
        "ELF error : Memory",
        "Wrong resolve symbol for user unit file.",
        "Wrong target module. Wrong tab selected?",
        "Wrong API version.",
        "Wrong unit version.",
        "Wrong unit name.",
        "Wrong number of unit params.",
        "Wrong unit parameter : Min or Max.",
        "Wrong unit parameter : Min or Max or Center.",
        "Wrong unit parameter : Min or Max or Init.",
        "Wrong unit parameter : Type.",
        "Wrong unit parameter : Name.",
        "Program is not existed in list.",
        "Program file format is not supported.",
        "Could not find free program slot to load program.",
    };
    const auto english = languageFile("Translations_en.txt");
    const auto japanese = languageFile("Translations_ja.txt");
    for (int code = 0; code <= 48; ++code)
    {
        const auto key = q::getReadErrorKey(code);
        EXPECT_EQ(key.isEmpty() ? juce::String() : english->translate(key), texts[code]) << code;
        if (key.isNotEmpty())
        {
            EXPECT_NE(japanese->translate(key), key) << code;
        }
    }
    // Codes outside 0 to 48 have no key.
    EXPECT_TRUE(q::getReadErrorKey(49).isEmpty());
    EXPECT_TRUE(q::getReadErrorKey(-1).isEmpty());

    // File results exist only for codes 1 to 4; 0 and 5 give an empty key.
    const std::vector<std::pair<int, const char*>> files = {
        {1, "Cannot execute due to the shortage of system memory."},
        {2, "File open failed."},
        {3, "File contents are invalid."},
        {4, "File write failed."},
    };
    for (const auto& [code, text] : files)
        EXPECT_EQ(english->translate(q::getFileResultKey(code)), text) << code;
    EXPECT_TRUE(q::getFileResultKey(0).isEmpty());
    EXPECT_TRUE(q::getFileResultKey(5).isEmpty());
}
