#pragma once

#include <juce_core/juce_core.h>

// Language keys of the module's error and warning texts, by code.
namespace tessary_editor::quarro
{
// Read-error codes 0-48 of unit reading and import; 21-23 and codes above 48 have none.
juce::String getReadErrorKey(int code);
// File results: 1 "error_memory", 2 open, 3 contents, 4 write; others none.
juce::String getFileResultKey(int code);
} // namespace tessary_editor::quarro
