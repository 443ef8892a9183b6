/*
 * Reads the user's language from environment variables. environment trims each value,
 * messagesLocale picks the first one set among LC_ALL, LC_MESSAGES and LANG, and toLanguageTag
 * turns a POSIX locale into a tag that both public queries then filter or shorten.
 */
#include "base/PlatformLanguage.h"

#include <cstdlib>

namespace tessary_editor::platform
{
namespace
{
juce::String environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? juce::String::fromUTF8(value).trim() : juce::String();
}

// The locale that governs messages, in POSIX precedence.
juce::String messagesLocale()
{
    // The first non-empty variable wins, so an LC_ALL that is set but blank falls through to
    // LC_MESSAGES.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        auto value = environment(name);
        if (value.isNotEmpty())
            return value;
    }
    return {};
}
} // namespace

juce::String PlatformLanguage::toLanguageTag(const juce::String& posixLocale)
{
    // The codeset and the modifier are cut off: "de_DE.UTF-8@euro" becomes "de_DE", then "de-DE".
    auto locale =
        posixLocale.trim().upToFirstOccurrenceOf(".", false, false).upToFirstOccurrenceOf("@", false, false);
    if (locale.isEmpty() || locale == "C" || locale == "POSIX")
        return {};
    return locale.replaceCharacter('_', '-');
}

juce::StringArray PlatformLanguage::getPreferredLanguages()
{
    juce::StringArray languages;

    auto forced = environment("TESSARY_PREFERRED_LANGUAGE");
    if (forced.isNotEmpty())
    {
        // The forced value may separate entries with commas or colons, and it replaces the whole
        // environment list.
        languages.addTokens(forced, ",:", "");
    }
    else
    {
        // LANGUAGE is a colon-separated priority list; the messages locale comes after it.
        languages.addTokens(environment("LANGUAGE"), ":", "");
        languages.add(messagesLocale());
    }

    juce::StringArray tags;
    for (auto& entry : languages)
    {
        // Entries that map to C, POSIX or empty are dropped, and each duplicate keeps its first
        // position: LANGUAGE "ja:ja_JP" with LANG "ja_JP.UTF-8" gives "ja", "ja-JP".
        auto tag = toLanguageTag(entry);
        if (tag.isNotEmpty())
            tags.addIfNotAlreadyThere(tag);
    }
    if (tags.isEmpty())
        tags.add("en");
    return tags;
}

juce::String PlatformLanguage::getLocaleLanguageCode()
{
    auto forced = environment("TESSARY_LOCALE_LANGUAGE");
    // A forced value is returned as it is, without being cut at '-'.
    if (forced.isNotEmpty())
        return forced;

    auto tag = toLanguageTag(messagesLocale());
    if (tag.isEmpty())
        return "en";
    // "pt-BR" gives "pt"; a tag without '-' is returned whole.
    return tag.upToFirstOccurrenceOf("-", false, false);
}
} // namespace tessary_editor::platform
