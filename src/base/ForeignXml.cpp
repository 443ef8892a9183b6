#include "base/ForeignXml.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace foreign_xml
{
namespace
{
bool isNameStart(juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool isNameChar(juce::juce_wchar c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isSpace(juce::juce_wchar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Walks the text character by character as the toolkit's parser decodes it,
// and follows the markup the way that parser does, keeping a count of open
// elements where the parser would descend. Whatever the parser would read in
// some other way than a well-formed reading is refused, so on every text that
// passes, the parser descends exactly as deep as counted. Nothing here recurses.
class Scanner
{
public:
    explicit Scanner(const juce::String& text) : p(text.getCharPointer()) {}

    std::optional<int> run(int limit)
    {
        if (!skipProlog() || *p != '<')
            return std::nullopt;

        int depth = 0, deepest = 0;
        for (;;)
        {
            // At the '<' of an element.
            ++p;
            if (!skipName())
                return std::nullopt;
            deepest = std::max(deepest, ++depth);
            if (depth > limit)
                return depth;

            bool empty = false;
            if (!skipAttributes(empty))
                return std::nullopt;
            if (empty && --depth == 0)
                return deepest;

            // Content of the innermost open element, up to its next child.
            for (;;)
            {
                const auto c = *p;
                if (c == 0)
                    return std::nullopt;
                if (c == '&')
                {
                    if (!skipReference())
                        return std::nullopt;
                    continue;
                }
                if (c != '<')
                {
                    ++p;
                    continue;
                }
                if (const auto skipped = skipOtherMarkup(true); skipped != Skipped::nothing)
                {
                    if (skipped == Skipped::unterminated)
                        return std::nullopt;
                    continue;
                }
                if (startsWith("</"))
                {
                    // The parser takes any close tag as the current element's.
                    if (!skipPast(0, ">"))
                        return std::nullopt;
                    if (--depth == 0)
                        return deepest;
                    continue;
                }
                break; // a child element
            }
        }
    }

private:
    juce::String::CharPointerType p;

    enum class Skipped
    {
        nothing,
        one,
        unterminated
    };

    // A comment, through its end; before the document element also a
    // processing instruction, in content also a character data section. The
    // parser loops for ever on a processing instruction in content that text
    // follows, so there it is refused.
    Skipped skipOtherMarkup(bool inContent)
    {
        using Markup = std::array<std::pair<const char*, const char*>, 2>;
        static constexpr Markup prolog{{{"<!--", "-->"}, {"<?", "?>"}}};
        static constexpr Markup content{{{"<!--", "-->"}, {"<![CDATA[", "]]>"}}};
        for (const auto& [start, end] : inContent ? content : prolog)
            if (startsWith(start))
                return skipPast((int) std::strlen(start), end) ? Skipped::one : Skipped::unterminated;
        return Skipped::nothing;
    }

    bool startsWith(const char* text) const
    {
        return p.compareUpTo(juce::CharPointer_ASCII(text), (int) std::strlen(text)) == 0;
    }

    // Skips `skip` characters, then everything up to and including terminator.
    bool skipPast(int skip, const char* terminator)
    {
        p += skip;
        const int index = p.indexOf(juce::CharPointer_ASCII(terminator));
        if (index < 0)
            return false;
        p += index + (int) std::strlen(terminator);
        return true;
    }

    void skipSpace()
    {
        while (isSpace(*p))
            ++p;
    }

    // Blanks, comments and processing instructions (the XML declaration among
    // them) before the document element; a document type is refused.
    bool skipProlog()
    {
        for (;;)
        {
            skipSpace();
            const auto skipped = skipOtherMarkup(false);
            if (skipped == Skipped::unterminated)
                return false;
            if (skipped == Skipped::nothing)
                return !startsWith("<!");
        }
    }

    bool skipName()
    {
        if (!isNameStart(*p))
            return false;
        while (isNameChar(*p))
            ++p;
        return true;
    }

    // The attributes of a start tag, through its '>' or "/>".
    bool skipAttributes(bool& empty)
    {
        for (;;)
        {
            skipSpace();
            if (*p == '/')
            {
                ++p;
                if (*p != '>')
                    return false;
                ++p;
                empty = true;
                return true;
            }
            if (*p == '>')
            {
                ++p;
                return true;
            }
            if (!skipName())
                return false;
            skipSpace();
            if (*p != '=')
                return false;
            ++p;
            skipSpace();
            const auto quote = *p;
            if (quote != '"' && quote != '\'')
                return false;
            ++p;
            for (;;)
            {
                const auto c = *p;
                if (c == 0)
                    return false;
                if (c == quote)
                {
                    ++p;
                    break;
                }
                if (c == '&')
                {
                    if (!skipReference())
                        return false;
                    continue;
                }
                ++p;
            }
        }
    }

    // One of the five predefined entities or a character reference of a
    // character that exists. The parser looks any other name up in a document
    // type, and reads a malformed reference past where it ends.
    bool skipReference()
    {
        ++p;
        for (const char* name : {"amp;", "quot;", "apos;", "lt;", "gt;"})
        {
            const int length = (int) std::strlen(name);
            if (p.compareIgnoreCaseUpTo(juce::CharPointer_ASCII(name), length) == 0)
            {
                p += length;
                return true;
            }
        }
        if (*p != '#')
            return false;
        ++p;
        const bool hex = *p == 'x' || *p == 'X';
        if (hex)
            ++p;
        // Few enough digits that the parser's own limits are never reached.
        const int maxDigits = hex ? 6 : 7;
        juce::uint32 value = 0;
        int digits = 0;
        for (;; ++p)
        {
            const int digit = hex ? juce::CharacterFunctions::getHexDigitValue(*p)
                                  : (*p >= '0' && *p <= '9' ? int(*p - '0') : -1);
            if (digit < 0)
                break;
            if (++digits > maxDigits)
                return false;
            value = value * (hex ? 16u : 10u) + juce::uint32(digit);
        }
        if (digits == 0 || *p != ';' || value == 0 || value > 0x10FFFF)
            return false;
        ++p;
        return true;
    }
};
} // namespace

std::optional<int> elementDepth(const juce::String& text, int limit)
{
    return Scanner(text).run(limit);
}

std::unique_ptr<juce::XmlElement> parse(const juce::String& text)
{
    const auto depth = elementDepth(text);
    if (!depth || *depth > maxDepth)
        return nullptr;
    return juce::parseXML(text);
}

std::unique_ptr<juce::XmlElement> parse(const juce::File& file)
{
    if (!file.existsAsFile())
        return nullptr;
    return parse(file.loadFileAsString());
}
} // namespace foreign_xml
