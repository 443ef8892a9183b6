#pragma once

#include "rusvel/core/RusvelSingleton.h"

#include <juce_events/juce_events.h>

namespace tessary_editor::rusvel::data::file
{
static constexpr const char* libraryExtension = ".rusvelmk2";
static constexpr const char* libraryPattern = "*.rusvelmk2;";

// The language key of a library reader or writer result (0 to 4).
juce::String fileErrorKey(int code);

// The modal error box of the file operations.
void showFileErrorAlert(const juce::String& key);
// A warning box: the translated key followed by the module's suffix.
void showModuleWarning(const juce::String& key, int module);

// The module's document-file singleton: the current document's path and name.
class FileProxy : public juce::DeletedAtShutdown
{
public:
    ~FileProxy() override;
    static FileProxy* getInstance();

    juce::String path;
    juce::String fileName;

    // Writes to the current path (save as without one). 0, 2, 4; 5 cancelled.
    int save(bool withUnitData);
    int saveAs(bool withUnitData);
    // Reads a library; on success takes its path and, with refresh, refreshes
    // the window and clears the undo history. 0, 2 or 3.
    int openLibrary(const juce::String& libraryPath, bool refresh);

    // Stores a received current program (504 bytes) as one undo step.
    void storeReceivedCurrentProgram(const uint8_t* record);

private:
    friend class LockedInstance<FileProxy>;
    FileProxy() = default;
    void afterSave();
};

// Refresh after the document was replaced (new, open).
void refreshAfterReplacedDocument();

// The new-document command: discard check, untitled, defaults, refresh, title.
void newDocument();
// The open command: discard check, chooser, read, refresh, title.
void openDocument();

// Asks whether to save before the document is replaced or saved: 0 saved,
// 1 cancelled, the save failed or no question can be asked while another
// dialog is open, 2 go on without saving.
int confirmDiscardChanges(bool useSaveAs, bool saveCommandMode);
} // namespace tessary_editor::rusvel::data::file
