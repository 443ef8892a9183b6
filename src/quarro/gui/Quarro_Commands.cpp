/*
 * Implements the Quarro window's commands and menu bar. A table maps each command id to its
 * translation key and default keypress, isCommandEnabled derives enablement from the shown page,
 * the MIDI ports, the current program and the sync predicates, and perform dispatches each id to
 * the file proxy, the undo manager, the device communicator or the application services. Import,
 * export and clear act on the rows the main component's lists show as selected, and each edit goes
 * into the host's undo manager as one transaction. After a handled command, perform tells the
 * command manager that statuses changed, so the menus and keys refresh.
 */
#include "quarro/gui/Quarro_Commands.h"

#include "base/CZQBResource.h"
#include "platform/Dialogs.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/FileProxy.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroUndoActions.h"
#include "quarro/gui/QuarroApplicationServices.h"
#include "quarro/gui/QuarroSelectionStatus.h"
#include "quarro/gui/QuarroSyncRules.h"
#include "quarro/gui/Quarro_MainComponent.h"

#include <array>

namespace tessary_editor::quarro
{
namespace
{
namespace dc = device_communicator;
using Target = ApplicationCommandTarget;

Quarro_MainComponent* mainComponent()
{
    return ApplicationHost::getInstance()->mainComponent;
}

int shownPage()
{
    auto* main = mainComponent();
    // A page of -1 when there is no main component fails every page test in isCommandEnabled, so
    // page-bound commands are disabled.
    return main != nullptr ? main->currentPage : -1;
}

bool isMidiPortPairKnown()
{
    auto& app = ApplicationServices::get();
    const auto preferences = app.getPreferences();
    // With manual port setting, both stored port names must be non-empty; otherwise the names the
    // application found for the device are checked.
    if (preferences.midiPortManualSetting)
        return preferences.midiInPortName.isNotEmpty() && preferences.midiOutPortName.isNotEmpty();
    return app.getDeviceInputPortName().isNotEmpty() && app.getDeviceOutputPortName().isNotEmpty();
}

// One entry per command; getCommandInfo looks an entry up by its id.
struct CommandRow
{
    int id;
    const char* key;
    int keyCode; // 0: none
    juce::ModifierKeys::Flags modifiers;
};

constexpr auto cmd = juce::ModifierKeys::commandModifier;
constexpr auto shiftCmd = juce::ModifierKeys::Flags(juce::ModifierKeys::shiftModifier | juce::ModifierKeys::commandModifier);

// The row order need not follow the enum, because findCommand searches the table. About has no
// key.
const std::array<CommandRow, 25> commandTable{{
    {Target::selectDevice, "orlisk_menu_file_select_device", 'd', cmd},
    {Target::newDocument, "orlisk_menu_file_new", 'n', cmd},
    {Target::openDocument, "orlisk_menu_file_open", 'o', cmd},
    {Target::saveDocument, "orlisk_menu_file_save", 's', cmd},
    {Target::saveDocumentAs, "orlisk_menu_file_save_as", 's', shiftCmd},
    {Target::importProgram, "rusvel_menu_file_import_program", 'p', cmd},
    {Target::exportProgram, "rusvel_menu_file_export_program", 'p', shiftCmd},
    {Target::importUserUnit, "rusvel_menu_file_import_user_unit", 'u', cmd},
    {Target::exportUserUnit, "rusvel_menu_file_export_user_unit", 'u', shiftCmd},
    {Target::quit, "orlisk_menu_file_quit", 'q', cmd},
    {Target::undo, "orlisk_menu_edit_undo", 'z', cmd},
    {Target::redo, "orlisk_menu_edit_redo", 'z', shiftCmd},
    {Target::clear, "orlisk_menu_edit_clear", 'k', cmd},
    {Target::preferences, "orlisk_menu_edit_preferences", ',', cmd},
    {Target::receiveAllData, "rusvel_menu_communication_receive_all_data", 'l', shiftCmd},
    {Target::sendAllData, "rusvel_menu_communication_send_all_data", 't', shiftCmd},
    {Target::receivePrograms, "quarro_menu_communication_rx_programs", 'l', shiftCmd},
    {Target::writePrograms, "quarro_menu_communication_tx_programs", 't', shiftCmd},
    {Target::receiveAllPrograms, "quarro_menu_communication_rx_all_programs", 's', shiftCmd},
    {Target::writeAllPrograms, "quarro_menu_communication_tx_all_programs", 'f', shiftCmd},
    {Target::receiveUserUnit, "quarro_menu_communication_rx_genericfx", 'l', shiftCmd},
    {Target::sendUserUnit, "quarro_menu_communication_tx_genericfx", 't', shiftCmd},
    {Target::receiveGlobals, "rusvel_menu_communication_receive_globals", 'l', shiftCmd},
    {Target::writeGlobals, "rusvel_menu_communication_write_globals", 't', shiftCmd},
    {Target::about, "orlisk_menu_help_about", 0, juce::ModifierKeys::noModifiers},
}};

// A linear search over the 25 rows. For an id not in the table it gives null, and getCommandInfo
// then sets no name or keypress.
const CommandRow* findCommand(int id)
{
    for (const auto& row : commandTable)
        if (row.id == id)
            return &row;
    return nullptr;
}

juce::UndoManager& undoManager()
{
    return getHostUndoManager();
}

void showError(const juce::String& key)
{
    data::file::showErrorAlert(key);
}

juce::String programFilePattern()
{
    return "*.qvroprog;";
}

// Before Select Device, New and Open: false when the user kept the work.
bool mayDiscard()
{
    // Any answer from checkDiscardChanges other than 1 counts as leave to go on.
    return data::file::FileProxy::getInstance()->checkDiscardChanges(false, false) != 1;
}

void closeFXEditor()
{
    if (auto* main = mainComponent())
        main->closeFXEditor();
}

void exportPrograms()
{
    auto* main = mainComponent();
    // Export runs only on page 0, so invoking it elsewhere does nothing.
    if (main == nullptr || main->currentPage != 0)
        return;
    const auto rows = main->getSelectedProgramRows();
    auto& dialogs = platform::Dialogs::get();
    auto* host = ApplicationHost::getInstance();
    for (int n : rows)
    {
        const auto& stored = data::Container::getInstance()->program(n);
        // Empty (invalid) records are skipped without any dialog.
        if (stored.state == data::Quarro_ProgramData::invalid)
            continue;
        // A written program whose edit differs from its stored record asks first. An answer of 0
        // skips only this row, and the loop goes on with the next.
        if (!dc::isProgramEditUnchanged(n) && stored.state == data::Quarro_ProgramData::inStep &&
            ApplicationServices::get().showYesNoBox(getLocalisedText(juce::translate("FileDiscardCheck_Title")),
                                                    juce::translate("quarro_confirm_save_not_synced")) == 0)
            continue;
        const auto file = dialogs.chooseFileToSave(juce::translate("rusvel_menu_file_export_program"),
                                                   juce::File::getSpecialLocation(juce::File::userHomeDirectory),
                                                   programFilePattern());
        // A cancelled save dialog gives a default File, which skips the row.
        if (file == juce::File())
            continue;
        // Written beside the target and moved over it, so a failed write keeps the old file.
        juce::TemporaryFile temporary(file);
        bool written = false;
        {
            juce::FileOutputStream out(temporary.getFile(), 16384);
            if (!out.openedOk())
            {
                showError("file_error_open");
                // The continue leaves the block, so the stream and the temporary file are
                // destroyed before the next row starts.
                continue;
            }
            // Writes exactly programImageSize bytes of the host's program n. The flush and the
            // status check catch write errors that the write call's own result may not show.
            written = out.write(host->programs[size_t(n)].body.data(), size_t(programImageSize));
            out.flush();
            written = written && out.getStatus().wasOk();
        }
        // Either failure shows the same error. The TemporaryFile destructor then removes the
        // temporary and leaves the target as it was.
        if (!written || !temporary.overwriteTargetFileWithTemporary())
            showError("file_error_write");
    }
}
} // namespace

bool isFXEditorShown()
{
    auto* main = mainComponent();
    return main != nullptr && main->fxEditorShown;
}

bool isCurrentProgramUnset()
{
    return !ApplicationHost::getInstance()->hasCurrentProgram();
}

bool selectedProgramNeedsWrite()
{
    const auto& selection = ui::Quarro_SelectedProgramStatus::getInstance()->getSelection();
    // Only the first entry of the selection is checked; an empty selection gives false.
    return !selection.empty() && !sync::isProgramInSync(int(selection[0]));
}

bool hasPendingUserSlots()
{
    auto* main = mainComponent();
    // False when there is no main component or no GENERIC FX page; otherwise the page's
    // allSlotsInSync flag decides.
    return main != nullptr && main->genericFXPage != nullptr && !main->genericFXPage->allSlotsInSync;
}

bool anyProgramNeedsWrite()
{
    return sync::anyProgramNeedsWrite();
}

bool canWriteGlobalData()
{
    return sync::canWriteGlobalData();
}

bool ApplicationCommandTarget::isCommandEnabled(int id)
{
    // For example, on page 1 with both ports known, Send User Unit is enabled only while
    // hasPendingUserSlots is true, and Write Programs stays disabled because it needs page 0.
    const int page = shownPage();
    const bool ports = isMidiPortPairKnown();
    const bool current = !isCurrentProgramUnset();
    switch (id)
    {
    case importProgram:
    case exportProgram:
        return current && !isFXEditorShown();
    case importUserUnit:
        return !isFXEditorShown();
    case exportUserUnit:
        return page == 1 && !isFXEditorShown();
    case undo:
        return current && undoManager().canUndo();
    case redo:
        return current && undoManager().canRedo();
    case clear:
        return current;
    case receiveAllData:
        return ports;
    case sendAllData:
        return ports && data::Container::getInstance()->hasReceivedGlobals();
    case receivePrograms:
        return ports && page == 0 && current;
    case writePrograms:
        // Program writes are also held back while user slots are pending.
        return ports && page == 0 && selectedProgramNeedsWrite() && current && !hasPendingUserSlots();
    case receiveAllPrograms:
        return ports && page == 0;
    case writeAllPrograms:
        return ports && page == 0 && anyProgramNeedsWrite() && !hasPendingUserSlots();
    case receiveUserUnit:
        return ports && page == 1;
    case sendUserUnit:
        return ports && page == 1 && hasPendingUserSlots();
    case receiveGlobals:
        return ports && page == 2;
    case writeGlobals:
        return ports && page == 2 && canWriteGlobalData();
    default:
        // Ids without a rule here count as enabled, for example selectDevice, the document
        // commands, quit, preferences and about; getCommandInfo can still disable them.
        return true;
    }
}

juce::ApplicationCommandTarget* ApplicationCommandTarget::getNextCommandTarget()
{
    // Commands this target does not handle go on to the application's command target.
    return ApplicationServices::get().getApplicationCommandTarget();
}

void ApplicationCommandTarget::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    // Relies on the enum being contiguous from selectDevice (256) to about (280), which gives 25
    // ids.
    for (int id = selectDevice; id <= about; ++id)
        commands.add(id);
}

void ApplicationCommandTarget::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& result)
{
    if (const auto* row = findCommand(id))
    {
        // The name is the translated table key, with no description or category and flags of 0.
        result.setInfo(juce::translate(row->key), {}, {}, 0);
        if (row->keyCode != 0)
            result.addDefaultKeypress(row->keyCode, row->modifiers);
        result.setActive(isCommandEnabled(id));
    }
    // Except for Quit and Preferences, every command is disabled while there is no main component
    // or the About view is shown. This overrides the table rule and also covers ids that have no
    // table row.
    if (id != quit && id != preferences)
    {
        auto* main = mainComponent();
        if (main == nullptr || main->aboutShown)
            result.setActive(false);
    }
}

void ApplicationCommandTarget::importProgramFile(const juce::File& file)
{
    Quarro_ProgramImage image{};
    juce::String errorKey;
    // On failure readProgramFile leaves a key in errorKey, and that key is shown as the error.
    if (!readProgramFile(file, image, errorKey))
    {
        showError(errorKey);
        return;
    }
    auto* main = mainComponent();
    const auto selected = main != nullptr ? main->getSelectedProgramRows() : std::vector<int>();
    // The first row that getSelectedProgramRows returns is used. With no row selected, the search
    // takes the lowest slot whose record is invalid.
    int target = selected.empty() ? -1 : selected.front();
    if (target < 0)
        for (int p = 0; p < programCount && target < 0; ++p)
            if (data::Container::getInstance()->program(p).state == data::Quarro_ProgramData::invalid)
                target = p;
    // With no selection and no empty slot among programCount programs, the import stops with an
    // error and nothing is changed.
    if (target < 0)
    {
        showError("rusvel_read_error_failed_to_find_free_program_slot");
        return;
    }
    // Shown as selected only: the current program and the device stay as they are.
    if (main != nullptr)
    {
        juce::SparseSet<int> row;
        row.addRange({target, target + 1});
        // With target 5, the range {5, 6} selects row 5 alone.
        main->programPage->programPane->list->table->setSelectedRows(row, juce::dontSendNotification);
    }
    data::Quarro_ProgramData record;
    // The record is built from the image, and its FX status is derived before the action is handed
    // to the undo manager, which runs it and keeps it for undo.
    record.setImage(image.data());
    data::updateProgramFXStatus(record);
    undoManager().beginNewTransaction({});
    undoManager().perform(new program::SetProgramDataAction(target, record, true));
}

void ApplicationCommandTarget::clearSelection()
{
    const int page = shownPage();
    if (page == 0)
    {
        const auto selection = ui::Quarro_SelectedProgramStatus::getInstance()->getSelection();
        auto* main = mainComponent();
        // Only rows the list shows selected are cleared.
        const auto shown = main != nullptr ? main->getSelectedProgramRows() : std::vector<int>();
        // When either the stored selection or the list's shown rows are empty, nothing happens and
        // no transaction is begun.
        if (selection.empty() || shown.empty())
            return;
        // One default record, with its FX status derived, is written into each cleared row.
        data::Quarro_ProgramData cleared;
        data::updateProgramFXStatus(cleared);
        undoManager().beginNewTransaction({});
        // Only indexes found both in the selection status and in the shown rows are cleared. For
        // example, selection {2, 5} with shown rows {5} clears row 5 only, in one transaction.
        for (auto index : selection)
            if (std::find(shown.begin(), shown.end(), int(index)) != shown.end())
                undoManager().perform(new program::SetProgramDataAction(int(index), cleared, true));
    }
    else if (page == 1)
    {
        const auto selection = ui::Quarro_SelectedUserGenericFXStatus::getInstance()->getSelection();
        auto* main = mainComponent();
        const auto shown = main != nullptr ? main->getSelectedUserSlotRows() : juce::SparseSet<int>();
        if (selection.empty() || shown.isEmpty())
            return;
        undoManager().beginNewTransaction({});
        // Same rule for user slots. Here the shown rows are a SparseSet, so contains tests them by
        // range.
        for (auto index : selection)
            if (shown.contains(index))
                undoManager().perform(new unit::ClearUserGenericFXDataAction(index));
    }
}

bool ApplicationCommandTarget::perform(const InvocationInfo& info)
{
    const int id = info.commandID;
    // Ids outside the enum range report false, which means not performed.
    if (id < selectDevice || id > about)
        return false;
    auto* files = data::file::FileProxy::getInstance();
    auto& app = ApplicationServices::get();
    switch (id)
    {
    case selectDevice:
        // When the user keeps the work nothing else happens, and the status refresh at the end
        // still runs.
        if (!mayDiscard())
            break;
        closeFXEditor();
        // The undo history, the globals flag and the current file path and name are reset before
        // the window is left, so the title is redrawn for an unnamed document.
        undoManager().clearUndoHistory();
        ApplicationHost::getInstance()->globalsReceivedUnsaved = false;
        files->currentPath.clear();
        files->currentFileName.clear();
        updateWindowTitle();
        // Replaces this window; nothing may follow.
        app.returnToDeviceSelect();
        // Returns here, so the command-status refresh at the end is skipped.
        return true;
    case newDocument:
        if (mayDiscard())
        {
            closeFXEditor();
            files->newDocument();
        }
        break;
    case openDocument:
        if (mayDiscard())
        {
            closeFXEditor();
            files->open();
        }
        break;
    case saveDocument:
        // Save and Save As differ only in the first argument to checkDiscardChanges.
        files->checkDiscardChanges(false, true);
        break;
    case saveDocumentAs:
        files->checkDiscardChanges(true, true);
        break;
    case importProgram:
    {
        const auto file = platform::Dialogs::get().chooseFileToOpen(
            juce::translate("rusvel_menu_file_import_program"),
            juce::File::getSpecialLocation(juce::File::userHomeDirectory), programFilePattern());
        // A cancelled open dialog gives a default File and imports nothing.
        if (file != juce::File())
            importProgramFile(file);
        break;
    }
    case exportProgram:
        exportPrograms();
        break;
    case importUserUnit:
        files->importUserUnit();
        break;
    case exportUserUnit:
        files->exportUserUnit();
        break;
    case quit:
        app.requestQuit();
        break;
    case undo:
        undoManager().undo();
        break;
    case redo:
        undoManager().redo();
        break;
    case clear:
        clearSelection();
        break;
    case preferences:
        // A device scan starts only when the preferences dialog returns true.
        if (app.runPreferencesDialog(mainComponent()))
            app.startDeviceScan();
        break;
    case receiveAllData:
        dc::receiveAllData();
        break;
    case sendAllData:
        dc::sendAllData();
        break;
    case receivePrograms:
        dc::receiveSelectedPrograms();
        break;
    case writePrograms:
        dc::transmitSelectedPrograms();
        break;
    case receiveAllPrograms:
        dc::receiveAllPrograms();
        break;
    case writeAllPrograms:
        dc::transmitPrograms();
        break;
    case receiveUserUnit:
    {
        // The answer picks what is received: 1 receives the user unit data, 2 receives only the
        // GENERIC FX slot status, and any other answer receives nothing.
        const int answer = dc::confirmReceiveUnitData();
        if (answer == 1)
            dc::receiveUserUnitData();
        else if (answer == 2)
            dc::receiveGenericFXSlotStatus();
        break;
    }
    case sendUserUnit:
        dc::transmitUserGenericFX();
        break;
    case receiveGlobals:
        dc::receiveGlobalData();
        break;
    case writeGlobals:
        dc::transmitGlobalData();
        break;
    case about:
        if (auto* main = mainComponent())
            main->openAbout();
        break;
    default:
        break;
    }
    // Every handled command except Select Device ends here, so the command manager's listeners
    // pick up the new enable states.
    if (auto* commands = app.getCommandManager())
        commands->commandStatusChanged();
    return true;
}

juce::StringArray Quarro_MenuBarModel::getMenuBarNames()
{
    // Four names, matching the four menus that getMenuForIndex builds.
    return {juce::translate("orlisk_menu_title_file"), juce::translate("orlisk_menu_title_edit"),
            juce::translate("orlisk_menu_title_communication"), juce::translate("orlisk_menu_title_help")};
}

juce::PopupMenu Quarro_MenuBarModel::getMenuForIndex(int index, const juce::String&)
{
    using T = ApplicationCommandTarget;
    // Quit has no menu of its own on macOS; here the first menu carries it, as
    // every application menu item does on this platform.
    static const std::array<std::vector<int>, 4> menus{{
        {T::selectDevice, 0, T::newDocument, T::openDocument, T::saveDocument, T::saveDocumentAs, 0, T::importProgram,
         T::exportProgram, 0, T::importUserUnit, T::exportUserUnit, 0, T::quit},
        {T::undo, T::redo, 0, T::clear, 0, T::preferences},
        {T::receiveAllData, T::sendAllData, 0, T::receivePrograms, T::writePrograms, T::receiveAllPrograms,
         T::writeAllPrograms, 0, T::receiveUserUnit, T::sendUserUnit, 0, T::receiveGlobals, T::writeGlobals},
        {T::about},
    }};
    juce::PopupMenu menu;
    auto* commands = ApplicationServices::get().getCommandManager();
    // Indexes outside 0-3, or a missing command manager, give an empty menu.
    if (index < 0 || index > 3 || commands == nullptr)
        return menu;
    for (int id : menus[size_t(index)])
    {
        // A 0 in a menu list marks a separator; no command id is 0, because the ids start at 256.
        if (id == 0)
            menu.addSeparator();
        else
            menu.addCommandItem(commands, id);
    }
    return menu;
}
} // namespace tessary_editor::quarro
