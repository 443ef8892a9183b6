#pragma once

#include "units/UnitElfLoader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tessary_editor
{

// A device's firmware symbol table, read from its text form: one symbol a line,
// its name and its address in hexadecimal ("osc_white 0x08079DDC"); blank lines
// and lines starting with '#' are skipped. The rows keep their order, since a
// lookup takes the first row of a name. data() gives the table in the form the
// unit loader takes: the rows followed by an entry without a name.
class FirmwareSymbolTable
{
public:
    FirmwareSymbolTable();
    FirmwareSymbolTable(const FirmwareSymbolTable& other);
    FirmwareSymbolTable& operator=(const FirmwareSymbolTable& other);
    FirmwareSymbolTable(FirmwareSymbolTable&& other) noexcept;
    FirmwareSymbolTable& operator=(FirmwareSymbolTable&& other) noexcept;

    // The table, or none when a line is not a valid row (the reason goes to error).
    static std::optional<FirmwareSymbolTable> parse(const void* text, size_t size,
                                                    std::string* error = nullptr);

    const FirmwareSymbol* data() const { return entries.data(); }
    size_t size() const { return names.size(); }
    const FirmwareSymbol& operator[](size_t index) const { return entries[index]; }

    // The first row of that name, 0 when there is none.
    uint32_t find(std::string_view name) const { return findFirmwareSymbol(data(), name); }

private:
    std::vector<std::string> names;
    std::vector<uint32_t> addresses;
    std::vector<FirmwareSymbol> entries;

    void rebuildEntries();
};

} // namespace tessary_editor
