// The check that XML from outside passes before the toolkit's parser sees it.

#include "base/ForeignXml.h"
#include "support/XmlTreeDepth.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
juce::String nested(int depth)
{
    return juce::String::repeatedString("<a>", depth) + juce::String::repeatedString("</a>", depth);
}
} // namespace

TEST(ForeignXml, CountsNestingAsTheParserDescends)
{
    struct Case
    {
        const char* name;
        juce::String text;
        std::optional<int> depth;
    };
    const std::vector<Case> cases = {
        {"one empty element", "<a/>", 1},
        {"the editor's own layout",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<A>\r\n  <B x=\"1\"\r\n     "
         "y=\"2\"/>\r\n</A>\r\n",
         2},
        {"close tags in a comment", "<a><!-- </a></a> --><b><c/></b></a>", 3},
        {"markup in character data", "<a><![CDATA[</a><b><b>]]><b/></a>", 2},
        {"markup in attribute values", "<a x=\"</a>\" y='<b>'><b/></a>", 2},
        {"a processing instruction before the document", "<?pi </a> ?><a><b/></a>", 2},
        {"predefined entities and character references",
         "<a x=\"&amp;&#65;&#x42;&QUOT;\">&lt;b&gt;&#x10FFFF;</a>", 1},
        {"close tags are taken by position, not by name", "<a><b></a></b>", 2},
        {"what follows the document element is not read", "<a/>junk<<<", 1},
        // An overlong encoding of '<' is decoded as '<' by the parser, so it is counted.
        {"an overlong '<'",
         juce::String::fromUTF8("<a>\xC0\xBC"
                                "b/></a>"),
         2},
        // The parser loops for ever on this one.
        {"a processing instruction in content before text", "<a><?pi?>x</a>", std::nullopt},
        {"a processing instruction in content", "<a><?pi?><b/></a>", std::nullopt},
        // The smallest preferences file the fuzzer found to stall the start-up.
        {"an empty processing instruction in content", "<T><?\?>\x1a", std::nullopt},
        {"a document type", "<!DOCTYPE a [<!ENTITY e \"x&e;\">]><a>&e;</a>", std::nullopt},
        {"an entity of no document type", "<a>&e;</a>", std::nullopt},
        {"an empty character reference", "<a>&#;</a>", std::nullopt},
        {"a character beyond Unicode", "<a>&#x110000;</a>", std::nullopt},
        {"a reference to character 0", "<a x=\"&#0;\"/>", std::nullopt},
        {"a reference without its end", "<a>&amp</a>", std::nullopt},
        {"an element left open", "<a><b></b>", std::nullopt},
        {"a comment left open", "<a><!-- </a>", std::nullopt},
        {"an attribute without quotes", "<a x=1/>", std::nullopt},
        {"a name that starts with a digit", "<1a/>", std::nullopt},
        {"a blank after '<'", "< a/>", std::nullopt},
        {"a bare '<' in content", "<a>1 < 2</a>", std::nullopt},
        {"declaration markup in content", "<a><!ELEMENT a ANY></a>", std::nullopt},
        {"no markup", "just some words", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto depth = foreign_xml::elementDepth(c.text);
        EXPECT_EQ(depth, c.depth);
        if (!depth)
        {
            EXPECT_EQ(foreign_xml::parse(c.text), nullptr);
            continue;
        }
        // What passes, the parser reads to exactly the depth counted.
        const auto xml = foreign_xml::parse(c.text);
        ASSERT_NE(xml, nullptr);
        EXPECT_EQ(tessary_test::xmlTreeDepth(*xml), *depth);
    }
}

TEST(ForeignXml, RefusesNestingPastTheLimitWithoutParsing)
{
    const auto atLimit = nested(foreign_xml::maxDepth);
    EXPECT_EQ(foreign_xml::elementDepth(atLimit), foreign_xml::maxDepth);
    const auto xml = foreign_xml::parse(atLimit);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(tessary_test::xmlTreeDepth(*xml), foreign_xml::maxDepth);

    EXPECT_EQ(foreign_xml::parse(nested(foreign_xml::maxDepth + 1)), nullptr);
    // 300 kB of nested elements, which overflow the stack of the toolkit's
    // parser; the scan stops just past the limit.
    const auto deep = juce::String::repeatedString("<a>", 100000);
    EXPECT_EQ(foreign_xml::elementDepth(deep), foreign_xml::maxDepth + 1);
    EXPECT_EQ(foreign_xml::parse(deep), nullptr);
    EXPECT_EQ(foreign_xml::parse(nested(100000)), nullptr);
}

TEST(ForeignXml, ReadsAFileThroughTheSameCheck)
{
    juce::TemporaryFile file;
    EXPECT_EQ(foreign_xml::parse(file.getFile()), nullptr) << "no file";

    const char withMark[] = "\xEF\xBB\xBF<Root><Item Value=\"1\"/></Root>";
    ASSERT_TRUE(file.getFile().replaceWithData(withMark, sizeof(withMark) - 1));
    auto xml = foreign_xml::parse(file.getFile());
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->getChildByName("Item")->getIntAttribute("Value"), 1);

    ASSERT_TRUE(file.getFile().replaceWithText("<Root>" + nested(100000) + "</Root>"));
    EXPECT_EQ(foreign_xml::parse(file.getFile()), nullptr);
}

// A file is read from its decoded text, never from its bytes: UTF-16 with its
// byte-order mark is checked like UTF-8, and a broken UTF-8 sequence is read
// no further than the file goes.
TEST(ForeignXml, ReadsAFileInEitherEncodingFromItsDecodedText)
{
    juce::TemporaryFile file;
    const auto writeUtf16 = [&](const juce::String& text)
    {
        juce::MemoryOutputStream bytes;
        bytes.writeByte((char) 0xFF);
        bytes.writeByte((char) 0xFE);
        for (auto c : text)
            bytes.writeShort((short) c);
        return file.getFile().replaceWithData(bytes.getData(), bytes.getDataSize());
    };
    ASSERT_TRUE(writeUtf16("<r>" + nested(100000) + "</r>"));
    EXPECT_EQ(foreign_xml::parse(file.getFile()), nullptr);
    ASSERT_TRUE(writeUtf16(juce::String::fromUTF8("<r a=\"\xe6\x97\xa5\"/>")));
    auto xml = foreign_xml::parse(file.getFile());
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->getStringAttribute("a"), juce::String::fromUTF8("\xe6\x97\xa5"));

    struct Case
    {
        std::string bytes;
        const char* value; // of attribute a
    };
    const Case cases[] = {
        {"<r a=\"\xe6\x97\xa5\xe6\x9c\xac\"/>", "\xe6\x97\xa5\xe6\x9c\xac"},
        {"\xef\xbb\xbf<r a=\"\xf0\x9f\x8e\xb9\"/>", "\xf0\x9f\x8e\xb9"},
        {"<r a=\"x\"/>\xf8", "x"},      // a lead byte at the very end
        {"<r a=\"x\"/>\xe6\x97", "x"}, // a sequence cut short by the end
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(file.getFile().replaceWithData(c.bytes.data(), c.bytes.size()));
        xml = foreign_xml::parse(file.getFile());
        ASSERT_NE(xml, nullptr);
        EXPECT_EQ(xml->getStringAttribute("a"), juce::String::fromUTF8(c.value));
    }
}
