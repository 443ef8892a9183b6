#pragma once

#include <cstddef>
#include <cstdint>

namespace tessary_editor::rusvel::fuzz
{
// One fuzzing step each: the libFuzzer targets call them, and the corpus
// test runs the committed seeds through the same code.
// Input: device replies one after another, each ending at an F7.
int runReplyInput(const uint8_t* data, size_t size);
// Input: the bytes of a library file.
int runLibraryInput(const uint8_t* data, size_t size);
} // namespace tessary_editor::rusvel::fuzz
