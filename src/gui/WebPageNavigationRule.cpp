/*
 * Sorts addresses by scheme and host: schemeOf and getHost parse strictly and return an empty
 * string on anything unusual, and decide turns an empty host into a refusal.
 */
#include "gui/WebPageNavigationRule.h"

namespace
{
juce::String schemeOf(const juce::String& address)
{
    // No colon, or a colon first, means no scheme; any character outside letters, digits, plus,
    // minus and dot also gives none, while "C:\path" gives "c" and is refused.
    const int colon = address.indexOfChar(':');
    if (colon <= 0)
        return {};
    const auto scheme = address.substring(0, colon);
    return scheme.containsOnly("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.")
               ? scheme.toLowerCase()
               : juce::String();
}

bool hasControlOrSpace(const juce::String& text)
{
    // A space, control character or DEL anywhere rejects the whole address.
    for (auto c : text)
        if (c <= 0x20 || c == 0x7f)
            return true;
    return false;
}
} // namespace

juce::String WebPageNavigationRule::getHost(const juce::String& address)
{
    if (hasControlOrSpace(address))
        return {};
    const auto scheme = schemeOf(address);
    if (scheme != "http" && scheme != "https")
        return {};
    const auto rest = address.substring(scheme.length() + 1);
    if (!rest.startsWith("//"))
        return {};

    // The authority ends at the first path, query or fragment mark; browsers
    // treat a backslash as a slash in web addresses.
    auto authority = rest.substring(2);
    const int end = authority.indexOfAnyOf("/?#\\");
    if (end >= 0)
        authority = authority.substring(0, end);
    // User information comes before the last '@'.
    authority = authority.fromLastOccurrenceOf("@", false, false);
    if (authority.startsWithChar('['))
        return {}; // literal addresses are never listed domains
    auto host = authority.upToFirstOccurrenceOf(":", false, false).toLowerCase();
    // An empty host, a leading dot or an empty label between dots gives no host.
    if (host.isEmpty() || host.startsWithChar('.') || host.contains(".."))
        return {};
    return host;
}

bool WebPageNavigationRule::hostMatchesDomain(const juce::String& host, const juce::String& domain)
{
    const auto listed = domain.trim().toLowerCase();
    if (host.isEmpty() || listed.isEmpty())
        return false;
    // The dot is required, so "badexample.com" does not match the domain "example.com".
    return host == listed || host.endsWith("." + listed);
}

WebPageNavigationRule::Decision WebPageNavigationRule::decide(const juce::String& address,
                                                              const juce::StringArray& domains)
{
    if (address == blankPage)
        return Decision::loadInPage;

    // The scheme is read after trimming, but getHost sees the untrimmed address and rejects its
    // leading space, so such an address is refused.
    const auto scheme = schemeOf(address.trimStart());
    if (scheme == "https")
    {
        const auto host = getHost(address);
        for (auto& domain : domains)
            if (hostMatchesDomain(host, domain))
                return Decision::loadInPage;
        return host.isNotEmpty() ? Decision::openInSystemBrowser : Decision::refuse;
    }
    if (scheme == "http")
        return getHost(address).isNotEmpty() ? Decision::openInSystemBrowser : Decision::refuse;
    // javascript:, data:, file: and anything else.
    return Decision::refuse;
}
