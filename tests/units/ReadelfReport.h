/*
 * Holds the report as four public vectors, in the order readelf printed them. parse returns
 * nullopt rather than a partial report, and the const helpers only search the vectors.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessary_editor::test
{

// What llvm-readelf printed about a unit fixture (program headers, dynamic
// section, relocations and dynamic symbols), parsed back from its text.
class ReadelfReport
{
public:
    struct Segment
    {
        std::string type;
        uint32_t offset = 0, vaddr = 0, filesz = 0, memsz = 0, align = 0;
    };

    struct DynamicEntry
    {
        uint32_t tag = 0;
        std::string name;
        // Kept as printed, because readelf shows some values as names or sizes rather than plain
        // numbers. dynamicValue converts the text when asked.
        std::string value;
    };

    struct Relocation
    {
        std::string section;
        uint32_t offset = 0, info = 0;
        std::string type;
        // Zero, with an empty symbolName, when readelf printed no symbol columns for the
        // relocation.
        uint32_t symbolValue = 0;
        std::string symbolName;
    };

    struct Symbol
    {
        uint32_t index = 0, value = 0;
        // Kept as readelf printed them, for example FUNC or GLOBAL; the tests compare against
        // these words.
        std::string type, binding, sectionIndex, name;
    };

    static std::optional<ReadelfReport> parse(const std::string& text);

    std::vector<Segment> segments;
    std::vector<DynamicEntry> dynamic;
    std::vector<Relocation> relocations;
    std::vector<Symbol> symbols;

    std::vector<Segment> loadSegments() const;
    std::optional<uint32_t> dynamicValue(const std::string& name) const;
    const Symbol* findSymbol(const std::string& name) const;
};

} // namespace tessary_editor::test
