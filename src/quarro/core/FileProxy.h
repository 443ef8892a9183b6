#pragma once

#include "quarro/core/QuarroLayout.h"
#include "quarro/core/QuarroSingletonHolder.h"
#include "quarro/core/Quarro_UserGenericFXData.h"

#include <juce_events/juce_events.h>

namespace tessary_editor::quarro::data::file
{
// The module's document and file service: New, Open, Save, Save As, the
// save-or-discard question, unit import and export, the library file, and
// the storing of what the device sends. Message thread only.
class FileProxy : public juce::DeletedAtShutdown
{
public:
    // File results.
    static constexpr int ok = 0;
    static constexpr int openFailed = 2;
    static constexpr int badContents = 3;
    static constexpr int writeFailed = 4;
    static constexpr int cancelled = 5;

    static FileProxy* getInstance();
    ~FileProxy() override;

    void initialiseData();
    void newDocument();
    void open();
    int load(const juce::String& path, bool refresh);
    int save(bool includeUnitData);
    int saveAs(bool includeUnitData);
    // 0 saved or nothing more to do, 1 cancelled or the save failed, 2 not saved.
    int checkDiscardChanges(bool forceSaveAs, bool saveCommand);
    void importUserUnit();
    void exportUserUnit();

    // The undo history holds something, or global data came in unsaved.
    static bool isModified();

    // What the device sent, stored into the module's data.
    static void storeReceivedCurrentProgram(const Quarro_ProgramImage& image);
    static void storeReceivedProgram(int index, const Quarro_ProgramImage& image);
    static int storeReceivedUserUnit(int& module, int& slot, const juce::MemoryBlock& data);
    static void storeReceivedUserSlotInfo(int module, int& slot, const UnitHeader& header);

    // The library file: the 256-byte header with the payload's digest, then a
    // zip of the programs, the 50 unit images and the global values. Reading
    // changes the document only when the whole file is good; a slot without
    // a unit image then waits to be cleared on the device.
    static int writeLibrary(const juce::File& file, bool includeUnitData);
    static int readLibrary(const juce::File& file);

    juce::String currentPath;
    juce::String currentFileName;

private:
    friend class QuarroSingletonHolder<FileProxy>;
    FileProxy() = default;

    void markClean();
    void refreshPages();
    int saveWith(bool forceSaveAs, bool includeUnitData);
    // 0, 2 (cannot open) or 4 (write failed); an existing file survives a failure.
    static int writeFileReplacing(const juce::File& file, const void* data, size_t size);

    JUCE_DECLARE_NON_COPYABLE(FileProxy)
};

// Modal boxes with the translated "warning" or "window_title_error" title and
// the translated text of the key (an empty key gives an empty text).
void showWarningAlert(const juce::String& key);
void showErrorAlert(const juce::String& key);

// The lowest user slot 0-49 in state 0 or 1, -1 when none is free.
int findFreeGenericFXSlot(const Quarro_UserGenericFXData* userRecords);
} // namespace tessary_editor::quarro::data::file
