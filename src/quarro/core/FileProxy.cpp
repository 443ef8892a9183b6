/*
 * Carries the editor's library file commands and stores data received from the device. Library
 * files go through readLibrary and writeLibrary, and a document counts as modified while the host
 * undo manager can undo or received globals are unsaved; markClean clears both after a successful
 * open or save. checkDiscardChanges asks the questions that decide whether to save before a
 * document is replaced, and reports the outcome as 0, 1 or 2. Imported user units, received
 * programs and received unit data enter the container through undoable actions, each in a
 * transaction of its own, while a received current program is written straight into the edited
 * program.
 */
#include "quarro/core/FileProxy.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroMessageKeys.h"
#include "quarro/core/QuarroModuleStatics.h"
#include "quarro/core/QuarroUndoActions.h"
#include "quarro/core/QuarroUnitReader.h"
#include "quarro/core/QuarroViews.h"
#include "base/CZQBResource.h"
#include "platform/Dialogs.h"

#include <cstdio>

namespace tessary_editor::quarro::data::file
{
namespace
{
using platform::Dialogs;

// A function-local static, created on first use.
QuarroSingletonHolder<FileProxy>& holder()
{
    static QuarroSingletonHolder<FileProxy> instance;
    return instance;
}

juce::String pattern(const char* extension)
{
    // Builds a file chooser filter from the extension, followed by a semicolon.
    return juce::String("*") + extension + ";";
}

juce::File homeFolder()
{
    return juce::File::getSpecialLocation(juce::File::userHomeDirectory);
}

void showAlert(const char* titleKey, const juce::String& key)
{
    // An empty key gives an empty message body instead of a translation of the empty string.
    Dialogs::get().showMessageBox(Dialogs::Icon::warning, TRANS(titleKey), key.isEmpty() ? juce::String() : TRANS(key),
                                  TRANS("OK"));
}

// A program is out of step with the device when the device was never given
// it, or it was edited since.
bool hasUnsyncedPrograms()
{
    // Checks every program slot, and the first match ends the scan.
    auto* container = Container::getInstance();
    for (int i = 0; i < programCount; ++i)
    {
        const int state = container->programs[size_t(i)].state;
        if (state == Quarro_ProgramData::notOnDevice ||
            (state == Quarro_ProgramData::inStep && !device_communicator::isProgramEditUnchanged(i)))
            return true;
    }
    return false;
}

bool hasMissingUnits()
{
    auto* container = Container::getInstance();
    // Programs in the invalid state are skipped; any other program with an FX slot whose unit is
    // known only by its header, or is missing, counts.
    for (const auto& program : container->programs)
    {
        if (program.state == Quarro_ProgramData::invalid)
            continue;
        for (int status : program.fxStatus)
            if (status == Quarro_ProgramData::unitKnownByHeader || status == Quarro_ProgramData::unitMissing)
                return true;
    }
    for (int i = 0; i < userSlotCount; ++i)
    {
        // User slots in the onDevice or movePending state, or in any state ordered after
        // loadedMovePending, also count.
        const int state = container->userRecords[size_t(i)].syncState;
        if (state == Quarro_UserGenericFXData::onDevice || state == Quarro_UserGenericFXData::movePending ||
            state > Quarro_UserGenericFXData::loadedMovePending)
            return true;
    }
    return false;
}

bool holdsLocalUnitData()
{
    // True if any user slot holds its unit data locally; this decides whether checkDiscardChanges
    // asks about saving unit data.
    auto* container = Container::getInstance();
    for (int i = 0; i < userSlotCount; ++i)
        if (container->userRecords[size_t(i)].holdsLocalData())
            return true;
    return false;
}

// A question of the save-or-discard check: the command's Yes/No box (-1, busy,
// counts as Yes), or the closing question's Yes/No/Cancel box, skipped
// (busy) while another question is open.
enum class Answer
{
    yes,
    no,
    cancel,
    busy,
};

Answer ask(bool saveCommand, const juce::String& title, const juce::String& message)
{
    // The save command uses the services' Yes/No box, where 0 maps to no and every other result,
    // -1 included, maps to yes. Otherwise the Yes/No/Cancel box is shown only when no other
    // question is open, and the open flag is set around it so a nested check answers busy; any
    // result other than yes or no counts as cancel.
    auto& s = services();
    if (saveCommand)
        return s.showYesNoBox(title, message) == 0 ? Answer::no : Answer::yes;
    if (s.isDialogOpen())
        return Answer::busy;
    s.setDialogOpen(true);
    const int answer = Dialogs::get().askYesNoCancel(Dialogs::Icon::question, title, message, TRANS("Yes"),
                                                     TRANS("No"), TRANS("Cancel"));
    s.setDialogOpen(false);
    return answer == Dialogs::yes ? Answer::yes : answer == Dialogs::no ? Answer::no : Answer::cancel;
}

std::vector<uint8_t> locatedHeader(const juce::MemoryBlock& data, bool& found)
{
    // The header is unitHeaderSize zero bytes, overwritten from the position locateUnitHeader
    // finds; found reports whether one was found, and the zeros are returned when it was not.
    std::vector<uint8_t> header(unitHeaderSize, 0);
    const auto position = locateUnitHeader(static_cast<const uint8_t*>(data.getData()), data.getSize());
    found = position.has_value();
    if (found)
        std::memcpy(header.data(), static_cast<const uint8_t*>(data.getData()) + *position, unitHeaderSize);
    return header;
}
} // namespace

FileProxy* FileProxy::getInstance()
{
    return holder().get();
}

FileProxy::~FileProxy()
{
    holder().clear(this);
}

// Returns ok, openFailed or writeFailed; a directory path fails before anything is written.
int FileProxy::writeFileReplacing(const juce::File& file, const void* data, size_t size)
{
    if (file.isDirectory())
        return openFailed;
    // Written beside the target and moved over it once complete, so a failed
    // write leaves an existing file as it was.
    juce::TemporaryFile temporary(file);
    {
        // The inner block closes the stream before the temporary file replaces the target. A write
        // error, or a failed status after the flush, returns early and the temporary file object
        // then removes its file.
        juce::FileOutputStream out(temporary.getFile(), 16384);
        if (!out.openedOk())
            return openFailed;
        if (!out.write(data, size))
            return writeFailed;
        out.flush();
        if (out.getStatus().failed())
            return writeFailed;
    }
    return temporary.overwriteTargetFileWithTemporary() ? ok : writeFailed;
}

bool FileProxy::isModified()
{
    // Received globals count as a change even though they never pass through the undo history.
    return getHostUndoManager().canUndo() || ApplicationHost::getInstance()->globalsReceivedUnsaved;
}

void FileProxy::markClean()
{
    // Clearing the undo history is what makes isModified false, so after this an undo has nothing
    // to revert.
    getHostUndoManager().clearUndoHistory();
    ApplicationHost::getInstance()->globalsReceivedUnsaved = false;
}

void FileProxy::refreshPages()
{
    refreshPrograms();
    refreshGlobals();
    services().showPage(services().getShownPage());
}

void FileProxy::initialiseData()
{
    ApplicationHost::getInstance()->resetAllData();
}

void FileProxy::newDocument()
{
    // Clearing the path makes the next save go through saveAs.
    currentPath.clear();
    currentFileName.clear();
    ApplicationHost::getInstance()->resetAllData();
    refreshPages();
    // Marked clean after the reset and refresh, so the fresh document triggers no save question.
    markClean();
    services().windowTitleChanged();
}

void FileProxy::open()
{
    const auto file =
        Dialogs::get().chooseFileToOpen(TRANS("orlisk_menu_file_open"), homeFolder(), pattern(libraryFileExtension));
    // A default File means the chooser was dismissed.
    if (file == juce::File())
        return;
    const int result = readLibrary(file);
    // On failure the current path and file name stay as they were.
    if (result != ok)
    {
        showErrorAlert(getFileResultKey(result));
        return;
    }
    currentPath = file.getFullPathName();
    currentFileName = file.getFileName();
    refreshPages();
    markClean();
}

int FileProxy::load(const juce::String& path, bool refresh)
{
    const juce::File file(path);
    const int result = readLibrary(file);
    if (result != ok)
    {
        showErrorAlert(getFileResultKey(result));
        return result;
    }
    currentPath = file.getFullPathName();
    currentFileName = file.getFileName();
    // Without refresh, the pages and the undo history are left to the caller, though the path is
    // already updated.
    if (refresh)
    {
        refreshPages();
        markClean();
    }
    return ok;
}

int FileProxy::save(bool includeUnitData)
{
    // A document that was never saved or opened has no path and goes through the chooser.
    if (currentPath.isEmpty())
        return saveAs(includeUnitData);
    const int result = writeLibrary(juce::File(currentPath), includeUnitData);
    if (result != ok)
    {
        // The document keeps its changes: they are not in any file.
        showErrorAlert(getFileResultKey(result));
        return result;
    }
    markClean();
    postWindowTitleRefresh();
    return ok;
}

int FileProxy::saveAs(bool includeUnitData)
{
    const auto file = Dialogs::get().chooseFileToSave(TRANS("orlisk_menu_file_save_as"), homeFolder(),
                                                      pattern(libraryFileExtension));
    // A dismissed chooser returns cancelled and changes nothing.
    if (file == juce::File())
        return cancelled;
    const int result = writeLibrary(file, includeUnitData);
    if (result != ok)
    {
        showErrorAlert(getFileResultKey(result));
        return result;
    }
    markClean();
    // The path moves to the new file only after a successful write.
    currentPath = file.getFullPathName();
    currentFileName = file.getFileName();
    postWindowTitleRefresh();
    return ok;
}

int FileProxy::saveWith(bool forceSaveAs, bool includeUnitData)
{
    const int result = forceSaveAs ? saveAs(includeUnitData) : save(includeUnitData);
    // 0 for a completed save, 1 for a cancel or any failure.
    return result == ok ? 0 : 1;
}

// Returns 2 when the caller may go on without saving, and 1 to stop (cancel, or a failed or
// cancelled save). Returns 0 when a save completed or when the question was skipped because
// another was open. forceSaveAs bypasses the unmodified shortcut, so a save-as always runs through
// the questions.
int FileProxy::checkDiscardChanges(bool forceSaveAs, bool saveCommand)
{
    if (!isModified() && !forceSaveAs)
        return 2;

    // Yes to the unsynced warning saves nothing here and moves on to the next question, as busy
    // does.
    if (hasUnsyncedPrograms())
    {
        const auto answer = ask(saveCommand, getLocalisedText("FileDiscardCheck_Title"),
                                TRANS("quarro_confirm_save_not_synced"));
        if (answer == Answer::cancel)
            return 1;
        if (answer == Answer::no)
            return 2;
    }

    if (hasMissingUnits())
    {
        const auto message = TRANS("file_discard_check_message") + "\n" + TRANS("rusvel_warning_not_find_unit_message") +
                             TRANS("rusvel_warning_recreate_unit_message");
        // Here a Yes saves at once with unit data, skipping the final question.
        const auto answer = ask(saveCommand, TRANS("file_discard_check_title"), message);
        if (answer == Answer::cancel)
            return 1;
        if (answer == Answer::no)
            return 2;
        if (answer == Answer::busy)
            return 0;
        return saveWith(forceSaveAs, true);
    }

    const bool localUnits = holdsLocalUnitData();
    const auto answer =
        ask(saveCommand, getLocalisedText("FileDiscardCheck_Title"), getLocalisedText("FileDiscardCheck_Message"));
    if (answer == Answer::cancel)
        return 1;
    if (answer == Answer::no)
        return 2;
    // Without local unit data, Yes saves with unit data included; with local data, a further
    // Yes/No box decides, where 1 means include it.
    if (!localUnits)
        return answer == Answer::busy ? 0 : saveWith(forceSaveAs, true);

    const bool withUnits =
        services().showYesNoBox(TRANS("file_discard_check_title"), TRANS("rusvel_warning_save_unit_message")) == 1;
    return saveWith(forceSaveAs, withUnits);
}

void FileProxy::importUserUnit()
{
    const auto file = Dialogs::get().chooseFileToOpen(TRANS("rusvel_menu_file_import_user_unit"), homeFolder(),
                                                      pattern(userUnitFileExtension));
    if (file == juce::File())
        return;
    juce::MemoryBlock image;
    if (!file.loadFileAsData(image))
    {
        showErrorAlert("rusvel_read_error_read_data");
        return;
    }

    quarro_data::Quarro_UserUnitData unit;
    int warning = 0;
    // The reader's warning does not stop the import; it is shown only after the unit has been
    // stored.
    int failure = Quarro_UserUnitFileReader(unit, genericFXModule).read(image, warning);
    unit::Quarro_UnitDataChecker checker;
    if (failure == 0)
    {
        checker.check(genericFXModule, unit);
        // The checker's own code names the problem; a module mismatch shows as such.
        for (int code : {checker.payloadResult, checker.loadResult, checker.headerResult})
            if (failure == 0 && code != 0)
                failure = code;
        // Code 25 marks a unit of another module or one with no data, and code 20 marks no main
        // window or a module the checker did not match.
        if (failure == 0 && (checker.module != genericFXModule || unit.unitData.isEmpty()))
            failure = 25;
        if (failure == 0 && (!services().hasMainWindow() || !checker.moduleMatched))
            failure = 20;
    }

    int target = -1;
    if (failure == 0)
    {
        auto& s = services();
        // The unit goes to the generic FX page (page 1). If another page is shown, the view
        // switches to page 1 and the first free slot is used; if page 1 is already shown, the
        // first selected row wins, else the first free slot. No usable slot gives code 26.
        if (!s.hasGenericFXPage())
        {
            failure = 25;
        }
        else if (s.getShownPage() != 1)
        {
            s.showPage(1);
            target = findFreeGenericFXSlot(Container::getInstance()->userRecords.data());
        }
        else
        {
            const auto selected = s.getSelectedUserSlotRows();
            target = selected.isEmpty() ? findFreeGenericFXSlot(Container::getInstance()->userRecords.data())
                                        : selected[0];
        }
        if (failure == 0 && (target < 0 || target >= userSlotCount))
            failure = 26;
    }

    bool found = false;
    // The header is only searched for after every earlier check passed; no header gives code 24.
    const auto header = failure == 0 ? locatedHeader(unit.unitData, found) : std::vector<uint8_t>();
    if (failure == 0 && !found)
        failure = 24;
    if (failure != 0)
    {
        showErrorAlert(getReadErrorKey(failure));
        return;
    }

    services().selectUserSlotRow(target);
    // Stored as one undoable step in its own transaction.
    const Quarro_UserGenericFXData record(-1, unit.unitData, header.data(), false);
    auto& undo = getHostUndoManager();
    undo.beginNewTransaction();
    undo.perform(new unit::SetUserGenericFXDataAction(target, record));
    if (warning != 0)
        showWarningAlert(getReadErrorKey(warning));
}

void FileProxy::exportUserUnit()
{
    auto& s = services();
    // Export works only from the generic FX page.
    if (s.getShownPage() != 1)
        return;
    const auto selection = s.getSelectedUserSlotRows();
    std::vector<int> rows;
    for (int i = 0; i < selection.size(); ++i)
        rows.push_back(selection[i]);
    std::printf("selection size %d \n", int(rows.size()));
    std::printf("selection range %d \n", selection.getNumRanges());
    for (int row : rows)
        std::printf("selection %d \n", row);

    auto* container = Container::getInstance();
    // Every selected row is checked before any file is written, so one empty, pending-clear or
    // non-local row stops the whole export.
    for (int row : rows)
    {
        const int state = container->userRecord(row).syncState;
        if (state == Quarro_UserGenericFXData::clearPending || state == Quarro_UserGenericFXData::empty)
        {
            showErrorAlert("rusvel_write_error_export_failed_not_exist_list");
            return;
        }
        if (!container->userRecord(row).holdsLocalData())
        {
            showErrorAlert("rusvel_write_error_export_failed_not_exist_local");
            return;
        }
    }
    for (int row : rows)
    {
        // One save dialog per row: dismissing one skips that row while the rest still follow, and
        // a write failure is reported before the loop goes on.
        const auto file = Dialogs::get().chooseFileToSave(TRANS("rusvel_menu_file_export_user_unit"), homeFolder(),
                                                          pattern(userUnitFileExtension));
        if (file == juce::File())
            continue;
        const auto& unitData = container->userRecord(row).unitData;
        // The record's raw unit bytes are written unchanged.
        const int result = FileProxy::writeFileReplacing(file, unitData.getData(), unitData.getSize());
        if (result != ok)
            showErrorAlert(getFileResultKey(result));
    }
}

void FileProxy::storeReceivedCurrentProgram(const Quarro_ProgramImage& image)
{
    auto* host = ApplicationHost::getInstance();
    if (!host->hasCurrentProgram())
    {
        // No program is being edited: nothing to put it in (program 0 keeps its own).
        std::printf("Error edit program \n");
        return;
    }
    auto& edited = host->currentProgram();
    // Written directly rather than through an undo action, and marked in step with the device
    // before the FX status is recomputed from the new image.
    edited.setImage(image.data());
    edited.state = Quarro_ProgramData::inStep;
    updateProgramFXStatus(edited);
}

void FileProxy::storeReceivedProgram(int index, const Quarro_ProgramImage& image)
{
    // A fresh record, marked in step, replaces program index through one undoable action.
    Quarro_ProgramData record;
    record.setImage(image.data());
    record.state = Quarro_ProgramData::inStep;
    updateProgramFXStatus(record);
    auto& undo = getHostUndoManager();
    undo.beginNewTransaction();
    undo.perform(new program::SetProgramDataAction(index, record, true));
}

int FileProxy::storeReceivedUserUnit(int& module, int& slot, const juce::MemoryBlock& data)
{
    // Empty data skips every check and stores a record with empty data and a zero header.
    std::vector<uint8_t> header(unitHeaderSize, 0);
    if (!data.isEmpty())
    {
        quarro_data::Quarro_UserUnitData unit;
        int warning = 0;
        // The reader's warning is dropped and failures come back as codes; the module check runs
        // only after parsing and returns 25.
        if (const int failure = Quarro_UserUnitFileReader(unit, module).read(data, warning))
            return failure;
        unit::Quarro_UnitDataChecker checker;
        checker.check(module, unit);
        for (int code : {checker.payloadResult, checker.loadResult, checker.headerResult})
            if (code != 0)
                return code;
        bool found = false;
        header = locatedHeader(data, found);
        if (!found)
            return 24;
    }
    if (module != genericFXModule)
        return 25;
    const Quarro_UserGenericFXData record(slot, data, header.data(), true);
    auto& undo = getHostUndoManager();
    undo.beginNewTransaction();
    undo.perform(new unit::SetUserGenericFXDataAction(slot, record));
    return 0;
}

void FileProxy::storeReceivedUserSlotInfo(int module, int& slot, const UnitHeader& header)
{
    if (module != genericFXModule)
        return;
    Quarro_UserGenericFXData record;
    record.header = header;
    record.slot = slot;
    // A non-zero target word in the header marks the slot as filled on the device, and zero marks
    // it empty.
    record.syncState = get32(header.data() + header::target) != 0 ? Quarro_UserGenericFXData::onDevice
                                                                  : Quarro_UserGenericFXData::empty;
    auto& undo = getHostUndoManager();
    undo.beginNewTransaction();
    undo.perform(new unit::SetUserGenericFXDataAction(slot, record));
}

void showWarningAlert(const juce::String& key)
{
    showAlert("warning", key);
}

void showErrorAlert(const juce::String& key)
{
    showAlert("window_title_error", key);
}

int findFreeGenericFXSlot(const Quarro_UserGenericFXData* userRecords)
{
    for (int i = 0; i < userSlotCount; ++i)
        if (userRecords[i].syncState < Quarro_UserGenericFXData::onDevice)
            return i;
    return -1;
}
} // namespace tessary_editor::quarro::data::file
