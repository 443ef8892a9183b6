/*
 * Describes, enables and carries out the module's 42 menu and shortcut commands. The description
 * table is looked up by id minus the first id, so its entries must stay in enum order. isEnabled
 * first drops every command except quit and preferences while there is no main component or the
 * about view is up. It then decides by the shown page (0 projects, 1 scales, 2 control mappings, 3
 * globals), the host's selections and whether both MIDI ports are known with no transfer running.
 * perform maps each id to a file, undo, project, scale, control editor or transfer operation,
 * again using the shown page to pick between them.
 */
#include "orlisk/core/Commands.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/ControlEditor.h"
#include "orlisk/core/Documents.h"
#include "orlisk/core/Files.h"
#include "orlisk/core/MainView.h"
#include "orlisk/core/Projects.h"
#include "orlisk/core/Scales.h"
#include "orlisk/core/TransferEngine.h"

namespace tessary_editor::orlisk
{
namespace command
{
// Entries sit in enum order, which getCommandInfo depends on when it indexes by id.
const std::array<Description, 42>& descriptions()
{
    static const std::array<Description, 42> table{{
        {selectDevice, "orlisk_menu_file_select_device", 'd', false},
        {newDocument, "orlisk_menu_file_new", 'n', false},
        {open, "orlisk_menu_file_open", 'o', false},
        {save, "orlisk_menu_file_save", 's', false},
        {saveAs, "orlisk_menu_file_save_as", 's', true},
        {loadProjectFile, "orlisk_menu_file_load_project_file", 'p', false},
        {saveCurrentProject, "orlisk_menu_file_save_current_project", 'p', true},
        {loadScaleFile, "orlisk_menu_file_load_scale_file", 'a', false},
        {saveCurrentScale, "orlisk_menu_file_save_current_scale", 'a', true},
        {loadControlMappingFile, "orlisk_menu_file_load_control_mapping_file", 'm', false},
        {saveCurrentControlMapping, "orlisk_menu_file_save_current_control_mapping", 'm', true},
        {quit, "orlisk_menu_file_quit", 'q', false},
        {undo, "orlisk_menu_edit_undo", 'z', false},
        {redo, "orlisk_menu_edit_redo", 'z', true},
        {cut, "orlisk_menu_edit_cut", 'x', false},
        {copy, "orlisk_menu_edit_copy", 'c', false},
        {paste, "orlisk_menu_edit_paste", 'v', false},
        {clear, "orlisk_menu_edit_clear", 8, false},
        {resetAllProjects, "orlisk_menu_edit_reset_all_projects", 0, false},
        {resetCurrentProject, "orlisk_menu_edit_reset_current_project", 'r', false},
        {resetAllScales, "orlisk_menu_edit_reset_all_scales", 0, false},
        {resetCurrentScale, "orlisk_menu_edit_reset_current_scale", 'r', false},
        {resetAllControlMappings, "orlisk_menu_edit_reset_all_control_mappings", 0, false},
        {resetCurrentControlMapping, "orlisk_menu_edit_reset_current_control_mapping", 'r', false},
        {preferences, "orlisk_menu_edit_preferences", ',', false},
        {receiveAll, "orlisk_menu_communication_receive_all", 'l', false},
        {writeAll, "orlisk_menu_communication_write_all", 't', false},
        {receiveAllProjects, "orlisk_menu_communication_receive_all_projects", 0, false},
        {writeAllProjects, "orlisk_menu_communication_write_all_projects", 0, false},
        {receiveCurrentProject, "orlisk_menu_communication_receive_current_project", 'l', true},
        {writeCurrentProject, "orlisk_menu_communication_write_current_project", 't', true},
        {receiveAllScales, "orlisk_menu_communication_receive_all_scales", 0, false},
        {writeAllScales, "orlisk_menu_communication_write_all_scales", 0, false},
        {receiveCurrentScale, "orlisk_menu_communication_receive_current_scale", 'l', true},
        {writeCurrentScale, "orlisk_menu_communication_write_current_scale", 't', true},
        {receiveAllControlMappings, "orlisk_menu_communication_receive_all_control_mappings", 0, false},
        {writeAllControlMappings, "orlisk_menu_communication_write_all_control_mappings", 0, false},
        {receiveCurrentControlMapping, "orlisk_menu_communication_receive_current_control_mapping", 'l', true},
        {writeCurrentControlMapping, "orlisk_menu_communication_write_current_control_mapping", 't', true},
        {receiveGlobals, "orlisk_menu_communication_receive_globals", 'l', true},
        {writeGlobals, "orlisk_menu_communication_write_globals", 't', true},
        {about, "orlisk_menu_help_about", 0, false},
    }};
    return table;
}
} // namespace command

namespace
{
namespace dc = device_communicator;

// No page test in this file matches this value, so with no main component every page-bound command
// is off and perform's page branches do nothing.
constexpr int noPage = -2;

int shownPage(const ApplicationHost& host)
{
    return host.mainComponent != nullptr ? host.mainComponent->getCurrentPage() : noPage;
}

// Everything goes into one action inside a fresh transaction, so a single undo brings back all the
// listed slots together.
void resetControlMappings(std::vector<int> slots)
{
    beginNewTransaction();
    undoManager().perform(new control::ControlMappingResetAction(std::move(slots)));
}
} // namespace

// Manual port names count only when preferences exist and manual setting is on; otherwise the
// device's ports decide. For example, with manual on, a set input name and an empty output name,
// the result is false even if the device reports both ports.
bool ApplicationCommandTarget::portsKnown()
{
    const auto preferences = ApplicationServices::get().getPreferences();
    if (preferences.available && preferences.midiPortManualSetting)
        return preferences.midiInPortName.isNotEmpty() && preferences.midiOutPortName.isNotEmpty();
    const auto ports = ApplicationServices::get().getDevicePorts();
    return ports.inputName.isNotEmpty() && ports.outputName.isNotEmpty();
}

// With no host every command is off; ids outside 256-297 fall to the default branch and are off as
// well.
bool ApplicationCommandTarget::isEnabled(int id)
{
    using namespace command;
    auto* host = ApplicationHost::getInstance();
    if (host == nullptr)
        return false;
    if (id != quit && id != preferences &&
        (host->mainComponent == nullptr || host->mainComponent->isAboutShown()))
        return false;

    const int page = shownPage(*host);
    // -1 is the value resetProjectSelections gives, meaning no project is selected.
    const bool selected = host->selectedProject != -1;
    const auto& selection = host->controlEditor.selection;
    // Cut, copy and paste on the control page need exactly one item, which matches copyItem and
    // cutItem acting only on a single selection.
    const bool oneItem = selection.size() == 1;
    // A transfer that is still running keeps the ports.
    const bool ports = portsKnown() && !dc::engine().running;

    switch (id)
    {
    case loadProjectFile:
    case saveCurrentProject:
    case resetCurrentProject:
        return page == 0 && selected;
    case loadScaleFile:
    case saveCurrentScale:
    case resetAllScales:
    case resetCurrentScale:
        return page == 1;
    case loadControlMappingFile:
    case saveCurrentControlMapping:
    case resetAllControlMappings:
    case resetCurrentControlMapping:
        return page == 2;
    case resetAllProjects:
        return page == 0;
    case undo:
        return undoManager().canUndo();
    case redo:
        return undoManager().canRedo();
    case cut:
        return (page == 0 && selected) || (page == 2 && oneItem);
    case copy:
        // Nothing to copy on the scale and global pages.
        return (page == 0 && selected) || (page == 2 && oneItem);
    case paste:
        // On the control page paste also needs exactly one selected item, even though pasteItem
        // itself uses only the first one.
        return (page == 0 && host->canPasteProject()) || (page == 2 && oneItem && host->canPasteControlItem());
    case clear:
        // On the scale page clear is always available; on the control page it needs at least
        // something selected, as the host judges it.
        return (page == 0 && selected) || page == 1 || (page == 2 && host->hasControlSelection());
    case receiveAll:
    case writeAll:
        return ports;
    case receiveAllProjects:
    case writeAllProjects:
        return ports && page == 0;
    case receiveCurrentProject:
    case writeCurrentProject:
        return ports && page == 0 && selected;
    case receiveAllScales:
    case writeAllScales:
    case receiveCurrentScale:
    case writeCurrentScale:
        return ports && page == 1;
    case receiveAllControlMappings:
    case writeAllControlMappings:
    case receiveCurrentControlMapping:
    case writeCurrentControlMapping:
        return ports && page == 2;
    case receiveGlobals:
    case writeGlobals:
        return ports && page == 3;
    default:
        // Ids not listed above (file, quit, preferences, about and select device) are enabled once
        // they get past the early checks.
        return id >= first && id <= last;
    }
}

juce::ApplicationCommandTarget* ApplicationCommandTarget::getNextCommandTarget()
{
    // Commands that are not handled here go on to the JUCE application object.
    return juce::JUCEApplication::getInstance();
}

void ApplicationCommandTarget::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    // All 42 ids, in table order.
    for (const auto& d : command::descriptions())
        commands.add(d.id);
}

void ApplicationCommandTarget::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    // Ids outside the module's range leave info unchanged.
    if (id < command::first || id > command::last)
        return;
    // For example, save is 259, giving index 259 - 256 = 3, which is the save entry.
    const auto& d = command::descriptions()[(std::size_t) (id - command::first)];
    info.shortName = juce::translate(d.key);
    info.description = {};
    info.categoryName = {};
    info.flags = 0;
    // Entries with key code 0 get no default keypress.
    if (d.keyCode != 0)
    {
        // Clear is a bare key; every other shortcut uses the command modifier plus shift when
        // flagged, so saveAs becomes command+shift+S. Several commands share a keypress (for
        // example the three current-item resets on 'r'), and isEnabled turns on only the one for
        // the shown page.
        const int modifiers = d.keyCode == 8 ? 0
                                             : (juce::ModifierKeys::commandModifier |
                                                (d.shift ? juce::ModifierKeys::shiftModifier : 0));
        info.addDefaultKeypress(d.keyCode, juce::ModifierKeys(modifiers));
    }
    // The active flag is reevaluated every time the info is asked for.
    info.setActive(isEnabled(id));
}

// Out-of-range ids return false so that they are not claimed; with no host the command is claimed
// and nothing happens.
bool ApplicationCommandTarget::perform(const InvocationInfo& invocation)
{
    using namespace command;
    const int id = invocation.commandID;
    if (id < first || id > last)
        return false;
    auto* host = ApplicationHost::getInstance();
    if (host == nullptr)
        return true;
    auto* view = host->mainComponent;
    const int page = shownPage(*host);
    auto& editor = host->controlEditor;
    auto& engine = dc::engine();

    switch (id)
    {
    case selectDevice:
        data::file::selectDevice();
        break;
    case newDocument:
        data::file::newDocument();
        break;
    case open:
        data::file::openDocument();
        break;
    case save:
        data::file::FileProxy::getInstance()->save();
        break;
    case saveAs:
        data::file::FileProxy::getInstance()->saveAs();
        break;
    case loadProjectFile:
        data::file::loadProjectFile();
        break;
    case saveCurrentProject:
        data::file::saveProjectFile();
        break;
    case loadScaleFile:
        data::file::loadScaleFile();
        break;
    case saveCurrentScale:
        data::file::saveScaleFile();
        break;
    case loadControlMappingFile:
        data::file::loadControlMappingFile();
        break;
    case saveCurrentControlMapping:
        data::file::saveControlMappingFile();
        break;
    case quit:
        ApplicationServices::get().requestQuit();
        break;
    case undo:
        undoManager().undo();
        break;
    case redo:
        undoManager().redo();
        break;
    case cut:
        if (page == 0)
            project::cutProject(*host->cutProjectBuffer);
        else if (page == 2)
            editor.cutItem();
        break;
    case copy:
        if (page == 0)
            project::copyProject();
        else if (page == 2)
            editor.copyItem();
        break;
    case paste:
        if (page == 0)
            project::pasteProject(*host->cutProjectBuffer);
        else if (page == 2)
            editor.pasteItem();
        break;
    case clear:
        if (page == 0)
            project::clearProject();
        else if (page == 1)
            scale::clearScale();
        else if (page == 2)
            editor.clearItems();
        break;
    case resetAllProjects:
        project::resetAllProjects();
        break;
    case resetCurrentProject:
        // Resetting the current project does the same thing as clear on the project page.
        project::clearProject();
        break;
    case resetAllScales:
        scale::resetAllScales();
        break;
    case resetCurrentScale:
        scale::resetCurrentScale();
        break;
    case resetAllControlMappings:
        // Every control slot, 0 to 15, the same range slotRecord clamps to.
        resetControlMappings({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        break;
    case resetCurrentControlMapping:
        // Only the slot currently shown.
        resetControlMappings({host->controlSlot.get()});
        break;
    case preferences:
        // The dialog is centred on the main component when there is one; the device scan is
        // restarted only when the dialog ends with OK.
        if (ApplicationServices::get().runPreferencesDialog(view != nullptr ? view->getComponent() : nullptr))
            ApplicationServices::get().startDeviceScan();
        break;
    case receiveAll:
        // Only this path and writeAll set the engine's allChain flag before the project transfer
        // starts; the plain project commands leave it as it is.
        engine.allChain = true;
        dc::receiveAllProjects();
        break;
    case writeAll:
        // Of the transfer commands here, only writeAll asks for confirmation first, and allChain
        // is set only once the user agrees.
        if (dc::confirmDeviceWrite())
        {
            engine.allChain = true;
            dc::writeAllProjects();
        }
        break;
    case receiveAllProjects:
        dc::receiveAllProjects();
        break;
    case writeAllProjects:
        dc::writeAllProjects();
        break;
    case receiveCurrentProject:
        dc::receiveCurrentProject();
        break;
    case writeCurrentProject:
        dc::writeCurrentProject();
        break;
    case receiveAllScales:
        dc::receiveAllScales();
        break;
    case writeAllScales:
        dc::writeAllScales();
        break;
    case receiveCurrentScale:
        dc::receiveCurrentScale();
        break;
    case writeCurrentScale:
        dc::writeCurrentScale();
        break;
    case receiveAllControlMappings:
        dc::receiveAllControlMappings();
        break;
    case writeAllControlMappings:
        dc::writeAllControlMappings();
        break;
    case receiveCurrentControlMapping:
        dc::receiveCurrentControlMapping();
        break;
    case writeCurrentControlMapping:
        dc::writeCurrentControlMapping();
        break;
    case receiveGlobals:
        dc::receiveGlobals();
        break;
    case writeGlobals:
        dc::writeGlobals();
        break;
    case about:
        // The about view is shown only if it is not already showing.
        if (view != nullptr && !view->isAboutShown())
            view->showAbout();
        break;
    default:
        break;
    }
    return true;
}
} // namespace tessary_editor::orlisk
