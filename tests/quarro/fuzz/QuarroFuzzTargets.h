#pragma once

#include <cstddef>
#include <cstdint>

namespace tessary_editor::fuzz
{
// One fuzzing step each for the Quarro's readers of outside bytes: the
// libFuzzer targets call them, and the corpus test runs the seeds through
// the same code.

// The input as unit data dump blocks of one slot (split at each F7).
int runQuarroUnitBlocksInput(const uint8_t* data, size_t size);
// The input as a user unit file: read, checked and its header located.
int runQuarroUnitCheckerInput(const uint8_t* data, size_t size);
// The input as a library file.
int runQuarroLibraryReaderInput(const uint8_t* data, size_t size);
} // namespace tessary_editor::fuzz
