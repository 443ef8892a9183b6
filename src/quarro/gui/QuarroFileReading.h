#pragma once

#include <juce_core/juce_core.h>

namespace tessary_editor::quarro
{
// Reads a whole file that the user named or dropped: only a regular file
// (no device, pipe or folder) of at most maxSize bytes; false otherwise.
bool readBoundedRegularFile(const juce::File& file, int64_t maxSize, juce::MemoryBlock& bytes);
} // namespace tessary_editor::quarro
