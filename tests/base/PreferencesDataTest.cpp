/*
 * Tests the preferences store through acquire and release. acquire hands out a PreferencesData
 * loaded from the settings file, or holding defaults, and release writes that file back. Every
 * test runs under a ScopedSettingsHome, so the file lives in a settings folder set up for the
 * test. The fixture writes raw bytes there before acquire to stage what start-up reads. The cases
 * cover the exact file written on first start, a round trip of each field, damaged or hostile
 * files falling back to defaults, the lenient parsing of values, and an unchanged rewrite when
 * nothing was edited.
 */
#include "base/PreferencesData.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace
{
// Joins text to itself the given number of times; zero or a negative count gives an empty string.
// It builds the 100000-deep nesting below.
std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

class PreferencesDataTest : public ::testing::Test
{
protected:
    // This path must equal PreferencesData::getPreferencesFile, which the first test checks, or
    // the staged bytes would never be read.
    juce::File file() const
    {
        return home.settingsFolder().getChildFile("VEXLO TESSARY Editor Preferences.xml");
    }

    void writeFile(const juce::String& text) { writeBytes(text.toStdString()); }

    // The settings folder is created first so the file can be placed in it before any acquire.
    void writeBytes(const std::string& bytes)
    {
        home.settingsFolder().createDirectory();
        ASSERT_TRUE(file().replaceWithData(bytes.data(), bytes.size()));
    }

    // The defaults are both flags on, manual port setting off, empty port names and folder,
    // lastBrowserContent 2 and no history.
    static void expectDefaults(const PreferencesData& p)
    {
        EXPECT_TRUE(p.enableAutoReceive);
        EXPECT_TRUE(p.warningBeforeWriting);
        EXPECT_FALSE(p.midiPortManualSetting);
        EXPECT_EQ(p.midiInPortName, "");
        EXPECT_EQ(p.midiOutPortName, "");
        EXPECT_EQ(p.lastBrowserContent, 2);
        EXPECT_EQ(p.lastFileBrowserFolder, "");
        EXPECT_TRUE(p.fileBrowserHistories.isEmpty());
    }

    tessary_test::ScopedSettingsHome home;
};
} // namespace

TEST_F(PreferencesDataTest, FirstStartGivesDefaultsAndShutDownWritesTheFile)
{
    // Asking for the file's path is enough to create the settings folder.
    EXPECT_EQ(PreferencesData::getPreferencesFile(), file());
    EXPECT_TRUE(home.settingsFolder().isDirectory()) << "the folder is made when the file is asked for";

    // With no file on disk acquire gives defaults, and release then creates the file.
    auto* p = PreferencesData::acquire();
    expectDefaults(*p);
    PreferencesData::release();

    ASSERT_TRUE(file().existsAsFile());
    const auto text = file().loadFileAsString();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_TRUE(text.contains("\r\n"));
    // The exact layout written is a UTF-8 declaration, CRLF line ends, a blank line after the
    // declaration, a two-space indent and one element per key in a fixed order with its Value
    // attribute. An empty history becomes a self-closing element.
    EXPECT_EQ(text, juce::String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "\r\n"
                                 "<TessaryEditorPreferences>\r\n"
                                 "  <EnableAutoReceive Value=\"true\"/>\r\n"
                                 "  <WarningBeforeWriting Value=\"true\"/>\r\n"
                                 "  <MidiPortManualSetting Value=\"false\"/>\r\n"
                                 "  <MidiInPortName Value=\"\"/>\r\n"
                                 "  <MidiOutPortName Value=\"\"/>\r\n"
                                 "  <LastBrowserContent Value=\"2\"/>\r\n"
                                 "  <LastFileBrowserFolder Value=\"\"/>\r\n"
                                 "  <FileBrowserHistories/>\r\n"
                                 "</TessaryEditorPreferences>\r\n"));
}

// Markup characters and non-ASCII in a port name, a negative integer and a repeated history entry
// must all survive a release followed by a new acquire.
TEST_F(PreferencesDataTest, RoundTripOfEveryField)
{
    auto* p = PreferencesData::acquire();
    p->enableAutoReceive = false;
    p->warningBeforeWriting = false;
    p->midiPortManualSetting = true;
    p->midiInPortName = juce::String::fromUTF8("Device - Port 1 <&\"'> ポート");
    p->midiOutPortName = "Device - Port 2";
    p->lastBrowserContent = -1;
    p->lastFileBrowserFolder = "/home/user/My Scenes";
    p->fileBrowserHistories = juce::StringArray{"/a", "/b c", "/a"};
    PreferencesData::release();

    p = PreferencesData::acquire();
    EXPECT_FALSE(p->enableAutoReceive);
    EXPECT_FALSE(p->warningBeforeWriting);
    EXPECT_TRUE(p->midiPortManualSetting);
    EXPECT_EQ(p->midiInPortName, juce::String::fromUTF8("Device - Port 1 <&\"'> ポート"));
    EXPECT_EQ(p->midiOutPortName, "Device - Port 2");
    EXPECT_EQ(p->lastBrowserContent, -1);
    EXPECT_EQ(p->lastFileBrowserFolder, "/home/user/My Scenes");
    EXPECT_EQ(p->fileBrowserHistories, (juce::StringArray{"/a", "/b c", "/a"}));
    PreferencesData::release();
    // The negative number is stored as plain decimal text.
    EXPECT_TRUE(file().loadFileAsString().contains("<LastBrowserContent Value=\"-1\"/>"));
}

TEST_F(PreferencesDataTest, DamagedOrForeignFilesGiveDefaults)
{
    // The damaged inputs are empty, not XML, cut short, a foreign root, control bytes, invalid
    // UTF-8, very deep nesting and a self-referring entity. Several of them carry
    // EnableAutoReceive false, so any partial read would break expectDefaults.
    const std::string damaged[] = {
        "",
        "not xml at all",
        "<TessaryEditorPreferences><EnableAutoReceive Value=\"false\"",
        "<?xml version=\"1.0\"?><Preferences><EnableAutoReceive Value=\"false\"/></Preferences>",
        std::string("\x00\x01\x02", 3),
        "<TessaryEditorPreferences>\xff\xfe</Broken>",
        // Nested deep enough to overflow the parser's stack, and an entity
        // that names itself: refused before they are parsed.
        "<TessaryEditorPreferences><EnableAutoReceive Value=\"false\"/>" + repeated("<a>", 100000) +
            repeated("</a>", 100000) + "</TessaryEditorPreferences>",
        "<!DOCTYPE TessaryEditorPreferences [<!ENTITY e \"x&e;\">]><TessaryEditorPreferences>&e;"
        "<EnableAutoReceive Value=\"false\"/></TessaryEditorPreferences>",
    };
    for (const auto& text : damaged)
    {
        writeBytes(text);
        auto* p = PreferencesData::acquire();
        expectDefaults(*p);
        PreferencesData::release();
        // Release replaces the damaged file with a well-formed one.
        EXPECT_TRUE(file().loadFileAsString().contains("<TessaryEditorPreferences>"))
            << "overwritten at shut-down";
    }
}

TEST_F(PreferencesDataTest, ValueParsingRules)
{
    struct Case
    {
        const char* value;
        bool expected;
    };
    // true comes from yes, Y, 1, T and " true" with its leading space; false comes from 0, off,
    // the empty string, false and no. Each value goes to two boolean keys at once so both keys
    // must agree.
    for (const auto& c :
         {Case{"yes", true}, Case{"Y", true}, Case{"1", true}, Case{" true", true}, Case{"T", true},
          Case{"0", false}, Case{"off", false}, Case{"", false}, Case{"false", false}, Case{"no", false}})
    {
        writeFile(juce::String("<TessaryEditorPreferences><MidiPortManualSetting Value=\"") + c.value +
                  "\"/><EnableAutoReceive Value=\"" + c.value + "\"/></TessaryEditorPreferences>");
        auto* p = PreferencesData::acquire();
        EXPECT_EQ(p->enableAutoReceive, c.expected) << c.value;
        EXPECT_EQ(p->midiPortManualSetting, c.expected) << c.value;
        PreferencesData::release();
    }

    // Missing attributes keep defaults; order does not matter; empty items are skipped;
    // the integer takes leading digits.
    writeFile("<TessaryEditorPreferences>"
              "<FileBrowserHistories><Item Value=\"/one\"/><Item Value=\"\"/><Item/><Other Value=\"/x\"/>"
              "<Item Value=\"/two\"/></FileBrowserHistories>"
              "<LastBrowserContent Value=\"1abc\"/>"
              "<EnableAutoReceive/>"
              "<WarningBeforeWriting Value=\"0\"/><WarningBeforeWriting Value=\"1\"/>"
              "<MidiInPortName/>"
              "</TessaryEditorPreferences>");
    // EnableAutoReceive has no Value attribute, so it keeps its default of true.
    auto* p = PreferencesData::acquire();
    EXPECT_TRUE(p->enableAutoReceive);
    // The first WarningBeforeWriting element, "0", wins over the later "1".
    EXPECT_FALSE(p->warningBeforeWriting) << "the first element of a key counts";
    // From "1abc" only the leading digits are read, giving 1.
    EXPECT_EQ(p->lastBrowserContent, 1);
    EXPECT_EQ(p->midiInPortName, "");
    // The empty Item, the Item without a value and the Other element are dropped, and the order of
    // what remains is kept.
    EXPECT_EQ(p->fileBrowserHistories, (juce::StringArray{"/one", "/two"}));
    PreferencesData::release();

    // A value with no leading digits gives 0, not the default of 2.
    writeFile("<TessaryEditorPreferences><LastBrowserContent Value=\"none\"/></TessaryEditorPreferences>");
    p = PreferencesData::acquire();
    EXPECT_EQ(p->lastBrowserContent, 0);
    PreferencesData::release();
}

// The saved file follows the table order, not the order in the file read, and "no" is rewritten as
// "false". A second unchanged run must then give identical text.
TEST_F(PreferencesDataTest, UnchangedRunRewritesTheSameValues)
{
    writeFile("<TessaryEditorPreferences><LastFileBrowserFolder Value=\"/f\"/>"
              "<EnableAutoReceive Value=\"no\"/></TessaryEditorPreferences>");
    PreferencesData::acquire();
    PreferencesData::release();
    const auto first = file().loadFileAsString();
    EXPECT_TRUE(first.indexOf("EnableAutoReceive") < first.indexOf("LastFileBrowserFolder")) << "table order";
    EXPECT_TRUE(first.contains("<EnableAutoReceive Value=\"false\"/>"));

    PreferencesData::acquire();
    PreferencesData::release();
    EXPECT_EQ(file().loadFileAsString(), first);
}
