/*
 * Turns the text of an llvm-readelf report into ReadelfReport's four tables and answers simple
 * look-ups on them. parse walks the text line by line. A heading line switches which table the
 * following lines feed, and a line is kept only if it matches that table's regular expression, so
 * column titles and blank lines fall through. The section-to-segment mapping switches back to no
 * table, so its lines are ignored. loadSegments, dynamicValue and findSymbol only read the tables
 * that parse filled.
 */
#include "units/ReadelfReport.h"

#include <regex>
#include <sstream>

namespace tessary_editor::test
{
namespace
{

// Parses hexadecimal digits without a 0x prefix. The patterns capture only hex digits, so stoul is
// never given text that is not a number.
uint32_t hex(const std::string& text)
{
    return static_cast<uint32_t>(std::stoul(text, nullptr, 16));
}

} // namespace

std::optional<ReadelfReport> ReadelfReport::parse(const std::string& text)
{
    // Captures, in order: the type, the offset, the virtual address, the file size, the memory
    // size and, as the last hex number on the line, the alignment. The physical address column is
    // matched but skipped.
    static const std::regex segmentLine(
        R"(^\s+([A-Z_]+)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+.*0x([0-9a-f]+)\s*$)");
    static const std::regex dynamicLine(R"(^\s+0x([0-9a-f]+)\s+\((\w+)\)\s+(.*\S)\s*$)");
    static const std::regex relocationLine(
        R"(^([0-9a-f]{8})\s+([0-9a-f]{8})\s+(R_ARM_\w+)(?:\s+([0-9a-f]{8})\s+(\S+))?\s*$)");
    static const std::regex symbolLine(
        R"(^\s*(\d+):\s+([0-9a-f]{8})\s+\S+\s+(\w+)\s+(\w+)\s+\w+\s+(\w+)\s*(\S*)\s*$)");

    ReadelfReport report;
    enum class Part
    {
        none,
        segments,
        dynamic,
        relocations,
        symbols
    } part = Part::none;
    std::string relocationSection;

    std::istringstream lines(text);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line))
    {
        // rfind from position 0 tests only for a prefix, so a heading must start the line.
        if (line.rfind("Program Headers:", 0) == 0)
            part = Part::segments;
        else if (line.rfind("Dynamic section", 0) == 0)
            part = Part::dynamic;
        else if (line.rfind("Relocation section", 0) == 0)
        {
            part = Part::relocations;
            // Keeps the text between the first two quotes, which is the section name. If the line
            // has no quote, npos + 1 wraps to 0 and the whole line is kept.
            relocationSection = line.substr(line.find('\'') + 1);
            relocationSection = relocationSection.substr(0, relocationSection.find('\''));
        }
        else if (line.rfind("Symbol table", 0) == 0)
            part = Part::symbols;
        else if (line.find("Section to Segment mapping") != std::string::npos)
            part = Part::none;
        else if (part == Part::segments && std::regex_match(line, m, segmentLine))
            report.segments.push_back({m[1], hex(m[2]), hex(m[3]), hex(m[4]), hex(m[5]), hex(m[6])});
        else if (part == Part::dynamic && std::regex_match(line, m, dynamicLine))
            report.dynamic.push_back({hex(m[1]), m[2], m[3]});
        else if (part == Part::relocations && std::regex_match(line, m, relocationLine))
            report.relocations.push_back({relocationSection, hex(m[1]), hex(m[2]), m[3],
                                          m[4].matched ? hex(m[4]) : 0u, m[5].matched ? m[5].str() : ""});
        else if (part == Part::symbols && std::regex_match(line, m, symbolLine))
            report.symbols.push_back(
                {static_cast<uint32_t>(std::stoul(m[1])), hex(m[2]), m[3], m[4], m[5], m[6]});
    }

    // Relocations may be empty, because a unit can have none. The other three tables are required,
    // so a truncated or foreign report gives nullopt instead of a partial report.
    if (report.segments.empty() || report.dynamic.empty() || report.symbols.empty())
        return std::nullopt;
    return report;
}

std::vector<ReadelfReport::Segment> ReadelfReport::loadSegments() const
{
    std::vector<Segment> loads;
    for (const auto& segment : segments)
        if (segment.type == "LOAD")
            loads.push_back(segment);
    return loads;
}

std::optional<uint32_t> ReadelfReport::dynamicValue(const std::string& name) const
{
    // Every entry with that name is parsed in turn, so the last one decides. Base 0 accepts the
    // 0x-prefixed numbers readelf prints, and a value that is not a number leaves the result
    // empty.
    std::optional<uint32_t> value;
    for (const auto& entry : dynamic)
        if (entry.name == name)
        {
            try
            {
                value = static_cast<uint32_t>(std::stoul(entry.value, nullptr, 0));
            }
            catch (const std::exception&)
            {
                value.reset();
            }
        }
    return value;
}

const ReadelfReport::Symbol* ReadelfReport::findSymbol(const std::string& name) const
{
    // Returns the first symbol with that name. The pointer stays valid only while symbols is not
    // changed.
    for (const auto& symbol : symbols)
        if (symbol.name == name)
            return &symbol;
    return nullptr;
}

} // namespace tessary_editor::test
