/*
 * Implements the program commands: copying a library program into the current program, importing a
 * program file into a library slot, and exporting selected library programs to files.
 * readProgramFile validates a file and recomputes its unit sync statuses against the working bank.
 * importProgramFile then picks a slot, and storeLibraryProgram records the program there. Every
 * document change goes through performInNewTransaction, so each command is one undo step.
 */
#include "rusvel/core/ProgramCommands.h"

#include "platform/Dialogs.h"
#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitCheck.h"

#include <algorithm>

namespace tessary_editor::rusvel::program
{
namespace
{
// Uses the main view's selection when a view exists, and otherwise the selected-program status
// singleton.
std::vector<int> librarySelectionRows()
{
    if (auto* v = mainView())
        return v->getLibrarySelection();
    return ui::Rusvel_SelectedProgramStatus::getInstance()->getSelection();
}

// Takes ownership of action: without an undo manager it is deleted here, otherwise it goes to
// perform. Starting a transaction first keeps it out of the previous undo step.
bool performInNewTransaction(juce::UndoableAction* action)
{
    auto* undo = hostUndoManager();
    if (undo == nullptr)
    {
        delete action;
        return false;
    }
    undo->beginNewTransaction();
    return undo->perform(action);
}

juce::File homeFolder()
{
    return juce::File::getSpecialLocation(juce::File::userHomeDirectory);
}
} // namespace

int copyLibraryProgramToCurrent(uint8_t librarySlot)
{
    auto* container = data::Container::getInstance();
    if (container == nullptr)
        return unit::errorProgramNotInList;
    // Works on a copy so the statuses can be recomputed for the working bank without touching the
    // library entry. An empty slot (state 0) is refused before any undo step exists.
    data::Rusvel_ProgramData copy;
    copy.assignContent(container->document.libraryProgram(librarySlot));
    copy.updateUnitSyncStatus(container->document.unitSlots.working);
    if (copy.state == 0)
    {
        data::file::showFileErrorAlert(unit::readErrorKey(unit::errorProgramNotInList));
        return unit::errorProgramNotInList;
    }
    performInNewTransaction(new SetCurrentProgramDataAction(copy));
    data::notifyDataChanged();
    return 0;
}

int readProgramFile(const juce::File& file, data::Rusvel_ProgramData& program)
{
    juce::MemoryBlock bytes;
    auto* container = data::Container::getInstance();
    if (container == nullptr || !file.existsAsFile() || !file.loadFileAsData(bytes))
        return unit::errorReadData;
    // Validation comes before any byte is used. A file shorter than programRecordSize fails here,
    // and from a longer file only the first 504 bytes are taken.
    if (!data::isValidProgramRecord(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize()))
        return unit::errorProgramFormat;
    program = data::Rusvel_ProgramData::fromRecord(2, static_cast<const uint8_t*>(bytes.getData()),
                                                   size_t(programRecordSize));
    program.updateUnitSyncStatus(container->document.unitSlots.working);
    return 0;
}

void storeLibraryProgram(int slot, const data::Rusvel_ProgramData& program)
{
    performInNewTransaction(new SetProgramDataAction(slot, program));
}

int importProgramFile(const juce::File& file)
{
    data::Rusvel_ProgramData program;
    if (const int code = readProgramFile(file, program); code != 0)
        return code;

    auto* container = data::Container::getInstance();
    // The lowest selected row wins: a selection of rows 7, 3 and 12 stores into slot 3. With no
    // selection, the first library slot whose state is 0 is used.
    int slot = -1;
    const auto selection = librarySelectionRows();
    if (!selection.empty())
        slot = *std::min_element(selection.begin(), selection.end());
    else
        for (int i = 0; i < libraryProgramCount && slot < 0; ++i)
            if (container->document.libraryProgram(i).state == 0)
                slot = i;
    // No selection and no empty slot leave slot at -1, which gives errorNoFreeProgramSlot.
    if (slot < 0 || slot >= libraryProgramCount)
        return unit::errorNoFreeProgramSlot;

    if (auto* v = mainView())
        v->selectLibraryRow(slot, false);
    storeLibraryProgram(slot, program);
    return 0;
}

void importProgram()
{
    juce::File chosen;
    {
        ui::ScopedModalDialog dialog;
        chosen = platform::Dialogs::get().chooseFileToOpen(juce::translate("rusvel_menu_file_import_program"),
                                                           homeFolder(), programPattern);
    }
    // An empty File counts as no choice, and nothing is imported.
    if (chosen == juce::File())
        return;
    if (const int code = importProgramFile(chosen); code != 0)
        data::file::showFileErrorAlert(unit::readErrorKey(code));
}

void exportPrograms()
{
    auto* v = mainView();
    auto* container = data::Container::getInstance();
    if (v == nullptr || container == nullptr || v->getSelectedTab() != 0)
        return;
    auto selection = v->getLibrarySelection();
    if (selection.empty())
        return;
    std::sort(selection.begin(), selection.end());
    ui::printSelection(selection);

    // Every selected row is checked before any file is written, so one empty slot cancels the
    // whole export with a single alert.
    for (int row : selection)
        if (container->document.libraryProgram(row).state == 0)
        {
            data::file::showFileErrorAlert("rusvel_write_error_export_failed_not_exist_list");
            return;
        }

    for (int row : selection)
    {
        juce::File chosen;
        {
            ui::ScopedModalDialog dialog;
            chosen = platform::Dialogs::get().chooseFileToSave(juce::translate("rusvel_menu_file_export_program"),
                                                               homeFolder(), programPattern);
        }
        // A cancelled chooser skips only this row. A failed write alerts and then continues with
        // the next row.
        if (chosen == juce::File())
            continue;
        const auto& program = container->document.libraryProgram(row);
        const int code = data::file::replaceFileContent(chosen, program.record.data(), size_t(programRecordSize));
        if (code != 0)
            data::file::showFileErrorAlert(data::file::fileErrorKey(code));
    }
}
} // namespace tessary_editor::rusvel::program
