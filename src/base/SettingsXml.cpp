#include "base/SettingsXml.h"

#include <cstdint>
#include <cstring>
#include <limits>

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

// Whether the bytes are UTF-8 with every sequence complete and in range. The
// toolkit's reader reads UTF-8 straight from a file's bytes and steps over a
// broken sequence without looking for the end of the text.
bool isWellFormedUtf8(const uint8_t* bytes, size_t size)
{
    for (size_t i = 0; i < size;)
    {
        const uint8_t lead = bytes[i];
        size_t extra = 0;
        uint32_t value = 0;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF)
            extra = 1, value = lead & 0x1Fu;
        else if (lead >= 0xE0 && lead <= 0xEF)
            extra = 2, value = lead & 0x0Fu;
        else if (lead >= 0xF0 && lead <= 0xF4)
            extra = 3, value = lead & 0x07u;
        else
            return false;
        if (extra >= size - i)
            return false;
        for (size_t k = 1; k <= extra; ++k)
        {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (bytes[i + k] & 0x3Fu);
        }
        const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (value < smallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += extra + 1;
    }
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

bool isSafeToParse(const juce::String& text, int limit)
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
            if (depth > 0)
                return false;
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
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (bytes == nullptr || size > (size_t) std::numeric_limits<int>::max())
        return nullptr;
    // UTF-16 is decoded into a string first; UTF-8 is read from the bytes
    // themselves, so it must be well formed.
    const bool utf16 = size >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF));
    if (!utf16 && !isWellFormedUtf8(bytes, size))
        return nullptr;
    const auto text = utf16 ? juce::String::createStringFromData(data, (int) size)
                            : juce::String::fromUTF8(static_cast<const char*>(data), (int) size);
    if (!isSafeToParse(text, maxNesting))
        return nullptr;
    juce::XmlDocument document{juce::String()};
    document.setInputSource(new BytesSource(data, size));
    return document.getDocumentElement();
}
} // namespace settings_xml
