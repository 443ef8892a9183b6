#pragma once

#include "rusvel/core/ProgramData.h"

#include <juce_core/juce_core.h>

namespace tessary_editor::rusvel::program
{
static constexpr const char* programPattern = "*.rusvelmk2prog;";

// Copies a library program into the current program as one undo step; 0, or
// 49 (with an alert) when the slot is empty.
int copyLibraryProgramToCurrent(uint8_t librarySlot);
// Imports a program file into the selected (else the first empty) library slot.
void importProgram();
// Imports the program file at `file`; 0 or the read-error code (no alert).
int importProgramFile(const juce::File& file);
// Reads a program file as a program that exists only here (state 2) with its
// sync statuses; 0 or the read-error code (no alert).
int readProgramFile(const juce::File& file, data::Rusvel_ProgramData& program);
// Stores a program into a library slot as one undo step.
void storeLibraryProgram(int slot, const data::Rusvel_ProgramData& program);
// Writes the selected library programs to program files, one chooser each.
void exportPrograms();
} // namespace tessary_editor::rusvel::program
