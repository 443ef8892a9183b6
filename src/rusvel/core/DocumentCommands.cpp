/*
 * Implements the document's file commands: new, open, save and save-as, plus the prompt that
 * guards unsaved work. FileProxy holds the library's path and file name. save falls back to saveAs
 * when no path is set, and both write the library, alert on a non-zero code and then clear the
 * undo history and the globals-received flag. New and Open first call confirmDiscardChanges, which
 * may itself save, and they stop when it returns 1. Both then rebuild the views through
 * refreshAfterReplacedDocument.
 */
#include "rusvel/core/DocumentCommands.h"

#include "platform/Dialogs.h"
#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/ReceivedData.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitCheck.h"

#include <atomic>
#include <mutex>

namespace tessary_editor::rusvel::data::file
{
namespace
{
// Puts the document in its just-saved state: no undo steps, no globals marked as received, and an
// unmodified edit status. The last step runs even without a host.
void clearHistoryAndGlobalsFlag()
{
    if (auto* h = host())
    {
        if (auto* undo = h->getUndoManager())
            undo->clearUndoHistory();
        h->globalsReceived = false;
    }
    application::Rusvel_DataEditStatus::getInstance()->setModified(false);
}

// Shows one warning box per entry, in order, each naming its module through the suffix that
// showModuleWarning appends.
void showWarnings(const std::vector<LibraryWarning>& warnings)
{
    for (const auto& warning : warnings)
        showModuleWarning(unit::readErrorKey(warning.detail), warning.module);
}
} // namespace

// Maps a library result code from 0 to 4 to its message key by index; any other code gives an
// empty String.
juce::String fileErrorKey(int code)
{
    static const char* const keys[] = {"", "error_memory", "file_error_open", "file_error_file_contents",
                                       "file_error_write"};
    return code >= 0 && code <= 4 ? juce::String(keys[code]) : juce::String();
}

void showFileErrorAlert(const juce::String& key)
{
    ui::ScopedModalDialog dialog;
    platform::Dialogs::get().showMessageBox(platform::Dialogs::Icon::warning, juce::translate("window_title_error"),
                                            juce::translate(key), juce::translate("OK"));
}

// The module's warning suffix is appended only when the module is known; an unknown module gets
// the bare translated message.
void showModuleWarning(const juce::String& key, int module)
{
    const auto* info = findModule(module);
    ui::ScopedModalDialog dialog;
    platform::Dialogs::get().showMessageBox(platform::Dialogs::Icon::warning, juce::translate("warning"),
                                            juce::translate(key) + (info != nullptr ? info->warningSuffix : ""),
                                            juce::translate("OK"));
}

FileProxy::~FileProxy()
{
    LockedInstance<FileProxy>::forget(this);
}

FileProxy* FileProxy::getInstance()
{
    return LockedInstance<FileProxy>::get();
}

void FileProxy::afterSave()
{
    clearHistoryAndGlobalsFlag();
    postWindowTitleRefresh();
}

// Returns 0 on success or the writer's error code. With no stored path it defers to saveAs, so
// saveAs's cancel result 5 can also come back from here.
int FileProxy::save(bool withUnitData)
{
    if (path.isEmpty())
        return saveAs(withUnitData);
    const int code = writeLibraryFile(juce::File(path), withUnitData);
    if (code != libraryOk)
    {
        showFileErrorAlert(fileErrorKey(code));
        return code;
    }
    afterSave();
    return 0;
}

int FileProxy::saveAs(bool withUnitData)
{
    juce::File chosen;
    {
        ui::ScopedModalDialog dialog;
        chosen = platform::Dialogs::get().chooseFileToSave(juce::translate("orlisk_menu_file_save_as"),
                                                           juce::File::getSpecialLocation(juce::File::userHomeDirectory),
                                                           libraryPattern);
    }
    // A default File means the chooser was cancelled, and 5 is returned without any alert.
    if (chosen == juce::File())
        return 5;
    const int code = writeLibraryFile(chosen, withUnitData);
    if (code != libraryOk)
    {
        showFileErrorAlert(fileErrorKey(code));
        return code;
    }
    // The stored path and name change only after a successful write, so a failed save-as keeps the
    // previous target.
    path = chosen.getFullPathName();
    fileName = chosen.getFileName();
    afterSave();
    return 0;
}

int FileProxy::openLibrary(const juce::String& libraryPath, bool refresh)
{
    std::vector<LibraryWarning> warnings;
    // A relative path is never read and is reported as an open failure.
    const int code = juce::File::isAbsolutePath(libraryPath) ? readLibraryFile(juce::File(libraryPath), &warnings)
                                                             : int(libraryOpenFailed);
    if (code != libraryOk)
    {
        showFileErrorAlert(fileErrorKey(code));
        return code;
    }
    // Warnings are shown only after a successful read, before the path is taken over.
    showWarnings(warnings);
    path = libraryPath;
    fileName = juce::File(libraryPath).getFileName();
    // refresh chooses a full rebuild of the views; without it, only the history and modified state
    // are reset.
    if (refresh)
        refreshAfterReplacedDocument();
    else
        clearHistoryAndGlobalsFlag();
    return 0;
}

void FileProxy::storeReceivedCurrentProgram(const uint8_t* record)
{
    program::applyReceivedCurrentProgram(record);
}

void refreshAfterReplacedDocument()
{
    // Sync status is recomputed first, so each module's view update and the command states read
    // the new values.
    refreshProgramSyncStatus();
    auto* h = host();
    auto* view = h != nullptr ? h->getMainComponent() : nullptr;
    for (int module : {modFXModule, delFXModule, revFXModule, oscModule})
        if (view != nullptr)
            view->updateSyncState(module);
    if (h != nullptr)
        h->commandStatusChanged();
    if (view != nullptr)
    {
        view->refreshGlobalView();
        view->selectTab(view->getSelectedTab());
    }
    // Runs last, so nothing the refresh steps recorded survives as undo history or a modified
    // status.
    clearHistoryAndGlobalsFlag();
}

void newDocument()
{
    // A result of 1 means the user cancelled or a save failed, and the current document is then
    // kept untouched.
    if (confirmDiscardChanges(false, false) == 1)
        return;
    auto* proxy = FileProxy::getInstance();
    // Path and name are cleared, so a later save asks for a target through saveAs.
    proxy->path = {};
    proxy->fileName = {};
    resetToDefaults();
    refreshAfterReplacedDocument();
    if (auto* h = host())
        h->updateWindowTitle();
}

void openDocument()
{
    if (confirmDiscardChanges(false, false) == 1)
        return;
    juce::File chosen;
    {
        ui::ScopedModalDialog dialog;
        chosen = platform::Dialogs::get().chooseFileToOpen(juce::translate("orlisk_menu_file_open"),
                                                           juce::File::getSpecialLocation(juce::File::userHomeDirectory),
                                                           libraryPattern);
    }
    if (chosen == juce::File())
        return;
    if (FileProxy::getInstance()->openLibrary(chosen.getFullPathName(), true) != 0)
        return;
    if (auto* h = host())
        h->updateWindowTitle();
}

// Returns 0 when the work was saved, 1 to keep it (cancel, failed save, or no box possible) and 2
// to go on without saving. With useSaveAs the prompt appears even for an unchanged document.
int confirmDiscardChanges(bool useSaveAs, bool saveCommandMode)
{
    auto* h = host();
    auto* container = Container::getInstance();
    // With no host or container there is nothing to guard, so callers proceed.
    if (h == nullptr || container == nullptr)
        return 2;
    auto& doc = container->document;
    if (!h->isDocumentChanged() && !useSaveAs)
        return 2;

    enum class Question
    {
        plain,
        unitData,
        missingData
    };
    auto question = Question::plain;
    // Any program in use (non-zero state) whose unit is missing, or found without data, in some
    // module switches to the missing-data warning.
    for (const auto& program : doc.programs)
        if (program.state != 0)
            for (int module : fileModuleOrder)
                if (program.syncStatus(module) == syncFoundWithoutData || program.syncStatus(module) == syncMissing)
                    question = Question::missingData;
    // Otherwise the working slots decide: state 2 or 3 also means missing data, and an image state
    // makes the prompt ask about unit data. The first module holding image data ends the scan,
    // unless a later slot of that same module has state 2 or 3.
    if (question == Question::plain)
    {
        for (int module : fileModuleOrder)
        {
            bool holdsData = false;
            for (int s = 0; s < findModule(module)->slotCount && question == Question::plain; ++s)
            {
                const int st = doc.unitSlots.working.slot(module, s)->slotState;
                if (st == 2 || st == 3)
                    question = Question::missingData;
                else if (holdsImageState(st))
                    holdsData = true;
            }
            if (question != Question::plain)
                break;
            if (holdsData)
            {
                question = Question::unitData;
                break;
            }
        }
    }

    auto* services = h->getServices();
    const auto saveWith = [&](bool withUnitData)
    {
        auto* proxy = FileProxy::getInstance();
        // Any non-zero save result, including a cancelled save-as, becomes 1, so the caller keeps
        // its work.
        return (useSaveAs ? proxy->saveAs(withUnitData) : proxy->save(withUnitData)) == 0 ? 0 : 1;
    };
    const auto askYesNoBox = [&](const juce::String& title, const juce::String& message)
    { return services != nullptr ? services->showYesNoBox(title, message) : 0; };

    juce::String title, message;
    if (question == Question::missingData)
    {
        title = juce::translate("file_discard_check_title");
        message = juce::translate("file_discard_check_message") + juce::translate("rusvel_warning_not_find_unit_message") +
                  juce::translate("rusvel_warning_recreate_unit_message");
    }
    else
    {
        title = services != nullptr ? services->getLocalisedText("FileDiscardCheck_Title") : juce::String();
        message = services != nullptr ? services->getLocalisedText("FileDiscardCheck_Message") : juce::String();
    }

    int answer;
    // In save-command mode the services box stands in for the three-way dialog. It offers no
    // cancel, and a result of 0 means No.
    if (saveCommandMode)
    {
        const int yesNo = askYesNoBox(title, message);
        answer = yesNo == 0 ? platform::Dialogs::no : platform::Dialogs::yes;
    }
    else if (services != nullptr && services->isDialogRunning())
    {
        // No box can be shown now, so nothing is saved: keep the work.
        return 1;
    }
    else
    {
        ui::ScopedModalDialog dialog;
        answer = platform::Dialogs::get().askYesNoCancel(platform::Dialogs::Icon::question, title, message,
                                                         juce::translate("Yes"), juce::translate("No"),
                                                         juce::translate("Cancel"));
        if (answer == platform::Dialogs::cancel)
            return 1;
    }
    if (answer == platform::Dialogs::no)
        return 2;
    // Plain and missing-data prompts save with unit data straight away; only the unit-data prompt
    // asks a second question.
    if (question != Question::unitData)
        return saveWith(true);
    const int second = askYesNoBox(juce::translate("file_discard_check_title"),
                                   juce::translate("rusvel_warning_save_unit_message"));
    // Only an answer of 1 to the second question keeps the unit data in the file.
    return saveWith(second == 1);
}
} // namespace tessary_editor::rusvel::data::file
