// The seeds of the preferences-file fuzz target (tests/base/corpus, made by
// its make_seeds.py) and the inputs the fuzzer kept, run through the
// target's own code as ordinary tests.
#include "base/PreferencesData.h"
#include "base/fuzz/PreferencesFuzzTarget.h"

#include "support/ScopedEnvironment.h"
#include "support/SeedFolder.h"

#include <gtest/gtest.h>

// Feeds each seed's bytes through runPreferencesInput, the code the fuzz target runs, into one
// PreferencesData reused for every seed. Inside that function, any input that loads must survive
// being written and read again unchanged, so even seeds with no entry below are checked.
TEST(PreferencesFuzzCorpus, SeedsReadAsWritten)
{
    tessary_test::ScopedSettingsHome home;
    PreferencesData preferences;
    // The expected return for each named seed: 1 when the file was taken, 0 when it was refused.
    // The refused seeds are a foreign root, a file cut short, a lone byte-order mark and a
    // multi-byte character cut at the end.
    const std::map<juce::String, int> taken = {
        {"as_written", 1},           {"defaults_only", 1},
        {"other_root", 0},           {"entities_and_accents", 1},
        {"utf16_with_bom", 1},       {"utf8_with_bom", 1},
        {"duplicate_keys", 1},       {"cut_short", 0},
        {"nested_elements", 1},      {"comments_and_cdata", 1},
        {"byte_order_mark_only", 0}, {"cut_character_at_end", 0},
    };
    const auto seeds = tessary_test::readSeedFolder(
        juce::File(TESSARY_BASE_TEST_DIR).getChildFile("corpus").getChildFile("preferences"));
    // The folder may hold inputs kept by the fuzzer beyond the named seeds, but at least as many
    // files as are named.
    ASSERT_GE(seeds.size(), taken.size());
    for (const auto& [name, bytes] : seeds)
    {
        // Labels any failure inside the loop with the seed's name.
        SCOPED_TRACE(name.toStdString());
        const int result = tessary_editor::fuzz::runPreferencesInput(preferences, bytes.data(), bytes.size());
        if (const auto it = taken.find(name); it != taken.end())
        {
            EXPECT_EQ(result, it->second);
        }

        // These four seeds must read as the same settings, whatever their encoding or repeated
        // keys.
        if (name == "as_written" || name == "utf16_with_bom" || name == "utf8_with_bom" ||
            name == "duplicate_keys")
        {
            EXPECT_FALSE(preferences.warningBeforeWriting);
            EXPECT_TRUE(preferences.midiPortManualSetting);
            EXPECT_EQ(preferences.midiInPortName, "Ambrel - MIDI OUT");
            EXPECT_EQ(preferences.lastBrowserContent, 0);
        }
        if (name == "entities_and_accents")
        {
            // Entities must decode to their characters, and the UTF-8 accented and CJK text must
            // be kept byte for byte.
            EXPECT_EQ(preferences.midiInPortName,
                      juce::String::fromUTF8("P&Q <Port> \xe4\xb8\x80 caf\xc3\xa9"));
            EXPECT_EQ(preferences.lastBrowserContent, -7);
            EXPECT_TRUE(preferences.enableAutoReceive);
            EXPECT_EQ(preferences.fileBrowserHistories, juce::StringArray("\"quoted\""));
        }
        if (name == "other_root" || name == "cut_short")
        {
            EXPECT_EQ(preferences.midiInPortName, "") << "the defaults stay";
        }
    }
}
