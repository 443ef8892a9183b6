#include "base/SettingsXml.h"

#include <gtest/gtest.h>

// The nesting of a settings file is read as the toolkit's parser tells
// elements apart: markup inside attribute values, comments, CDATA sections,
// declarations and processing instructions opens no element. A processing
// instruction inside an element is refused: the parser never gets past it.
TEST(SettingsXml, NestingIsCountedOverElementsOnly)
{
    struct Case
    {
        const char* text;
        int limit;
        bool within;
    };
    const Case cases[] = {
        {"<a><b/></a>", 1, true},
        {"<a><b></b></a>", 1, false},
        {"<a><b></b><c></c></a>", 2, true},
        {"<a x='/>'><b></b></a>", 1, false},
        {"<a x=\"<b>\" y='>'/>", 0, true},
        {"<a><!-- <b><c> --></a>", 1, true},
        {"<a><![CDATA[<b><c>]]></a>", 1, true},
        {"<?xml version=\"1.0\"?><!DOCTYPE a><a><b / ></a>", 1, true},
        {"<a><b", 1, true},
        {"", 0, true},
        {"<?xml version=\"1.0\"?><?style x?><a/>", 1, true},
        {"<a><?x?>text</a>", 5, false}, // the parser loops forever on it
    };
    for (const auto& c : cases)
        EXPECT_EQ(settings_xml::isSafeToParse(c.text, c.limit), c.within) << c.text << " within " << c.limit;

    const auto nested = [](int depth)
    { return juce::String::repeatedString("<a>", depth) + juce::String::repeatedString("</a>", depth); };
    EXPECT_TRUE(settings_xml::isSafeToParse(nested(settings_xml::maxNesting), settings_xml::maxNesting));
    EXPECT_FALSE(settings_xml::isSafeToParse(nested(settings_xml::maxNesting + 1), settings_xml::maxNesting));
}

// A document nested deeper than a settings file ever is gives nothing, in
// whatever encoding it comes.
TEST(SettingsXml, DeeplyNestedBytesAreNotParsed)
{
    const auto deep = "<r>" + juce::String::repeatedString("<a>", 5000) + juce::String::repeatedString("</a>", 5000)
                      + "</r>";
    const auto utf8 = deep.toStdString();
    EXPECT_EQ(settings_xml::parseBytes(utf8.data(), utf8.size()), nullptr);

    juce::MemoryOutputStream utf16;
    utf16.writeByte((char) 0xFF);
    utf16.writeByte((char) 0xFE);
    for (auto c : deep)
        utf16.writeShort((short) c);
    EXPECT_EQ(settings_xml::parseBytes(utf16.getData(), utf16.getDataSize()), nullptr);

    const std::string shallow = "<r><a Value=\"1\"/></r>";
    const auto document = settings_xml::parseBytes(shallow.data(), shallow.size());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getChildByName("a")->getStringAttribute("Value"), "1");
}

// UTF-8 is handed to the toolkit's reader only when every sequence is whole
// and in range: the reader steps over a broken one without looking for the
// end of the text.
TEST(SettingsXml, OnlyWellFormedUtf8IsParsed)
{
    struct Case
    {
        std::string bytes;
        bool parsed;
    };
    const Case cases[] = {
        {"<r a=\"\xe6\x97\xa5\xe6\x9c\xac\"/>", true},        // two three-byte characters
        {"\xef\xbb\xbf<r a=\"\xf0\x9f\x8e\xb9\"/>", true},     // byte-order mark, four-byte character
        {"<r a=\"caf\xe9\"/>", false},                         // Latin-1, not UTF-8
        {"<r a=\"x\"/>\xf8", false},                             // a lead byte at the very end
        {"<r a=\"\xe6\x97\"/>", false},                          // a sequence cut short
        {"<r a=\"\xc0\xbc\"/>", false},                          // an overlong '<'
        {"<r a=\"\xed\xa0\x80\"/>", false},                     // a surrogate
        {"<r a=\"\xf4\x90\x80\x80\"/>", false},                // beyond U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(settings_xml::parseBytes(c.bytes.data(), c.bytes.size()) != nullptr, c.parsed) << c.bytes;
}

// The smallest file the fuzzer found to stall the start-up: the parser went
// round a processing instruction followed by text for ever.
TEST(SettingsXml, AProcessingInstructionInsideAnElementIsNotParsed)
{
    const std::string stalled = "<T><??>\x1a";
    EXPECT_EQ(settings_xml::parseBytes(stalled.data(), stalled.size()), nullptr);
}
