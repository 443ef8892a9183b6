/*
 * SystemBrowser::open hands an address to the launcher only when isAllowedAddress accepts it. The
 * test installs a recording launcher and checks each case against both calls.
 */
#include "platform/SystemBrowser.h"

#include <gtest/gtest.h>

using tessary_editor::platform::SystemBrowser;

TEST(SystemBrowser, PassesOnlyHttpAndHttpsAddresses)
{
    std::vector<juce::String> launched;
    SystemBrowser::setLauncher(
        [&](const juce::URL& url)
        {
            launched.push_back(url.toString(true));
            return true;
        });

    struct Case
    {
        const char* address;
        bool allowed;
    };
    // The scheme is matched without regard to case. An address needs http or https, "//" and a
    // host; a leading blank, an inner space, quotes or a host starting with '-' are refused.
    const Case cases[] = {
        {"https://www.example.com/index.php?hl=en", true},
        {"http://example.com", true},
        {"HTTPS://example.com/a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"example.com", false},
        {"https:example.com", false},
        {"https://", false},
        {"", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://-oProxyCommand=x", false},
        {"https://example.com/\"quoted\"", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(SystemBrowser::isAllowedAddress(c.address), c.allowed) << c.address;
        launched.clear();
        EXPECT_EQ(SystemBrowser::open(c.address), c.allowed) << c.address;
        EXPECT_EQ(launched.size(), c.allowed ? 1u : 0u) << c.address;
    }
    // Clears the recording launcher, which captures a local of this test.
    SystemBrowser::setLauncher({});
}
