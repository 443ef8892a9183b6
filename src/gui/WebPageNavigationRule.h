#pragma once

#include <juce_core/juce_core.h>

// Decides where an address the web page wants to go to is shown. Only
// encrypted pages of the listed domains (or their sub-domains) and the blank
// page stay inside the editor; other web addresses go to the system browser;
// script addresses and any other scheme go nowhere.
class WebPageNavigationRule
{
public:
    enum class Decision
    {
        loadInPage,
        openInSystemBrowser,
        refuse,
    };

    static constexpr const char* blankPage = "about:blank";

    static Decision decide(const juce::String& address, const juce::StringArray& domains);

    // Lower-case host of an http or https address ("" when there is none or
    // the address is not well-formed); port and user information are dropped.
    static juce::String getHost(const juce::String& address);

    // True when host is domain or ends with "." and domain, ignoring case.
    static bool hostMatchesDomain(const juce::String& host, const juce::String& domain);
};
