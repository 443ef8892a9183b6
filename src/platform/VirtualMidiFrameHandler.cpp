/*
 * Turns line-based JSON frames into endpoint operations on a VirtualMidiService. handleLine checks
 * the line is UTF-8, pre-checks its JSON shape with JsonCheck before the toolkit's parser sees it,
 * then dispatches on op. The map owns each Endpoint by port name, so erasing an entry or
 * destroying the handler removes that endpoint. A destination forwards received bytes to the sink
 * as a receive frame with hex bytes. A send frame decodes hex and passes an optional packet size.
 */
#include "platform/VirtualMidiFrameHandler.h"

#include <juce_core/juce_core.h>

#include <climits>
#include <cstring>
#include <vector>

namespace tessary_editor::platform
{
namespace
{
std::string toHex(const std::uint8_t* bytes, int count)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve((std::size_t) count * 2);
    for (int i = 0; i < count; ++i)
    {
        // Example: byte 0x3A gives digits[3] then digits[10], the text 3A.
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

bool fromHex(const std::string& text, std::vector<std::uint8_t>& out)
{
    // An odd length fails at once; on a bad digit the caller discards whatever was decoded so far.
    if (text.size() % 2 != 0)
        return false;
    out.clear();
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2)
    {
        const int hi = juce::CharacterFunctions::getHexDigitValue((unsigned char) text[i]),
                  lo = juce::CharacterFunctions::getHexDigitValue((unsigned char) text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back((std::uint8_t)(hi * 16 + lo));
    }
    return true;
}

std::string quoted(const std::string& text)
{
    // JSON encoding supplies the surrounding quotes and the escapes, so a port name cannot break
    // the frame around it.
    return juce::JSON::toString(juce::var(juce::String::fromUTF8(text.data(), (int) text.size())), true)
        .toStdString();
}

std::string errorFrame(const std::string& text)
{
    return "{\"op\":\"error\",\"text\":" + quoted(text) + "}\n";
}

bool isPlainName(const juce::var& v)
{
    // Numbers and other non-string values fail, and so does a missing property, which reads as a
    // void var.
    return v.isString() && v.toString().getNumBytesAsUTF8() <= 256;
}

// Whether a line is strict JSON with an object or array outside, nested at
// most maxDepth deep; what follows that value is not looked at, as the
// toolkit's parser does not look at it either. Characters are decoded as that
// parser decodes them. The parser descends once per nested value, and reads a
// malformed number past its end, so only what it reads as written gets to it.
class JsonCheck
{
public:
    explicit JsonCheck(const juce::String& text) : p(text.getCharPointer()) {}

    // Works as a state machine: open holds the expected closing bracket of each level, and next
    // says whether a value, a name, a comma or a close may come.
    bool run(int maxDepth)
    {
        skipSpace();
        if (*p != '{' && *p != '[')
            return false;
        std::vector<char> open; // the closing bracket of each open value
        enum class Next
        {
            value,
            valueOrEnd,
            name,
            nameOrEnd,
            separatorOrEnd
        } next = Next::value;

        for (;;)
        {
            skipSpace();
            const auto c = *p;
            // Once the outermost value has closed, the rest of the line is not checked.
            if (next == Next::separatorOrEnd && open.empty())
                return true;
            // The closing bracket of the innermost value, where one may stand.
            if (next != Next::value && next != Next::name && c == (juce::juce_wchar) open.back())
            {
                ++p;
                open.pop_back();
                next = Next::separatorOrEnd;
                continue;
            }
            switch (next)
            {
            case Next::valueOrEnd:
            case Next::value:
                if (c == '{' || c == '[')
                {
                    // Example: with maxDepth 8, a ninth nested bracket is refused before it is
                    // pushed.
                    if ((int) open.size() >= maxDepth)
                        return false;
                    ++p;
                    open.push_back(c == '{' ? '}' : ']');
                    next = c == '{' ? Next::nameOrEnd : Next::valueOrEnd;
                    break;
                }
                // A value is a string, a number starting with a minus or a digit, or one of three
                // literals; a bare word fails.
                if (!(c == '"' ? skipString() : c == '-' || isDigit(c) ? skipNumber() : skipLiteral()))
                    return false;
                next = Next::separatorOrEnd;
                break;

            case Next::nameOrEnd:
            case Next::name:
                // An empty name is refused too: the parser cannot make a property of it.
                if (c != '"' || p[1] == '"' || !skipString())
                    return false;
                skipSpace();
                if (*p != ':')
                    return false;
                ++p;
                next = Next::value;
                break;

            case Next::separatorOrEnd:
                if (c != ',')
                    return false;
                ++p;
                // After a comma, an object needs a name next and an array needs a value.
                next = open.back() == '}' ? Next::name : Next::value;
                break;
            }
        }
    }

private:
    juce::String::CharPointerType p;

    static bool isDigit(juce::juce_wchar c) { return c >= '0' && c <= '9'; }

    void skipSpace()
    {
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
            ++p;
    }

    bool skipString()
    {
        ++p;
        for (;;)
        {
            const auto c = *p;
            // Raw control characters end the scan with failure, and so does the terminating zero.
            if (c < 0x20) // the end of the text among them
                return false;
            ++p;
            if (c == '"')
                return true;
            if (c != '\\')
                continue;
            const auto escaped = *p;
            if (escaped == 'u')
            {
                ++p;
                for (int i = 0; i < 4; ++i, ++p)
                    if (juce::CharacterFunctions::getHexDigitValue(*p) < 0)
                        return false;
            }
            // The toolkit's own writer escapes a bell as \a.
            else if (escaped == '"' || escaped == '\\' || escaped == '/' || escaped == 'a' ||
                     escaped == 'b' || escaped == 'f' || escaped == 'n' || escaped == 'r' || escaped == 't')
            {
                ++p;
            }
            else
            {
                return false;
            }
        }
    }

    // Few enough digits that the parser's 64-bit sum cannot overflow.
    int skipDigits(int maxDigits)
    {
        int count = 0;
        while (isDigit(*p))
        {
            // Example: 19 digits give -1 and 18 give 18; no digits gives 0, which callers also
            // refuse.
            if (++count > maxDigits)
                return -1;
            ++p;
        }
        return count;
    }

    bool skipNumber()
    {
        if (*p == '-')
            ++p;
        if (!isDigit(*p))
            return false;
        // The integer and fraction parts each need 1 to 18 digits and the exponent 1 to 3, so 1.
        // and 1e both fail.
        if (skipDigits(18) <= 0)
            return false;
        if (*p == '.')
        {
            ++p;
            if (skipDigits(18) <= 0)
                return false;
        }
        if (*p == 'e' || *p == 'E')
        {
            ++p;
            if (*p == '+' || *p == '-')
                ++p;
            if (skipDigits(3) <= 0)
                return false;
        }
        return true;
    }

    bool skipLiteral()
    {
        for (const char* literal : {"true", "false", "null"})
        {
            const int length = (int) std::strlen(literal);
            // This compares a prefix only: in truex the literal true matches, and the x is then
            // refused as a missing separator.
            if (p.compareUpTo(juce::CharPointer_ASCII(literal), length) == 0)
            {
                p += length;
                return true;
            }
        }
        return false;
    }
};

// A packet size as given; anything that is not a positive number means one packet.
// Text is not read as a number: the toolkit's text-to-number reading overflows
// on a long exponent.
int packetSizeOf(const juce::var& value)
{
    // Strings and booleans give 0, which means one packet; values below 1 and NaN also give 0
    // through the negated test.
    if (!value.isInt() && !value.isInt64() && !value.isDouble())
        return 0;
    const double size = value;
    if (!(size >= 1))
        return 0;
    // Example: 3.7 gives 3, and 1e12 is clamped to INT_MAX.
    return size >= double(INT_MAX) ? INT_MAX : int(size);
}
} // namespace

VirtualMidiFrameHandler::VirtualMidiFrameHandler(VirtualMidiService& s, FrameSink frameSink)
    : service(s), sink(std::move(frameSink))
{
}

VirtualMidiFrameHandler::~VirtualMidiFrameHandler() = default;

std::string VirtualMidiFrameHandler::handleLine(std::string_view line)
{
    if (line.empty())
        return {};
    // Validity is checked before conversion, so malformed UTF-8 gets its own error instead of
    // reaching the parser.
    if (!juce::CharPointer_UTF8::isValidString(line.data(), (int) line.size()))
        return errorFrame("frame is not UTF-8 text");
    const auto text = juce::String::fromUTF8(line.data(), (int) line.size());
    if (!JsonCheck(text).run(maxNesting))
        return errorFrame("frame is not a JSON object of plain values");
    const auto frame = juce::JSON::parse(text);
    // JsonCheck accepts a top-level array; it is refused here.
    if (!frame.isObject() || frame.isArray())
        return errorFrame("frame is not a JSON object");

    const auto op = frame["op"].toString().toStdString();
    const auto& portVar = frame["port"];
    // The port is checked before op, so any frame without a text port of 1 to 256 bytes fails the
    // same way.
    if (!isPlainName(portVar) || portVar.toString().isEmpty())
        return errorFrame("frame needs a \"port\" text of 1 to 256 bytes");
    const auto port = portVar.toString().toStdString();

    if (op == "source" || op == "destination")
    {
        if (!isPlainName(frame["device"]) || !isPlainName(frame["name"]))
            return errorFrame("\"device\" and \"name\" must be texts of at most 256 bytes");
        // A duplicate name is refused, so an existing endpoint is never replaced, and the map
        // never grows past maxPorts entries.
        if (ports.count(port) != 0 || (int) ports.size() >= maxPorts)
            return errorFrame("port already declared or too many ports: " + port);
        const auto device = frame["device"].toString().toStdString();
        const auto name = frame["name"].toString().toStdString();
        if (op == "source")
        {
            ports[port] = service.addSource(device, name);
        }
        else
        {
            // The prefix is built once per destination; each delivery appends the hex bytes and
            // closes the frame.
            const auto prefix = "{\"op\":\"receive\",\"port\":" + quoted(port) + ",\"bytes\":\"";
            ports[port] = service.addDestination(device, name,
                                                 [to = sink, prefix](auto* bytes, int n)
                                                 {
                                                     if (to)
                                                         to(prefix + toHex(bytes, n) + "\"}\n");
                                                 });
        }
        return {};
    }

    auto it = ports.find(port);
    if (it == ports.end())
        return errorFrame("unknown port: " + port);
    if (op == "remove")
    {
        // Erasing destroys the Endpoint, and its destructor removes it from the service.
        ports.erase(it);
        return {};
    }
    if (op == "send")
    {
        std::vector<std::uint8_t> bytes;
        if (!it->second->isSource() || !frame["bytes"].isString() ||
            !fromHex(frame["bytes"].toString().toStdString(), bytes) || bytes.empty())
            return errorFrame("\"send\" needs a source port and \"bytes\" as an even number of hex digits");
        // Without a packet property the size is 0, the same as for a non-positive value.
        it->second->send(bytes, frame.hasProperty("packet") ? packetSizeOf(frame["packet"]) : 0);
        return {};
    }
    return errorFrame("unknown op: " + op);
}
} // namespace tessary_editor::platform
