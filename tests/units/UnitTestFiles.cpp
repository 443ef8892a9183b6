/*
 * Test helpers that turn names into paths under directories fixed at build time, read files into
 * bytes, parse the shared test firmware symbol table once, and run external programs. A fixture
 * name maps to a pair of files: the ".so" binary and its ".readelf" report.
 */
#include "units/UnitTestFiles.h"

#include <stdexcept>

namespace tessary_editor::test
{

std::vector<uint8_t> readBytes(const juce::File& file)
{
    juce::MemoryBlock block;
    // Throws instead of returning an empty vector, so an unreadable file is never taken for an
    // empty one.
    if (!file.loadFileAsData(block))
        throw std::runtime_error("cannot read " + file.getFullPathName().toStdString());
    const auto* data = static_cast<const uint8_t*>(block.getData());
    return std::vector<uint8_t>(data, data + block.getSize());
}

juce::File unitFixture(const juce::String& name)
{
    return juce::File(TESSARY_UNIT_FIXTURE_DIR).getChildFile(name + ".so");
}

juce::File unitFixtureReport(const juce::String& name)
{
    return juce::File(TESSARY_UNIT_FIXTURE_DIR).getChildFile(name + ".readelf");
}

juce::File unitsTestFile(const juce::String& relativePath)
{
    return juce::File(TESSARY_UNITS_TEST_DIR).getChildFile(relativePath);
}

juce::File sourceTreeFile(const juce::String& relativePath)
{
    return juce::File(TESSARY_SOURCE_DIR).getChildFile(relativePath);
}

const FirmwareSymbolTable& testFirmware()
{
    // Parsed on first call only; if parsing throws, the static stays uninitialised and the next
    // call tries again.
    static const FirmwareSymbolTable table = []
    {
        const auto text = readBytes(unitsTestFile("data/TestFirmwareSymbols.txt"));
        auto parsed = FirmwareSymbolTable::parse(text.data(), text.size());
        if (!parsed)
            throw std::runtime_error("test firmware table does not parse");
        return std::move(*parsed);
    }();
    return table;
}

int runProgram(const juce::StringArray& command, juce::String* output)
{
    juce::ChildProcess process;
    if (!process.start(command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return -1;
    // Output holds stdout and stderr together and is read before waiting, so the child can finish
    // writing.
    const auto text = process.readAllProcessOutput();
    process.waitForProcessToFinish(60000);
    if (output != nullptr)
        *output = text;
    // A failed start returns -1 before any output is stored.
    return static_cast<int>(process.getExitCode());
}

} // namespace tessary_editor::test
