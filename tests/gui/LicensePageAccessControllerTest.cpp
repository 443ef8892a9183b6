#include "base/CZQBResource.h"
#include "gui/LicensePageAccessController.h"
#include "gui/WebPageNavigationRule.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace
{
class LicensePageAccessControllerTest : public ::testing::Test
{
protected:
    juce::File file() const
    {
        return home.settingsFolder().getChildFile("VEXLO TESSARY Editor LicenseAccessURL.xml");
    }

    void writeFile(const juce::String& text)
    {
        home.settingsFolder().createDirectory();
        ASSERT_TRUE(file().replaceWithText(text));
    }

    // Builds the service with the string table of the given preferred language.
    void buildWith(const std::string& preferredLanguage)
    {
        environment.set("TESSARY_PREFERRED_LANGUAGE", preferredLanguage);
        CZQBResource::acquire();
        LicensePageAccessController::acquire();
    }

    void TearDown() override
    {
        LicensePageAccessController::release();
        CZQBResource::release();
    }

    static LicensePageAccessController& controller() { return *LicensePageAccessController::getInstance(); }

    tessary_test::ScopedSettingsHome home;
    tessary_test::ScopedEnvironment environment;
};

const char* const defaultDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "\r\n"
    "<LicensePageAccessURL>\r\n"
    "  <LicensePageInformationVersion Value=\"0\"/>\r\n"
    "  <AccessURL-ja Value=\"https://www.vexlo-tessary.example/index.php?hl=ja\"/>\r\n"
    "  <AccessURL-en Value=\"https://www.vexlo-tessary.example/index.php?hl=en\"/>\r\n"
    "  <ShowInEditorDomains>\r\n"
    "    <Item Value=\"www.vexlo-tessary.example\"/>\r\n"
    "  </ShowInEditorDomains>\r\n"
    "</LicensePageAccessURL>\r\n";
} // namespace

TEST_F(LicensePageAccessControllerTest, FirstStartWritesTheDefaultFileAndReadsIt)
{
    EXPECT_EQ(LicensePageAccessController::getSettingsFile(), file());
    EXPECT_TRUE(home.settingsFolder().isDirectory());

    buildWith("en-US");
    ASSERT_TRUE(file().existsAsFile());
    EXPECT_EQ(file().loadFileAsString(), defaultDocument);
    EXPECT_EQ(controller().getAccessUrl(), "https://www.vexlo-tessary.example/index.php?hl=en");
    EXPECT_EQ(controller().getShowInEditorDomains(), juce::StringArray("www.vexlo-tessary.example"));
}

TEST_F(LicensePageAccessControllerTest, DamagedForeignOrNegativeVersionFilesAreReplaced)
{
    const auto deep = "<LicensePageAccessURL><LicensePageInformationVersion Value=\"3\"/>" +
                      juce::String::repeatedString("<a>", 100000) + "</LicensePageAccessURL>";
    const juce::String cases[] = {
        "",
        "<LicensePageAccessURL><LicensePageInformationVersion Value=\"0\"/>", // cut short
        deep, // nested past what the parser's stack holds
        "<Preferences><LicensePageInformationVersion Value=\"3\"/></Preferences>",
        "<licensepageaccessurl><LicensePageInformationVersion Value=\"3\"/></licensepageaccessurl>",
        "<LicensePageAccessURL><AccessURL-en Value=\"https://a.example/\"/></LicensePageAccessURL>",
        "<LicensePageAccessURL><LicensePageInformationVersion Value=\"-1\"/>"
        "<AccessURL-en Value=\"https://a.example/\"/></LicensePageAccessURL>",
    };
    for (const auto& text : cases)
    {
        writeFile(text);
        buildWith("en-US");
        EXPECT_EQ(file().loadFileAsString(), defaultDocument) << text;
        EXPECT_EQ(controller().getAccessUrl(), "https://www.vexlo-tessary.example/index.php?hl=en") << text;
        TearDown();
    }
}

TEST_F(LicensePageAccessControllerTest, AFolderAtThePathIsLeftAndGivesNothing)
{
    ASSERT_TRUE(file().createDirectory());
    buildWith("en-US");
    EXPECT_TRUE(file().isDirectory());
    EXPECT_EQ(controller().getAccessUrl(), "");
    EXPECT_TRUE(controller().getShowInEditorDomains().isEmpty());
}

TEST_F(LicensePageAccessControllerTest, AFileOfVersionZeroOrMoreIsKeptAndReadAsItStands)
{
    const juce::String text =
        "<LicensePageAccessURL>"
        "<LicensePageInformationVersion Value=\"7\"/>"
        "<AccessURL-ja Value=\"https://ja.example/\"/>"
        "<ShowInEditorDomains><Item Value=\"\"/><Item Value=\"one.example\"/>"
        "<Other Value=\"skipped.example\"/><Item Value=\"two.example\"/></ShowInEditorDomains>"
        "</LicensePageAccessURL>";
    writeFile(text);
    buildWith("en-US");
    EXPECT_EQ(file().loadFileAsString(), text) << "not rewritten";
    EXPECT_EQ(controller().getAccessUrl(), "") << "no English address in the file";
    EXPECT_EQ(controller().getShowInEditorDomains(), juce::StringArray("one.example", "two.example"));
}

TEST_F(LicensePageAccessControllerTest, TheStringTableLanguageChoosesTheAddress)
{
    writeFile("<LicensePageAccessURL><LicensePageInformationVersion Value=\"1\"/>"
              "<AccessURL-ja Value=\"https://ja.example/\"/><AccessURL-ja Value=\"https://second.example/\"/>"
              "<AccessURL-en Value=\"https://en.example/\"/></LicensePageAccessURL>");
    // The Japanese table wins even when the locale's language is not Japanese.
    environment.set("TESSARY_LOCALE_LANGUAGE", "en");
    buildWith("ja-JP");
    EXPECT_EQ(controller().getAccessUrl(), "https://ja.example/");
    TearDown();

    buildWith("ja");
    EXPECT_EQ(controller().getAccessUrl(), "https://en.example/")
        << "only exactly ja-JP selects the Japanese table";
}

TEST(WebPageNavigationRule, AddressTable)
{
    using D = WebPageNavigationRule::Decision;
    const juce::StringArray domains("vexlo-tessary.example", "Docs.Example");
    struct Case
    {
        const char* address;
        D expected;
    };
    const Case cases[] = {
        {"https://vexlo-tessary.example/", D::loadInPage},
        {"https://vexlo-tessary.example", D::loadInPage},
        {"https://www.vexlo-tessary.example/index.php?hl=en", D::loadInPage},
        {"HTTPS://WWW.VEXLO-TESSARY.EXAMPLE/", D::loadInPage},
        {"https://vexlo-tessary.example:8443/x", D::loadInPage},
        {"https://user@vexlo-tessary.example/", D::loadInPage},
        {"https://a.b.docs.example/page", D::loadInPage},
        {"about:blank", D::loadInPage},
        // Unencrypted pages of a listed domain leave the editor.
        {"http://vexlo-tessary.example/", D::openInSystemBrowser},
        // The listed text inside another address is not enough.
        {"https://evil.example/?next=vexlo-tessary.example", D::openInSystemBrowser},
        {"https://evil.example/vexlo-tessary.example", D::openInSystemBrowser},
        {"https://vexlo-tessary.example.evil.example/", D::openInSystemBrowser},
        {"https://notvexlo-tessary.example/", D::openInSystemBrowser},
        {"https://vexlo-tessary.example@evil.example/", D::openInSystemBrowser},
        {"https://evil.example\\@vexlo-tessary.example/", D::openInSystemBrowser},
        {"https://evil.example#vexlo-tessary.example", D::openInSystemBrowser},
        {"https://about:blank@evil.example/", D::openInSystemBrowser},
        {"http://other.example/page", D::openInSystemBrowser},
        // Never loaded and never handed on.
        {"javascript:alert(1)", D::refuse},
        {"JavaScript:alert(1)", D::refuse},
        {" javascript:alert(1)", D::refuse},
        {"javascript://vexlo-tessary.example/%0aalert(1)", D::refuse},
        {"about:blank#x", D::refuse},
        {"about:config", D::refuse},
        {"file:///etc/passwd", D::refuse},
        {"data:text/html,<b>x</b>", D::refuse},
        {"ftp://vexlo-tessary.example/", D::refuse},
        {"https:vexlo-tessary.example", D::refuse},
        {"https://", D::refuse},
        {"https://[::1]/", D::refuse},
        {"https://vexlo-tessary.example /", D::refuse},
        {"", D::refuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebPageNavigationRule::decide(c.address, domains), c.expected) << c.address;

    EXPECT_EQ(WebPageNavigationRule::decide("https://vexlo-tessary.example/", {}), D::openInSystemBrowser)
        << "no listed domain keeps every page out";
    EXPECT_EQ(WebPageNavigationRule::decide("https://x.example/", juce::StringArray("")),
              D::openInSystemBrowser);
}

TEST(WebPageNavigationRule, TheDefaultAddressesUseHttpsAndStayInThePage)
{
    const juce::StringArray domains(LicensePageAccessController::defaultHost);
    for (auto* url :
         {LicensePageAccessController::defaultEnglishUrl, LicensePageAccessController::defaultJapaneseUrl})
    {
        EXPECT_TRUE(juce::String(url).startsWith("https://"));
        EXPECT_EQ(WebPageNavigationRule::decide(url, domains), WebPageNavigationRule::Decision::loadInPage);
    }
}
