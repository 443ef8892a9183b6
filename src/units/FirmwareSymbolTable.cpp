/*
 * Parses the text symbol table line by line into parallel names and addresses vectors, then builds
 * entries, a terminated FirmwareSymbol array whose name pointers point into the names strings.
 * Because entries borrows those strings, each copy and each parse rebuilds it once names is
 * filled. A move carries entries along with the string buffer it points into and leaves the source
 * holding just the terminator.
 */
#include "units/FirmwareSymbolTable.h"

#include <cctype>
#include <string_view>

namespace tessary_editor
{
namespace
{

bool isNameStart(char ch)
{
    return std::isalpha(static_cast<unsigned char>(ch)) || ch == '_';
}

bool isNameChar(char ch)
{
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<uint32_t> parseAddress(std::string_view text)
{
    // Accepts "0x" or "0X" and then 1 to 8 hex digits, so the value fits 32 bits with no overflow
    // check: "0x1A" gives 1·16 + 10 = 26.
    if (text.size() < 3 || text.size() > 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return std::nullopt;

    uint32_t value = 0;
    for (char ch : text.substr(2))
    {
        const int digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                          : ch >= 'a' && ch <= 'f'                     ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F'                     ? ch - 'A' + 10
                                                                       : -1;
        if (digit < 0)
            return std::nullopt;
        value = (value << 4) | uint32_t(digit);
    }
    return value;
}

} // namespace

FirmwareSymbolTable::FirmwareSymbolTable()
{
    rebuildEntries();
}

FirmwareSymbolTable::FirmwareSymbolTable(const FirmwareSymbolTable& other)
    : names(other.names), addresses(other.addresses)
{
    rebuildEntries();
}

FirmwareSymbolTable& FirmwareSymbolTable::operator=(const FirmwareSymbolTable& other)
{
    if (this != &other)
    {
        names = other.names;
        addresses = other.addresses;
        rebuildEntries();
    }
    return *this;
}

FirmwareSymbolTable::FirmwareSymbolTable(FirmwareSymbolTable&& other) noexcept
    : names(std::move(other.names)), addresses(std::move(other.addresses)), entries(std::move(other.entries))
{
    other.names.clear();
    other.addresses.clear();
    // The moved-from table keeps a usable data(): one terminator and size 0.
    other.entries = {FirmwareSymbol{nullptr, 0}};
}

FirmwareSymbolTable& FirmwareSymbolTable::operator=(FirmwareSymbolTable&& other) noexcept
{
    if (this != &other)
    {
        names = std::move(other.names);
        addresses = std::move(other.addresses);
        entries = std::move(other.entries);
        other.names.clear();
        other.addresses.clear();
        other.entries = {FirmwareSymbol{nullptr, 0}};
    }
    return *this;
}

void FirmwareSymbolTable::rebuildEntries()
{
    entries.clear();
    // Reserving first keeps push_back from reallocating; names and addresses have the same length,
    // as parse and the copies set them together.
    entries.reserve(names.size() + 1);
    for (size_t i = 0; i < names.size(); ++i)
        entries.push_back({names[i].c_str(), addresses[i]});
    entries.push_back({nullptr, 0});
}

std::optional<FirmwareSymbolTable> FirmwareSymbolTable::parse(const void* text, size_t size,
                                                              std::string* error)
{
    auto failAt = [error](size_t line, const char* reason) -> std::optional<FirmwareSymbolTable>
    {
        if (error != nullptr)
            *error = "line " + std::to_string(line) + ": " + reason;
        return std::nullopt;
    };

    if (text == nullptr && size != 0)
        return failAt(0, "no text");

    FirmwareSymbolTable table;
    std::string_view remaining(static_cast<const char*>(text), size);
    size_t lineNumber = 0;

    while (!remaining.empty())
    {
        ++lineNumber;
        const size_t lineEnd = remaining.find('\n');
        // trim also strips a trailing '\r', so CRLF text parses the same as LF text.
        std::string_view line = trim(remaining.substr(0, lineEnd));
        // The last line may lack a newline; npos consumes all that remains.
        remaining.remove_prefix(lineEnd == std::string_view::npos ? remaining.size() : lineEnd + 1);

        if (line.empty() || line.front() == '#')
            continue;

        // The name runs to the first whitespace and cannot be empty, since trimming left a
        // non-space first character. A name with no address leaves addressText empty, which
        // parseAddress rejects.
        size_t nameEnd = 0;
        while (nameEnd < line.size() && !std::isspace(static_cast<unsigned char>(line[nameEnd])))
            ++nameEnd;
        const std::string_view name = line.substr(0, nameEnd);
        const std::string_view addressText = trim(line.substr(nameEnd));

        if (!isNameStart(name.front()))
            return failAt(lineNumber, "a symbol name starts with a letter or '_'");
        for (char ch : name)
            if (!isNameChar(ch))
                return failAt(lineNumber, "a symbol name holds only letters, digits and '_'");

        const auto address = parseAddress(addressText);
        if (!address)
            return failAt(lineNumber, "the address is not a 32-bit hexadecimal number");
        if (*address == 0)
            return failAt(lineNumber, "an address of 0 cannot be told from a failed lookup");

        table.names.emplace_back(name);
        table.addresses.push_back(*address);
    }

    // Input made only of blank and comment lines also fails, reported at its last line number.
    if (table.names.empty())
        return failAt(lineNumber, "the table has no symbols");

    table.rebuildEntries();
    return table;
}

} // namespace tessary_editor
