/*
 * Builds per-user folder paths from the XDG variables. When a variable is unset or not absolute,
 * it falls back to the home config folder or the system temp folder.
 */
#include "base/UserFolders.h"

#include <cstdlib>

namespace tessary_editor::platform
{
namespace
{
juce::String absolutePathFrom(const char* variable)
{
    const char* value = std::getenv(variable);
    if (value == nullptr)
        return {};
    auto path = juce::String::fromUTF8(value);
    // A relative value counts as unset, as the XDG base directory rules say: a value of "config"
    // gives an empty result.
    return juce::File::isAbsolutePath(path) ? path : juce::String();
}
} // namespace

juce::File UserFolders::getSettingsFolder()
{
    auto base = absolutePathFrom("XDG_CONFIG_HOME");
    // This only builds the path; the caller creates the folder when it needs one.
    juce::File config =
        base.isNotEmpty()
            ? juce::File(base)
            : juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".config");
    return config.getChildFile(applicationFolderName);
}

juce::File UserFolders::getRuntimeFolder()
{
    auto base = absolutePathFrom("XDG_RUNTIME_DIR");
    return base.isNotEmpty() ? juce::File(base) : juce::File::getSpecialLocation(juce::File::tempDirectory);
}
} // namespace tessary_editor::platform
