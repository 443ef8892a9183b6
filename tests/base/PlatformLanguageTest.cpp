/*
 * Checks how language tags and a locale language code are derived from the POSIX locale variables
 * and two override variables, and how the settings and runtime folders are chosen from HOME and
 * the XDG variables. Each language test first clears every variable the lookup reads, so the shell
 * that runs the tests cannot change the results. The preferred-language list and the locale code
 * are checked together to show that they come from different sources.
 */
#include "base/PlatformLanguage.h"
#include "base/UserFolders.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

using tessary_editor::platform::PlatformLanguage;
using tessary_editor::platform::UserFolders;

namespace
{
// Holds the ScopedEnvironment that the cases also use to set values, and clears all six variables
// the language lookup reads, so each case sees only the variables it sets.
struct LanguageEnvironment
{
    LanguageEnvironment()
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "TESSARY_PREFERRED_LANGUAGE",
                                 "TESSARY_LOCALE_LANGUAGE"})
            environment.unset(name);
    }
    tessary_test::ScopedEnvironment environment;
};
} // namespace

TEST(PlatformLanguage, TagsFromPosixLocales)
{
    // The region after the underscore becomes a hyphenated subtag, and the encoding after the dot
    // or the modifier after @ is dropped: ja_JP.UTF-8 gives ja-JP and de_DE@euro gives de-DE.
    EXPECT_EQ(PlatformLanguage::toLanguageTag("ja_JP.UTF-8"), "ja-JP");
    EXPECT_EQ(PlatformLanguage::toLanguageTag("de_DE@euro"), "de-DE");
    EXPECT_EQ(PlatformLanguage::toLanguageTag("en"), "en");
    // C and POSIX name no language, so they give an empty tag, as an empty string does.
    EXPECT_EQ(PlatformLanguage::toLanguageTag("C"), "");
    EXPECT_EQ(PlatformLanguage::toLanguageTag("POSIX"), "");
    EXPECT_EQ(PlatformLanguage::toLanguageTag(""), "");
}

TEST(PlatformLanguage, PreferredLanguagesAndLocaleFromTheEnvironment)
{
    struct Case
    {
        // A null pointer leaves that variable unset for the case.
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        juce::StringArray preferred;
        const char* locale;
    };
    // LC_ALL is taken before LC_MESSAGES, and LC_MESSAGES before LANG. LANGUAGE is a
    // colon-separated list placed ahead of the locale's tag: ja_JP:en with LANG en_US gives ja-JP,
    // en, en-US. The locale code still comes from LANG (en). With nothing set, or with C.UTF-8,
    // both fall back to en.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {"en"}, "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", {"en"}, "en"},
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", {"ja-JP"}, "ja"},
        {nullptr, "en_US.UTF-8", nullptr, "ja_JP.UTF-8", {"en-US"}, "en"},
        {nullptr, nullptr, "ja_JP.UTF-8", "en_GB.UTF-8", {"ja-JP"}, "ja"},
        {"ja_JP:en", nullptr, nullptr, "en_US.UTF-8", {"ja-JP", "en", "en-US"}, "en"},
        {"ja", nullptr, nullptr, "ja_JP.UTF-8", {"ja", "ja-JP"}, "ja"},
    };
    for (const auto& c : cases)
    {
        // A fresh scope for each case, so variables from an earlier row are gone.
        LanguageEnvironment scoped;
        if (c.language)
            scoped.environment.set("LANGUAGE", c.language);
        if (c.lcAll)
            scoped.environment.set("LC_ALL", c.lcAll);
        if (c.lcMessages)
            scoped.environment.set("LC_MESSAGES", c.lcMessages);
        if (c.lang)
            scoped.environment.set("LANG", c.lang);
        // LANG is streamed into the message so a failure names its row.
        EXPECT_EQ(PlatformLanguage::getPreferredLanguages(), c.preferred) << (c.lang ? c.lang : "-");
        EXPECT_EQ(PlatformLanguage::getLocaleLanguageCode(), c.locale) << (c.lang ? c.lang : "-");
    }
}

// TESSARY_PREFERRED_LANGUAGE replaces only the preferred list, and the locale code still follows
// LANG. A comma-separated value gives several tags. TESSARY_LOCALE_LANGUAGE separately replaces
// the locale code.
TEST(PlatformLanguage, OverridesAreIndependent)
{
    LanguageEnvironment scoped;
    scoped.environment.set("LANG", "en_US.UTF-8");
    scoped.environment.set("TESSARY_PREFERRED_LANGUAGE", "ja-JP");
    EXPECT_EQ(PlatformLanguage::getPreferredLanguages(), juce::StringArray{"ja-JP"});
    EXPECT_EQ(PlatformLanguage::getLocaleLanguageCode(), "en");

    scoped.environment.set("TESSARY_PREFERRED_LANGUAGE", "en-US,ja-JP");
    scoped.environment.set("TESSARY_LOCALE_LANGUAGE", "ja");
    EXPECT_EQ(PlatformLanguage::getPreferredLanguages(), (juce::StringArray{"en-US", "ja-JP"}));
    EXPECT_EQ(PlatformLanguage::getLocaleLanguageCode(), "ja");
}

// The settings folder is taken from XDG_CONFIG_HOME only when that path is absolute, and otherwise
// from HOME/.config. The runtime folder is XDG_RUNTIME_DIR, or the system temp directory when that
// variable is unset.
TEST(UserFolders, SettingsAndRuntimeFolders)
{
    tessary_test::ScopedEnvironment environment;
    environment.set("HOME", "/home/someone");
    environment.set("XDG_CONFIG_HOME", "/tmp/config-here");
    EXPECT_EQ(UserFolders::getSettingsFolder().getFullPathName(), "/tmp/config-here/VEXLO TESSARY Editor");

    environment.unset("XDG_CONFIG_HOME");
    EXPECT_EQ(UserFolders::getSettingsFolder().getFullPathName(),
              "/home/someone/.config/VEXLO TESSARY Editor");
    environment.set("XDG_CONFIG_HOME", "relative/path"); // not absolute: ignored
    EXPECT_EQ(UserFolders::getSettingsFolder().getFullPathName(),
              "/home/someone/.config/VEXLO TESSARY Editor");

    environment.set("XDG_RUNTIME_DIR", "/run/user/1234");
    EXPECT_EQ(UserFolders::getRuntimeFolder().getFullPathName(), "/run/user/1234");
    environment.unset("XDG_RUNTIME_DIR");
    EXPECT_EQ(UserFolders::getRuntimeFolder(), juce::File::getSpecialLocation(juce::File::tempDirectory));
}
