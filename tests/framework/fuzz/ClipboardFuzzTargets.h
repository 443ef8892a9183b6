#pragma once

#include <cstddef>
#include <cstdint>

namespace tessary_editor::fuzz
{
// One fuzzing step: the input as text another program put on the clipboard,
// pasted as controls (returns the number of blocks read, -1 when refused),
// and as bytes copied as a scene and pasted back. The libFuzzer target calls
// it; the corpus test runs the committed seeds through it.
int runClipboardPasteInput(const uint8_t* data, size_t size);
} // namespace tessary_editor::fuzz
