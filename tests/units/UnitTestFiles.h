#pragma once

#include "units/FirmwareSymbolTable.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace tessary_editor::test
{

std::vector<uint8_t> readBytes(const juce::File& file);

// A unit built from tests/units/fixtures, and what llvm-readelf reported of it.
juce::File unitFixture(const juce::String& name);
juce::File unitFixtureReport(const juce::String& name);

// A file under tests/units or under the source tree.
juce::File unitsTestFile(const juce::String& relativePath);
juce::File sourceTreeFile(const juce::String& relativePath);

// The firmware table the unit fixtures are resolved against.
const FirmwareSymbolTable& testFirmware();

// Runs a program and returns its exit code; its output goes to `output`.
int runProgram(const juce::StringArray& command, juce::String* output = nullptr);

} // namespace tessary_editor::test
