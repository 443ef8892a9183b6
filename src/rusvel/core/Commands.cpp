/*
 * Defines the Rusvel menu commands: their names and default keys, when each is disabled, what each
 * does, and how the menus are laid out. describeCommand takes a command's row from the table and
 * asks isDisabled, which judges the tab, the port connection, the undo manager, module sync and
 * the running transfer chains. performCommand sends each id to the file, program and unit code,
 * the host's services or the device communicator, and skips actions whose target is missing.
 * menuLayout orders the same ids into four menus, and menuBarNameKeys gives their titles in the
 * same order.
 */
#include "rusvel/core/Commands.h"

#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/ProgramCommands.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitImportExport.h"

namespace tessary_editor::rusvel::commands
{
namespace
{
// One menu command: its id, its name key, its default key with command (0 for none), and whether
// shift is added.
struct CommandRow
{
    int id;
    const char* nameKey;
    char key;
    bool shift;
};

// One row a command: id, name key, default key (command, or command+shift).
const CommandRow commandTable[] = {
    {256, "orlisk_menu_file_select_device", 'd', false},
    {257, "orlisk_menu_file_new", 'n', false},
    {258, "orlisk_menu_file_open", 'o', false},
    {259, "orlisk_menu_file_save", 's', false},
    {260, "orlisk_menu_file_save_as", 's', true},
    {261, "rusvel_menu_file_import_program", 'p', false},
    {262, "rusvel_menu_file_export_program", 'p', true},
    {263, "rusvel_menu_file_import_user_unit", 'u', false},
    {264, "rusvel_menu_file_export_user_unit", 'u', true},
    {265, "orlisk_menu_file_quit", 'q', false},
    {266, "orlisk_menu_edit_undo", 'z', false},
    {267, "orlisk_menu_edit_redo", 'z', true},
    {268, "orlisk_menu_edit_clear", 'k', false},
    {269, "orlisk_menu_edit_preferences", ',', false},
    {270, "rusvel_menu_communication_receive_all_data", 'l', true},
    {271, "rusvel_menu_communication_send_all_data", 't', true},
    {272, "rusvel_menu_communication_rx_current_prog", 'l', true},
    {273, "rusvel_menu_communication_tx_current_prog", 't', true},
    {274, "rusvel_menu_communication_rx_user_unit", 'l', true},
    {275, "rusvel_menu_communication_tx_user_unit", 'l', true},
    {276, "rusvel_menu_communication_receive_globals", 'l', true},
    {277, "rusvel_menu_communication_write_globals", 't', true},
    {278, "orlisk_menu_help_about", 0, false},
};

device_communicator::DeviceCommunicator* activeCommunicator()
{
    // Null when there is no host or it has no communicator; every transfer command checks for
    // this.
    auto* h = host();
    return h != nullptr ? h->getCommunicator() : nullptr;
}

int currentProgramState()
{
    auto* container = data::Container::getInstance();
    // Gives 0 when no container exists.
    return container != nullptr ? container->document.currentProgram().state : 0;
}

// The send-all chain (or the receive-all one) runs, between its steps too.
bool chainRunning(bool sendAll)
{
    auto* c = activeCommunicator();
    return c != nullptr && (sendAll ? c->state.sendAllRunning.load() : c->state.receiveAllRunning.load());
}

// Tabs 1 to 4 are unit tabs; the code also treats tab 0 as the program library and tab 5 as the
// globals tab.
bool unitTab(int tab)
{
    return tab >= 1 && tab <= 4;
}

bool isDisabled(int id)
{
    // A tab of -1 (no main view) fails every tab test, so every tab-dependent command is disabled.
    const int tab = currentTab();
    const bool connected = isConnected();
    switch (id)
    {
        case exportUserUnit: return !unitTab(tab);
        case undo: return hostUndoManager() == nullptr || !hostUndoManager()->canUndo();
        case redo: return hostUndoManager() == nullptr || !hostUndoManager()->canRedo();
        // One chain at a time: each waits for the other to end.
        case receiveAll: return !connected || chainRunning(true);
        case sendAll: return !connected || chainRunning(false);
        case receiveCurrentProgram: return !connected || tab != 0 || currentProgramState() == 1;
        case sendCurrentProgram:
            // Sending the current program also needs all four effect and oscillator modules in
            // sync.
            return !connected || tab != 0 || currentProgramState() == 1 || !isModuleInSync(modFXModule) ||
                   !isModuleInSync(delFXModule) || !isModuleInSync(revFXModule) || !isModuleInSync(oscModule);
        case receiveUserUnit: return !connected || !unitTab(tab);
        // Sending units from a unit tab is disabled while that tab's module is in sync.
        case sendUserUnit: return !connected || !unitTab(tab) || isModuleInSync(moduleOfTab(tab));
        case receiveGlobals: return !connected || tab != 5;
        // Writing globals also needs the host's permission from canWriteGlobalData.
        case writeGlobals: return !connected || tab != 5 || host() == nullptr || !host()->canWriteGlobalData();
        default: return false;
    }
}

// Clears the selected rows of the current tab as one undo transaction: selected programs on tab 0,
// otherwise slots of the tab's module. Without a main view, undo manager, module or selection,
// nothing happens.
void clearSelection()
{
    auto* v = mainView();
    auto* undo = hostUndoManager();
    if (v == nullptr || undo == nullptr)
        return;
    // The rows the tables show as selected, also those selected by code.
    const int tab = v->getSelectedTab();
    if (tab == 0)
    {
        const auto rows = v->getLibrarySelection();
        if (rows.empty())
            return;
        undo->beginNewTransaction();
        for (int row : rows)
            undo->perform(new program::ProgramClearAction(row));
        return;
    }
    const int module = moduleOfTab(tab);
    if (findModule(module) == nullptr)
        return;
    const auto rows = v->getUnitSelection(module);
    if (rows.empty())
        return;
    undo->beginNewTransaction();
    for (int row : rows)
        undo->perform(new unit::UnitSlotAction(module, row, data::UserUnitSlotRecord()));
}

void selectDeviceCommand()
{
    // A result of 1 from the discard prompt stops the command here.
    if (data::file::confirmDiscardChanges(false, false) == 1)
        return;
    auto* h = host();
    if (auto* undo = hostUndoManager())
        undo->clearUndoHistory();
    if (h != nullptr)
        h->globalsReceived = false;
    auto* proxy = data::file::FileProxy::getInstance();
    proxy->path = {};
    proxy->fileName = {};
    if (h != nullptr)
    {
        h->updateWindowTitle();
        if (auto* services = h->getServices())
            services->showDeviceSelect();
    }
}
} // namespace

bool isConnected()
{
    auto* h = host();
    auto* services = h != nullptr ? h->getServices() : nullptr;
    if (services == nullptr)
        return false;
    const auto preferences = services->getPreferences();
    // With manual port setting, the preference port names decide; otherwise the device port names
    // from the services decide. Both names must be non-empty.
    if (preferences.midiPortManualSetting)
        return preferences.midiInPortName.isNotEmpty() && preferences.midiOutPortName.isNotEmpty();
    return services->getDeviceInputPortName().isNotEmpty() && services->getDeviceOutputPortName().isNotEmpty();
}

int currentTab()
{
    auto* v = mainView();
    // Gives -1 when there is no main view.
    return v != nullptr ? v->getSelectedTab() : -1;
}

CommandDescription describeCommand(int id)
{
    CommandDescription description;
    // Ids are looked up in the table; an id not in the table keeps the default description.
    for (const auto& row : commandTable)
        if (row.id == id)
        {
            description.nameKey = row.nameKey;
            description.key = row.key;
            description.shift = row.shift;
            description.disabled = isDisabled(id);
        }
    // While the about area is shown, or no main view exists, every command except quit and
    // preferences is disabled.
    if (id != quit && id != preferences && (mainView() == nullptr || mainView()->isAboutShown()))
        description.disabled = true;
    return description;
}

bool performCommand(int id)
{
    // Ids outside the command range return false; any id inside it returns true, even when nothing
    // could be done.
    if (id < firstCommand || id > lastCommand)
        return false;
    auto* h = host();
    auto* services = h != nullptr ? h->getServices() : nullptr;
    auto* c = activeCommunicator();
    const int tab = currentTab();
    switch (id)
    {
        case selectDevice: selectDeviceCommand(); break;
        case newDocument: data::file::newDocument(); break;
        case openDocument: data::file::openDocument(); break;
        // Save and Save As both go through confirmDiscardChanges; the first flag selects Save As.
        case saveDocument: data::file::confirmDiscardChanges(false, true); break;
        case saveDocumentAs: data::file::confirmDiscardChanges(true, true); break;
        case importProgram: program::importProgram(); break;
        case exportProgram: program::exportPrograms(); break;
        case importUserUnit: unit::importUserUnit(anyModule); break;
        case exportUserUnit: unit::exportUserUnits(); break;
        case quit:
            if (services != nullptr)
                services->requestQuit();
            break;
        case undo:
            if (auto* u = hostUndoManager())
                u->undo();
            break;
        case redo:
            if (auto* u = hostUndoManager())
                u->redo();
            break;
        case clear: clearSelection(); break;
        case preferences:
            if (services != nullptr)
                services->showPreferences();
            break;
        case receiveAll:
            if (c != nullptr)
                c->receiveAllData();
            break;
        case sendAll:
            if (c != nullptr)
                c->sendAllData();
            break;
        case receiveCurrentProgram:
            if (c != nullptr)
                c->receiveCurrentProgram();
            break;
        case sendCurrentProgram:
            if (c != nullptr)
                c->sendCurrentProgram();
            break;
        case receiveUserUnit:
            // The unit tab and main view are checked again here, since a command can be invoked
            // without its menu state being current.
            if (c != nullptr && unitTab(tab) && mainView() != nullptr)
                c->receiveUnits(moduleOfTab(tab));
            break;
        case sendUserUnit:
            if (c != nullptr && unitTab(tab) && mainView() != nullptr)
                c->sendUnits(moduleOfTab(tab));
            break;
        case receiveGlobals:
            if (c != nullptr)
                c->receiveGlobalData();
            break;
        case writeGlobals:
            if (c != nullptr)
                c->writeGlobalData();
            break;
        case about:
            if (auto* v = mainView())
                v->showAboutArea();
            break;
        default: break;
    }
    return true;
}

std::vector<std::vector<int>> menuLayout()
{
    // Each inner list is one menu of command ids, and 0 marks a separator. Example: the edit menu
    // shows undo and redo, a separator, clear, a separator, then preferences.
    return {
        // Quit, kept in the application menu on the other desktop, closes the first menu here.
        {256, 0, 257, 258, 259, 260, 0, 261, 262, 0, 263, 264, 0, 265},
        {266, 267, 0, 268, 0, 269},
        {270, 271, 0, 272, 273, 0, 274, 275, 0, 276, 277},
        {278},
    };
}

juce::StringArray menuBarNameKeys()
{
    // Menu titles come in the same order as the four lists from menuLayout.
    return {"orlisk_menu_title_file", "orlisk_menu_title_edit", "orlisk_menu_title_communication",
            "orlisk_menu_title_help"};
}
} // namespace tessary_editor::rusvel::commands
