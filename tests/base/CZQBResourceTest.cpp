/*
 * Tests the localisation service: which string table the preferred-language setting selects,
 * single-row lookups in each table, matching key lists across the two tables, missing keys or no
 * service, growth of the shared load buffer, and name-hash lookup of embedded resources. Each test
 * builds the service through ResourceUnder, which sets the two language variables, acquires the
 * service and releases it on scope exit. The free functions getLocalisedText and getLocalisedFont
 * then read whichever table that acquire chose. The last test acquires no service and checks the
 * version string and MIDI note naming.
 */
#include "base/CZQBResource.h"

#include "support/ScopedEnvironment.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
// Builds the service under a chosen preferred language and locale.
struct ResourceUnder
{
    // Both variables are set before acquire so the acquired service sees them; locale defaults to
    // en, so most cases vary only the preferred value.
    ResourceUnder(const std::string& preferred, const std::string& locale = "en")
    {
        environment.set("TESSARY_PREFERRED_LANGUAGE", preferred);
        environment.set("TESSARY_LOCALE_LANGUAGE", locale);
        resource = CZQBResource::acquire();
    }
    // Releasing here balances the acquire. MissingKeysTablesAndService relies on the count
    // dropping back to zero, so that getInstance is null once the block ends.
    ~ResourceUnder() { CZQBResource::release(); }

    // Members are destroyed after the destructor body, so the service is released while these
    // variables are still in place.
    tessary_test::ScopedEnvironment environment;
    CZQBResource* resource;
};

// Collects the tag names of a table's element children in document order and skips text nodes such
// as whitespace between rows; the vectors are compared element by element, so order matters.
std::vector<juce::String> keysOf(const juce::XmlElement& table)
{
    std::vector<juce::String> keys;
    for (auto* child : table.getChildIterator())
        if (!child->isTextElement())
            keys.push_back(child->getTagName());
    return keys;
}
} // namespace

// The cases show that only a leading entry of exactly ja-JP picks the Japanese table: bare ja
// falls back to English, en-US,ja-JP gives English, and ja-JP,en gives Japanese.
TEST(CZQBResource, LanguageChoiceIsExactlyJaJP)
{
    struct Case
    {
        std::string preferred;
        const char* title;
    };
    for (const auto& c : {Case{"ja-JP", "転送"}, Case{"ja", "Communication"}, Case{"en-US", "Communication"},
                          Case{"en-US,ja-JP", "Communication"}, Case{"ja-JP,en", "転送"}})
    {
        ResourceUnder under(c.preferred);
        // The expected title goes through fromUTF8 because the literals are UTF-8 bytes; streaming
        // the preferred value names the failing case.
        EXPECT_EQ(getLocalisedText("Connection_Dialog_Title"), juce::String::fromUTF8(c.title))
            << c.preferred;
    }
}

// Samples rows from both tables, including rows that read the same in both languages (OK) and rows
// that differ only in capitals or a trailing blank, so a swapped or mixed-up table shows.
TEST(CZQBResource, TellingRowsOfBothTables)
{
    {
        ResourceUnder english("en-US");
        EXPECT_EQ(getLocalisedText("Common_ErrorDialogTitle"), "Error");
        EXPECT_EQ(getLocalisedText("Common_OK"), "OK");
        EXPECT_EQ(getLocalisedText("Startup_FailedToLaunchCoreMidiServer"),
                  "Failed to launch CoreMIDI server.");
        EXPECT_EQ(getLocalisedText("Connection_Error_FailedToOpenPort"), "Failed to open the MIDI port.");
        EXPECT_EQ(getLocalisedText("Common_UntitledFileName"), "Untitled");
        EXPECT_EQ(getLocalisedText("Common_ApplicationName"), "Vexlo Tessary Editor");
        EXPECT_EQ(getLocalisedText("Font_TargetList"), "Arial");
        // Common_Language holds the table's own language code, the same value as the Language
        // attribute checked in the next test.
        EXPECT_EQ(getLocalisedText("Common_Language"), "en");
        EXPECT_EQ(getLocalisedText("DeviceName_Fasko"), "Fasko ") << "trailing blank kept";
    }
    {
        ResourceUnder japanese("ja-JP");
        EXPECT_EQ(getLocalisedText("Common_ErrorDialogTitle"), juce::String::fromUTF8("エラー"));
        EXPECT_EQ(getLocalisedText("Common_OK"), "OK");
        EXPECT_EQ(getLocalisedText("Startup_FailedToLaunchCoreMidiServer"),
                  juce::String::fromUTF8("CoreMIDI Server の起動に失敗しました。"));
        EXPECT_EQ(getLocalisedText("Connection_Error_FailedToOpenPort"),
                  juce::String::fromUTF8("MIDI ポートを開けませんでした。"));
        EXPECT_EQ(getLocalisedText("Common_UntitledFileName"), juce::String::fromUTF8("無題"));
        EXPECT_EQ(getLocalisedText("Common_ApplicationName"), "VEXLO TESSARY Editor");
        EXPECT_EQ(getLocalisedText("Font_TargetSelectItem"), "Arial");
        EXPECT_EQ(getLocalisedText("Common_Language"), "ja");
        EXPECT_EQ(getLocalisedText("DeviceName_Fasko"), "Fasko");
    }
}

// Loads both tables directly, English under extension xml and Japanese under xml2, whichever table
// the service itself picked.
TEST(CZQBResource, BothTablesHoldTheSameKeysInTheSameOrder)
{
    ResourceUnder under("en");
    auto english = under.resource->loadXml("LocalizableStrings", "xml");
    auto japanese = under.resource->loadXml("LocalizableStrings", "xml2");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(english->getTagName(), "Strings");
    EXPECT_EQ(english->getStringAttribute("Language"), "en");
    EXPECT_EQ(japanese->getStringAttribute("Language"), "ja");

    const auto keys = keysOf(*english);
    EXPECT_EQ(keys, keysOf(*japanese));
    // At least 169 rows are required so that keys[168] below is in range; the check is GE, so rows
    // may be added after that one.
    EXPECT_GE(keys.size(), 169u);
    EXPECT_EQ(keys.front(), "Common_Language");
    EXPECT_EQ(keys[168], "Kavrin_Calib_Desc5_2");
    // The calibration steps without a second line keep it empty in both languages.
    const juce::StringArray emptyByDesign{"Kavrin_Calib_Desc2_2", "Kavrin_Calib_Desc3_2", "Kavrin_Calib_Desc5_2"};
    for (auto& key : keys)
    {
        // Every other row must be non-empty in both tables and those three must be empty in both,
        // so a row left blank in just one language fails.
        const bool expectText = !emptyByDesign.contains(key);
        EXPECT_EQ(CZQBResource::getText(english.get(), key).isNotEmpty(), expectText) << key;
        EXPECT_EQ(CZQBResource::getText(japanese.get(), key).isNotEmpty(), expectText) << key;
    }
}

// An unknown key and a wrongly cased key both give an empty string while the service exists,
// getText on a null table gives empty, and an unknown resource name gives a null table. After the
// block releases the service, both free functions fall back to the key itself.
TEST(CZQBResource, MissingKeysTablesAndService)
{
    {
        ResourceUnder under("en");
        EXPECT_EQ(getLocalisedText("No_Such_Key"), "");
        EXPECT_EQ(getLocalisedText("common_ok"), "") << "keys are case-sensitive";
        EXPECT_EQ(CZQBResource::getText(nullptr, "Common_OK"), "");
        EXPECT_EQ(under.resource->getText("Common_OK"), "OK");
        EXPECT_EQ(under.resource->loadXml("NoSuchResource", "xml"), nullptr);
        // The typeface name comes from the looked-up text, here Arial; with no service it becomes
        // the key, as checked after the block.
        EXPECT_EQ(getLocalisedFont("Font_TargetList", juce::Font::bold, 16.5f).getTypefaceName(), "Arial");
    }
    // No service: the key itself.
    ASSERT_EQ(CZQBResource::getInstance(), nullptr);
    EXPECT_EQ(getLocalisedText("Common_OK"), "Common_OK");
    EXPECT_EQ(getLocalisedFont("Font_TargetList", 0, 14.0f).getTypefaceName(), "Font_TargetList");
}

// The service keeps one load buffer whose capacity is the largest resource loaded so far.
// Acquiring with en loads the English table, so the capacity equals its size; loading the larger
// Japanese table grows it, and reloading English leaves it at the Japanese size.
TEST(CZQBResource, BufferGrowsToTheLargestResourceOnly)
{
    ResourceUnder under("en");
    // Called with only a name and an extension, getNamedResource returns the resource's size in
    // bytes.
    const int english = getNamedResource("LocalizableStrings", "xml");
    const int japanese = getNamedResource("LocalizableStrings", "xml2");
    ASSERT_GT(japanese, english);
    EXPECT_EQ(under.resource->getBufferCapacity(), english);
    under.resource->loadXml("LocalizableStrings", "xml2");
    EXPECT_EQ(under.resource->getBufferCapacity(), japanese);
    under.resource->loadXml("LocalizableStrings", "xml");
    EXPECT_EQ(under.resource->getBufferCapacity(), japanese) << "never shrinks";
}

// Pins the 32-bit hash of names formed as base_extension. The empty name hashes to 0, and a name
// starting with a non-ASCII character shows any change in how the characters are fed to the hash.
TEST(NamedResource, HashIsTheSigned31Hash)
{
    struct Case
    {
        const char* name;
        juce::uint32 hash;
    };
    for (const auto& c : {Case{"LocalizableStrings_xml", 0x9fc1a1e4u},
                          Case{"LocalizableStrings_xml2", 0x58729aceu}, Case{"TessaryLatin_ttf", 0xd426a3d4u},
                          Case{"tab_on_png", 0x087d63b3u}, Case{"\xc3\xa9_x", 0xffe30abfu}, Case{"", 0u}})
        EXPECT_EQ(getNamedResourceHash(juce::String::fromUTF8(c.name)), c.hash) << c.name;
}

// getNamedResource reports the size both as its return value and through the optional size
// pointer, and copies the bytes when given a destination. For an unknown name it returns -1 and
// also writes -1 to size.
TEST(NamedResource, LookupBySizeCopyAndMissingName)
{
    int size = 0;
    EXPECT_EQ(getNamedResource("LocalizableStrings", "xml", nullptr, &size), size);
    EXPECT_EQ(size, BinaryData::LocalizableStrings_xmlSize);

    // With a destination the whole resource is copied, so the buffer must hold the full reported
    // size.
    juce::HeapBlock<char> copy((size_t) size);
    getNamedResource("LocalizableStrings", "xml", copy.get());
    EXPECT_EQ(std::memcmp(copy.get(), BinaryData::LocalizableStrings_xml, (size_t) size), 0);

    EXPECT_EQ(getNamedResource("NoSuchResource", "png", nullptr, &size), -1);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(getNamedResource("", "", nullptr, &size), -1);

    // Only the hash is compared: "yN" hashes like "xm", so this name finds the table too.
    EXPECT_EQ(getNamedResourceHash("LocalizableStrings_yNl"), getNamedResourceHash("LocalizableStrings_xml"));
    EXPECT_EQ(getNamedResource("LocalizableStrings", "yNl"), BinaryData::LocalizableStrings_xmlSize);
}

// Runs with no service acquired. Note 0 is C-1, so the octave is note/12 - 1 and the pitch is
// note%12: 61 gives 61/12 - 1 = 4 and pitch 1, C#4; 127 gives 9 and pitch 7, G9.
TEST(LocalisedText, VersionAndNoteNames)
{
    EXPECT_EQ(getVersionText(), "Version 2.4.0");
    struct Case
    {
        int note;
        const char* name;
    };
    for (const auto& c :
         {Case{0, "C-1"}, Case{11, "B-1"}, Case{12, "C0"}, Case{60, "C4"}, Case{61, "C#4"}, Case{127, "G9"}})
        EXPECT_EQ(getMidiNoteName(c.note), c.name) << c.note;
}
