#pragma once

#include "orlisk/core/Records.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <array>

// The module's files: the document (".orlk": header, digest, zip of the four
// areas) and the single project, scale and control-mapping files.
namespace tessary_editor::orlisk::data::file
{
// Result codes.
constexpr int ok = 0;
constexpr int memoryShortage = 1;
constexpr int openFailed = 2;
constexpr int invalidContents = 3;
constexpr int writeFailed = 4;
constexpr int cancelled = -1;

// The message key of each result code.
extern const std::array<const char*, 5> fileErrorKeys;

constexpr int headerSize = 256;
// The largest document file read: far above any zip of the four areas.
constexpr juce::int64 maxAllFileSize = 32 * 1024 * 1024;

// The four kinds of file.
enum class Kind
{
    all,
    project,
    scale,
    controlMapping,
};

// The 256-byte header of a kind over a payload: title, format word, digest, 0xFF.
juce::MemoryBlock makeHeader(Kind kind, const void* payload, std::size_t size);

// The current document file. Message thread only (creation is safe from any thread).
class FileProxy : public juce::DeletedAtShutdown
{
public:
    static FileProxy* getInstance();
    ~FileProxy() override;

    // Saves to the current file, or asks for one; 0, 2, 4, or -1 when the
    // chooser was cancelled. Only a successful save marks the document clean.
    int save();
    int saveAs();
    // Reads a document into the container; with refreshPages the pages show
    // it and the document is clean.
    int open(const juce::File& file, bool refreshPages);

    void setFile(const juce::File& file);

    juce::String fullPath;
    juce::String fileName;

private:
    FileProxy() = default;

    JUCE_DECLARE_NON_COPYABLE(FileProxy)
};

// Writes the container's document as an "all" file: to a temporary file
// beside the target, renamed over it only when every byte was written.
int writeAllFile(const juce::File& file);
// Reads and checks an "all" file; the container changes only on success.
int readAllFile(const juce::File& file);
// The same over the bytes of a whole file: header and payload.
int readAllFrom(juce::InputStream& stream);
// Puts the four entries of an "all" payload into the container, or nothing.
int readAllZip(juce::InputStream& payload);

// The factory document as carried inside the application: header and zip.
const juce::MemoryBlock& defaultAllFile();
// Puts the factory defaults into the container (document and device areas).
void loadFactoryDefaults();
// Device images that were never filled (all zero) get the factory images.
void seedBlankDeviceAreas();

void showFileError(const juce::String& key);
void showFileErrorForCode(int code);

// 2 when nothing is unsaved, else the answer: 1 save, 2 discard, 0 cancel;
// -1 without asking while another dialog runs.
int confirmDiscard();
// Clears the undo history and both modified flags.
void markDocumentClean();
// Forgets the current file and updates the title.
void forgetCurrentFile();

// The File menu's single-item files, on the host's current selection.
void loadProjectFile();
int saveProjectFile();
void loadScaleFile();
int saveScaleFile();
void loadControlMappingFile();
int saveControlMappingFile();

// Writes a single-item file; 0, 2 or 4.
int writeItemFile(Kind kind, const juce::File& file, const void* record, std::size_t size);
// Reads a single-item file's record into `record` (size bytes); 0, 2 or 3.
int readItemFile(const juce::File& file, void* record, std::size_t size);
int readItemFrom(juce::InputStream& stream, void* record, std::size_t size);
} // namespace tessary_editor::orlisk::data::file
