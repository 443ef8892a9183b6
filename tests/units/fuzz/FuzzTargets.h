#pragma once

#include <cstddef>
#include <cstdint>

namespace tessary_editor::fuzz
{

// One fuzzing step each: the libFuzzer targets call them, and the corpus test
// runs the committed and built seeds through the same code.
int runUnitLoaderInput(const uint8_t* data, size_t size);
int runZipReaderInput(const uint8_t* data, size_t size);

} // namespace tessary_editor::fuzz
