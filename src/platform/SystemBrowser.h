#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace tessary_editor::platform
{
// Opens a web address in the user's default browser. Only http and https
// addresses are passed on; anything else (file:, javascript:, custom schemes,
// text that is no address) is refused, so no outside text can start a program.
class SystemBrowser
{
public:
    // True when the address was handed to the browser and it could be started.
    static bool open(const juce::String& address);

    // True for a well-formed http or https address with a host.
    static bool isAllowedAddress(const juce::String& address);

    // Replaces the launcher (tests record instead of starting a browser);
    // an empty function brings back the default.
    static void setLauncher(std::function<bool(const juce::URL&)> launcher);
};
} // namespace tessary_editor::platform
