#pragma once

#include "rusvel/core/Container.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace tessary_editor::rusvel::data::file
{
static constexpr int libraryHeaderSize = 256;
static constexpr int libraryEntryCount = 50;
// Far above the largest library (about 1.5 MB inflated); anything larger is not one.
static constexpr juce::int64 largestLibraryFile = 8 * 1024 * 1024;
static constexpr juce::int64 largestLibraryEntry = 1024 * 1024;
static constexpr juce::int64 largestLibraryContent = 8 * 1024 * 1024;

enum LibraryResult : int
{
    libraryOk = 0,
    libraryOpenFailed = 2,
    libraryInvalid = 3,
    libraryWriteFailed = 4,
};

// The entry names of the archive in order: "program", "osc00" ... "revfx07", "global".
juce::StringArray libraryEntryNames();

// The library bytes of a document: the 256-byte header with the SHA-256
// digest of the archive, then the archive.
juce::MemoryBlock buildLibrary(const Document& document, bool includeUnitData);

// A unit that passed the reader's check but reported a status, for a warning.
struct LibraryWarning
{
    int module;
    int detail;
};

// Reads library bytes into `document` (expected fresh): header, digest, the
// 50 entries, every unit image checked. A slot without an image comes in
// waiting to be cleared on the device. 0 or 3.
int parseLibrary(const void* bytes, size_t size, Document& document, std::vector<LibraryWarning>* warnings = nullptr);

// Writes the bytes to a temporary file beside `file` and puts it in place
// only when all of them were written, so a failed write leaves the old file.
// 0, 2 (cannot be opened) or 4 (a write failed).
int replaceFileContent(const juce::File& file, const void* data, size_t size);

// Writes the Container's document to a temporary file beside `file` and puts
// it in place only when the whole write succeeded. 0, 2 or 4.
int writeLibraryFile(const juce::File& file, bool includeUnitData);

// Reads into a fresh document and replaces the Container's only when the
// whole read succeeded. 0, 2 or 3.
int readLibraryFile(const juce::File& file, std::vector<LibraryWarning>* warnings = nullptr);
} // namespace tessary_editor::rusvel::data::file
