#pragma once

#include "quarro/core/Quarro_ProgramData.h"

#include <juce_core/juce_core.h>

// Texts the Quarro window makes of device bytes. Each reads only inside its
// field: a text that fills the field has no terminator.
namespace tessary_editor::quarro::texts
{
// Bytes up to the first zero or the end of the field, each a Latin-1 character.
juce::String fieldText(const uint8_t* bytes, int fieldSize);
// The program's 16-byte name.
juce::String programName(const data::Quarro_ProgramData& record);
// What a list or title shows for a program: "---" for an invalid record,
// its name in states 1 and 2, nothing otherwise.
juce::String programNameText(const data::Quarro_ProgramData& record);
// The name of a unit header (offset 24, 20 bytes).
juce::String unitName(const uint8_t* header);
} // namespace tessary_editor::quarro::texts
