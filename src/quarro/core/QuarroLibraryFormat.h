#pragma once

#include "quarro/core/Quarro_ProgramData.h"
#include "quarro/core/Quarro_UserGenericFXData.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// The Quarro library file: a 256-byte header carrying the SHA-256 digest of
// the payload, then a zip archive of 52 entries (the program table, the
// units of the 50 user slots, the global value block).
namespace tessary_editor::quarro::data::file
{
static constexpr int libraryHeaderSize = 256;
static constexpr int libraryEntryCount = 52;
static constexpr int programRecordSize = 544;

// Everything a library holds, read and checked before the document is touched.
struct LibraryContent
{
    std::array<ProgramBody, programCount> bodies{};
    std::array<std::optional<Quarro_UserGenericFXData>, userSlotCount> units;
    GlobalValueBlock globals{};
    // Warning codes of units read with one.
    std::vector<int> warnings;
};

// The file's bytes for these programs (state, FX status and body as given),
// the unit images of the user records (left out without includeUnitData)
// and the global values. Empty when the archive could not be made.
juce::MemoryBlock buildLibrary(const std::array<Quarro_ProgramData, programCount>& programs,
                               const Quarro_UserGenericFXData* userRecords, const GlobalValueBlock& globals,
                               bool includeUnitData);

// Reads a whole library from memory: 0, or 3 when it is not a valid library
// (digest, entry count, entry sizes, a unit that is not a valid generic-FX
// unit). Entries count by their place in the archive, not by their names.
int parseLibrary(const uint8_t* bytes, size_t size, LibraryContent& content);
} // namespace tessary_editor::quarro::data::file
