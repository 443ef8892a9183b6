/*
 * Checks an address before handing it either to the default browser or to a launcher set through
 * setLauncher. That launcher is a function-local static guarded by a file-wide mutex.
 */
#include "platform/SystemBrowser.h"

#include <mutex>

namespace tessary_editor::platform
{
namespace
{
std::mutex launcherLock;
std::function<bool(const juce::URL&)>& launcher()
{
    static std::function<bool(const juce::URL&)> f;
    return f;
}
} // namespace

bool SystemBrowser::isAllowedAddress(const juce::String& address)
{
    const auto trimmed = address.trim();
    // Leading or trailing white space, quotes, angle brackets, backslashes and backticks are all
    // refused before the URL is parsed.
    if (trimmed != address || trimmed.isEmpty() || trimmed.containsAnyOf(" \t\r\n\"'<>\\`"))
        return false;
    const juce::URL url(trimmed);
    const auto scheme = url.getScheme().toLowerCase();
    if (scheme != "http" && scheme != "https")
        return false;
    // The text after the scheme must start with "//" and a host name.
    if (!trimmed.substring(scheme.length()).startsWith("://"))
        return false;
    const auto host = url.getDomain();
    return host.isNotEmpty() && !host.startsWithChar('-');
}

bool SystemBrowser::open(const juce::String& address)
{
    if (!isAllowedAddress(address))
        return false;
    const juce::URL url(address);
    std::function<bool(const juce::URL&)> replacement;
    {
        std::scoped_lock guard(launcherLock);
        // The launcher is copied under the lock and called outside it, so a launcher may itself
        // call setLauncher without deadlock.
        replacement = launcher();
    }
    if (replacement)
        return replacement(url);
    return url.launchInDefaultBrowser();
}

void SystemBrowser::setLauncher(std::function<bool(const juce::URL&)> newLauncher)
{
    std::scoped_lock guard(launcherLock);
    launcher() = std::move(newLauncher);
}
} // namespace tessary_editor::platform
