#include "base/SettingsXml.h"

#include <cstring>

namespace settings_xml
{
namespace
{
// Bytes in memory, for the XML reader to read as it reads a file.
class BytesSource : public juce::InputSource
{
public:
    BytesSource(const void* bytes, size_t count) : data(bytes), size(count) {}
    juce::InputStream* createInputStream() override { return new juce::MemoryInputStream(data, size, false); }
    juce::InputStream* createInputStreamFor(const juce::String&) override { return nullptr; }
    juce::int64 hashCode() const override { return (juce::int64) size; }

private:
    const void* data;
    size_t size;
};

using Chars = juce::String::CharPointerType;

bool startsWith(Chars p, const char* text)
{
    for (; *text != 0; ++text, ++p)
        if (*p != (juce::juce_wchar) *text)
            return false;
    return true;
}

// Moves past the first `end` at or after p; to the end of the text when there is none.
Chars skipPast(Chars p, const char* end)
{
    const auto length = (int) std::strlen(end);
    while (!p.isEmpty() && !startsWith(p, end))
        ++p;
    for (int i = 0; i < length && !p.isEmpty(); ++i)
        ++p;
    return p;
}
} // namespace

bool nestsWithin(const juce::String& text, int limit)
{
    int depth = 0;
    auto p = text.getCharPointer();
    while (!p.isEmpty())
    {
        if (*p != '<')
        {
            ++p;
            continue;
        }
        ++p;
        if (startsWith(p, "!--"))
        {
            p = skipPast(p, "-->");
        }
        else if (startsWith(p, "![CDATA["))
        {
            p = skipPast(p, "]]>");
        }
        else if (*p == '?')
        {
            p = skipPast(p, "?>");
        }
        else if (*p == '!')
        {
            p = skipPast(p, ">");
        }
        else if (*p == '/')
        {
            --depth;
            p = skipPast(p, ">");
        }
        else
        {
            // A start tag: its attribute values may hold '>' and '/'.
            juce::juce_wchar quote = 0;
            juce::juce_wchar last = 0;
            while (!p.isEmpty() && (quote != 0 || *p != '>'))
            {
                const auto c = *p;
                if (quote != 0)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                if (!juce::CharacterFunctions::isWhitespace(c))
                    last = c;
                ++p;
            }
            if (p.isEmpty())
                break;
            ++p;
            if (last != '/' && ++depth > limit)
                return false;
        }
    }
    return true;
}

std::unique_ptr<juce::XmlElement> parseFile(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (!file.existsAsFile() || !file.loadFileAsData(bytes))
        return nullptr;
    return parseBytes(bytes.getData(), bytes.getSize());
}

std::unique_ptr<juce::XmlElement> parseBytes(const void* data, size_t size)
{
    if (data == nullptr || !nestsWithin(juce::String::createStringFromData(data, (int) size), maxNesting))
        return nullptr;
    juce::XmlDocument document{juce::String()};
    document.setInputSource(new BytesSource(data, size));
    return document.getDocumentElement();
}
} // namespace settings_xml
