#pragma once

#include <juce_core/juce_core.h>

namespace tessary_editor::platform
{
// The user's language as the desktop reports it. Read from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG; each answer can be forced on its own with
// TESSARY_PREFERRED_LANGUAGE and TESSARY_LOCALE_LANGUAGE, so tests can mix a
// Japanese preferred language with an English locale and the other way round.
class PlatformLanguage
{
public:
    // Preferred languages, most wanted first, as language tags: "ja_JP.UTF-8"
    // gives "ja-JP", "en" stays "en". Never empty ("en" when nothing is set).
    static juce::StringArray getPreferredLanguages();

    // The locale's language code alone: "ja_JP.UTF-8" gives "ja"; "en" when unset or C/POSIX.
    static juce::String getLocaleLanguageCode();

    // "ja_JP.UTF-8@x" -> "ja-JP"; "C", "POSIX" and empty -> empty.
    static juce::String toLanguageTag(const juce::String& posixLocale);
};
} // namespace tessary_editor::platform
