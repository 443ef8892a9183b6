/*
 * Maps the application's menu and keyboard commands to editor actions for JUCE's command manager.
 * A static table gives each command its localisation keys and default key. getAllCommands and
 * getCommandInfo read that table: for one-scene models they hide the scene-data commands and
 * rename the scene-set ones, and they grey out commands whenever the GUI reports a blocking state.
 * perform sends each command to file, transfer, preferences or quit handlers. Each handler fetches
 * the host, file manager and environment afresh and returns quietly when any of them is missing.
 */
#include "app/ActionManager.h"

#include "app/FileDiscardChecker.h"
#include "app/FileManager.h"
#include "app/Host.h"
#include "base/CZQBResource.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/FileAccessor.h"
#include "framework/FileException.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"
#include "framework/SupportedModelsIterator.h"
#include "gui/MasterGuiManager.h"
#include "midi/MasterConnectionManager.h"
#include "midi/SysExGenerator.h"
#include "platform/Dialogs.h"

using tessary_editor::platform::Dialogs;

namespace
{
constexpr int command = juce::ModifierKeys::commandModifier;
constexpr int commandShift = juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier;

// One row per command: the localisation keys for its name and menu category, and its default key
// with modifiers.
struct CommandRow
{
    juce::CommandID id;
    const char* nameKey;
    const char* categoryKey;
    int keyCode; // 0: no default key
    int modifiers;
};

// clang-format off
constexpr CommandRow commandTable[] = {
    { ActionManager::fileNew,                 "Menu_File_New",                      "Menu_Category_File",          'n', command },
    { ActionManager::fileOpen,                "Menu_File_Open",                     "Menu_Category_File",          'o', command },
    { ActionManager::fileSave,                "Menu_File_Save",                     "Menu_Category_File",          's', command },
    { ActionManager::fileSaveAs,              "Menu_File_SaveAs",                   "Menu_Category_File",          's', commandShift },
    { ActionManager::fileLoadSceneData,       "Menu_File_LoadSceneData",            "Menu_Category_File",          0,   0 },
    { ActionManager::fileSaveSceneData,       "Menu_File_SaveSceneData",            "Menu_Category_File",          0,   0 },
    { ActionManager::fileSaveSceneDumpSysEx,  "Menu_File_SaveSceneDumpSysEx",       "Menu_Category_File",          0,   0 },
    { ActionManager::fileSaveGlobalDumpSysEx, "Menu_File_SaveGlobalDumpSysEx",      "Menu_Category_File",          0,   0 },
    { ActionManager::editUndo,                "Menu_Edit_Undo",                     "Menu_Category_Edit",          'z', command },
    { ActionManager::editRedo,                "Menu_Edit_Redo",                     "Menu_Category_Edit",          'z', commandShift },
    { ActionManager::editCut,                 "Menu_Edit_Cut",                      "Menu_Category_Edit",          'x', command },
    { ActionManager::editCopy,                "Menu_Edit_Copy",                     "Menu_Category_Edit",          'c', command },
    { ActionManager::editPaste,               "Menu_Edit_Paste",                    "Menu_Category_Edit",          'v', command },
    { ActionManager::editClear,               "Menu_Edit_Clear",                    "Menu_Category_Edit",          0,   0 },
    { ActionManager::receiveSceneSet,         "Menu_Communication_ReceiveSceneSet", "Menu_Category_Communication", 'l', command },
    { ActionManager::writeSceneSet,           "Menu_Communication_WriteSceneSet",   "Menu_Category_Communication", 't', command },
    { ActionManager::receiveSceneData,        "Menu_Communication_ReceiveSceneData","Menu_Category_Communication", 'l', commandShift },
    { ActionManager::writeSceneData,          "Menu_Communication_WriteSceneData",  "Menu_Category_Communication", 't', commandShift },
    { ActionManager::receiveGlobalData,       "Menu_Communication_ReceiveGlobalData","Menu_Category_Communication", 0,  0 },
    { ActionManager::writeGlobalData,         "Menu_Communication_WriteGlobalData", "Menu_Category_Communication", 0,   0 },
    { ActionManager::preferences,             "Menu_Preferences",                   "Menu_Category_Edit",          ',', command },
    { ActionManager::deviceSelect,            "Menu_DeviceSelect",                  "Menu_Category_File",          'd', command },
    { ActionManager::showAboutPage,           "Menu_ShowAboutPage",                 "Menu_Category_Help",          0,   0 },
    { ActionManager::showWebPage,             "Menu_ShowWebPage",                   "Menu_Category_Help",          0,   0 },
    { ActionManager::quitApplication,         "Menu_Quit",                          "Menu_Category_File",          'q', command },
};
// clang-format on

const CommandRow* findRow(juce::CommandID id)
{
    // A linear search of commandTable; returns null for an ID that is not in it, which
    // getCommandInfo treats as having no info.
    for (const auto& row : commandTable)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Preferences, About and Quit stay usable whatever else runs.
bool isAlwaysAvailable(juce::CommandID id)
{
    return id == ActionManager::preferences || id == ActionManager::showAboutPage ||
           id == ActionManager::quitApplication;
}

// The commands hidden on a one-scene model; the scene-set commands take their names instead.
bool isOnlyForSeveralScenes(juce::CommandID id)
{
    return id == ActionManager::fileLoadSceneData || id == ActionManager::fileSaveSceneData ||
           id == ActionManager::receiveSceneData || id == ActionManager::writeSceneData;
}

DeviceEnvironment* currentEnvironment()
{
    // Null when there is no host, so every caller must check.
    auto* host = Host::getInstance();
    return host != nullptr ? host->getDeviceEnvironment() : nullptr;
}


// The model of the current environment's device, found in list order.
const ModelInformation* currentModel()
{
    // Returns null when there is no environment or no model list; otherwise findModel looks up the
    // environment's model index.
    auto* environment = currentEnvironment();
    auto* models = SupportedModels::getInstance();
    if (environment == nullptr || models == nullptr)
        return nullptr;
    return models->findModel(environment->getDeviceId().modelIndex);
}

// Returns an empty File, which callers treat as a cancel, when there is no GUI manager or it is
// already busy. Otherwise the dialog runs while a MasterGuiManager::BusyScope is held.
juce::File chooseFile(bool forSaving, const char* titleKey, const juce::String& patterns)
{
    auto* gui = hostGuiManager();
    if (gui == nullptr || gui->isBusy())
        return {};
    MasterGuiManager::BusyScope scope(*gui);
    auto& dialogs = Dialogs::get();
    auto title = getLocalisedText(titleKey);
    return forSaving ? dialogs.chooseFileToSave(title, {}, patterns)
                     : dialogs.chooseFileToOpen(title, {}, patterns);
}

// Writes one dump message as a ".syx" file.
void saveDump(const char* titleKey, const juce::MemoryBlock& dump)
{
    if (dump.isEmpty())
    {
        // A model without this dump: an empty file would look like a success.
        showErrorDialog("Common_InternalError");
        return;
    }
    // A cancelled dialog yields an empty File and ends here without writing.
    auto chosen = chooseFile(true, titleKey, "*.syx");
    if (chosen == juce::File())
        return;
    // The chosen name is passed through withExpectedExtension. A failed write throws FileException
    // writeError out of the callback into writeFile.
    FileManager::writeFile(FileManager::withExpectedExtension(chosen, ".syx"),
                           [&](juce::OutputStream& out)
                           {
                               if (!out.write(dump.getData(), dump.getSize()))
                                   throw FileException(FileException::writeError);
                           });
}

// Gives the keyboard focus back to the edit area when a file command ends.
struct FocusEditAreaAtEnd
{
    // Runs on every return path of a file command once its context has been found, early returns
    // after checks or dialogs included.
    ~FocusEditAreaAtEnd()
    {
        if (auto* gui = hostGuiManager())
            gui->focusEditArea(gui->getMainWindow());
    }
};
} // namespace

// When set, quit calls this in place of JUCEApplicationBase::quit.
std::function<void()> ActionManager::quitHandler;

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

// True only when a current model is known and has exactly one scene; an unknown model counts as
// having several.
bool ActionManager::isOneSceneModel()
{
    const auto* model = currentModel();
    return model != nullptr && model->getSceneCount() == 1;
}

// Commands that this target does not handle pass on to the JUCE application object.
juce::ApplicationCommandTarget* ActionManager::getNextCommandTarget()
{
    return juce::JUCEApplication::getInstance();
}

// For a one-scene model the four scene-data commands are left out of the list.
void ActionManager::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    const bool oneScene = isOneSceneModel();
    for (const auto& row : commandTable)
        if (!(oneScene && isOnlyForSeveralScenes(row.id)))
            commands.add(row.id);
}

void ActionManager::setCommandInfo(juce::ApplicationCommandInfo& info, const juce::String& nameKey,
                                   const juce::String& categoryKey, int keyCode, juce::ModifierKeys modifiers)
{
    EditCommands::setCommandInfo(info, nameKey, categoryKey, keyCode, modifiers);
}

void ActionManager::getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    const auto* row = findRow(commandID);
    // An unknown ID leaves result untouched.
    if (row == nullptr)
        return;

    juce::String nameKey = row->nameKey;
    // On a one-scene model the scene-set commands show the scene-data names, since those commands
    // are hidden.
    if (isOneSceneModel())
    {
        if (commandID == receiveSceneSet)
            nameKey = "Menu_Communication_ReceiveSceneData";
        else if (commandID == writeSceneSet)
            nameKey = "Menu_Communication_WriteSceneData";
    }
    setCommandInfo(result, nameKey, row->categoryKey, row->keyCode, juce::ModifierKeys(row->modifiers));

    auto* host = Host::getInstance();
    // Without a host there is no undo manager, and Undo and Redo keep the default active state set
    // above.
    auto* undo = host != nullptr ? host->getUndoManager() : nullptr;
    auto* gui = hostGuiManager();

    // Cases that break fall through to the shared blocking check at the end. showAboutPage with
    // the global edit page open and showWebPage return early and skip it.
    switch (commandID)
    {
    case editUndo:
        if (undo != nullptr)
            result.setActive(undo->canUndo());
        break;
    case editRedo:
        if (undo != nullptr)
            result.setActive(undo->canRedo());
        break;
    case editCut:
    case editCopy:
    case editPaste:
    case editClear:
        // The selection components (panel, scene row) perform these.
        result.setActive(false);
        break;
    case showAboutPage:
        if (gui != nullptr && gui->isGlobalEditPageOpen())
        {
            result.setActive(false);
            return;
        }
        break;
    case quitApplication:
        result.setActive(true);
        break;
    case showWebPage:
        // The page replaces the device-select page, so it is not blocked by it.
        result.setActive(gui != nullptr && gui->canShowWebPage());
        return;
    default:
        break;
    }

    // Preferences, About and Quit skip this. Any other command is greyed out while blocked,
    // whatever the switch set; for example Undo is inactive while the GUI is busy even when
    // canUndo is true.
    if (!isAlwaysAvailable(commandID) && isBlocked())
        result.setActive(false);
}

// Blocked when there is no GUI manager. Otherwise blocked while busy, while an overlay, device
// select or the About page is showing, or while editorShown is false.
bool ActionManager::isBlocked() const
{
    auto* gui = hostGuiManager();
    if (gui == nullptr)
        return true;
    return gui->isBusy() || gui->isOverlayOpen() || gui->isDeviceSelectShown() || gui->isAboutPageOpen() ||
           !editorShown;
}

// Returns false, so the command counts as not performed, when the host or either of its managers
// is missing.
bool ActionManager::perform(const InvocationInfo& info)
{
    auto* host = Host::getInstance();
    if (host == nullptr || host->getMasterConnectionManager() == nullptr ||
        host->getMasterGuiManager() == nullptr)
        return false;
    auto* gui = host->getMasterGuiManager();
    auto* connection = host->getMasterConnectionManager();

    // The web page is checked only by canShowWebPage and just posts a broadcast message.
    if (info.commandID == showWebPage)
    {
        if (!gui->canShowWebPage())
            return false;
        postBroadcastMessage(Message4Param::showWebPage);
        return true;
    }
    // Only busy and an open overlay stop a command here; the other blocking conditions act through
    // getCommandInfo.
    if (!isAlwaysAvailable(info.commandID) && (gui->isBusy() || gui->isOverlayOpen()))
        return false;

    // A label being edited takes its typed text before the command runs.
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
    {
        // Checks the focused component and then its parent, since the focus may sit in a child of
        // the label. hideEditor(false) keeps the typed text.
        auto* label = dynamic_cast<juce::Label*>(focused);
        if (label == nullptr)
            label = dynamic_cast<juce::Label*>(focused->getParentComponent());
        if (label != nullptr && label->isBeingEdited())
            label->hideEditor(false);
    }

    // Scene-set and scene-data transfers refocus the edit area right after they start; global-data
    // transfers do not.
    auto focusAfterTransfer = [gui] { gui->focusEditArea(gui->getMainWindow()); };

    switch (info.commandID)
    {
    case fileNew:
        newSceneSet();
        break;
    case fileOpen:
        openSceneSetFile();
        break;
    case fileSave:
        saveSceneSet();
        break;
    case fileSaveAs:
        saveSceneSetAs();
        break;
    case fileLoadSceneData:
        loadSceneDataFile();
        break;
    case fileSaveSceneData:
        saveSceneDataFile();
        break;
    case fileSaveSceneDumpSysEx:
        saveSceneDumpSysEx();
        break;
    case fileSaveGlobalDumpSysEx:
        saveGlobalDumpSysEx();
        break;
    case editUndo:
        if (auto* undo = host->getUndoManager())
            undo->undo();
        break;
    case editRedo:
        if (auto* undo = host->getUndoManager())
            undo->redo();
        break;
    // Accepted but do nothing here; getCommandInfo keeps them inactive.
    case editCut:
    case editCopy:
    case editPaste:
    case editClear:
        break;
    case receiveSceneSet:
        connection->receiveSceneSet();
        focusAfterTransfer();
        break;
    case writeSceneSet:
        connection->writeSceneSet();
        focusAfterTransfer();
        break;
    case receiveSceneData:
        connection->receiveSceneData();
        focusAfterTransfer();
        break;
    case writeSceneData:
        connection->writeSceneData();
        focusAfterTransfer();
        break;
    case receiveGlobalData:
        connection->receiveGlobalData();
        break;
    case writeGlobalData:
        connection->writeGlobalData();
        break;
    case preferences:
        showPreferences();
        break;
    case deviceSelect:
        // A module's window has no page layer: the classic window comes back first.
        if (gui->isClassicEditorShown())
            gui->showDeviceSelect();
        else
            gui->returnToDeviceSelect();
        break;
    case showAboutPage:
        gui->showAboutPage();
        break;
    case quitApplication:
        quit();
        break;
    default:
        // IDs not handled above report that the command was not performed.
        return false;
    }
    return true;
}

//==============================================================================
// File commands. Each needs the host, its file manager and an environment;
// once started it ends by giving the focus back to the edit area.

namespace
{
// Gathers what the file commands need. get returns nullopt when the host, file manager or
// environment is missing, but may leave dataCenter null, so each command checks that itself.
struct FileCommandContext
{
    Host* host = nullptr;
    FileManager* files = nullptr;
    DeviceEnvironment* environment = nullptr;
    DataCenter* dataCenter = nullptr;

    static std::optional<FileCommandContext> get()
    {
        FileCommandContext context;
        context.host = Host::getInstance();
        if (context.host == nullptr)
            return std::nullopt;
        context.files = context.host->getFileManager();
        context.environment = context.host->getDeviceEnvironment();
        if (context.files == nullptr || context.environment == nullptr)
            return std::nullopt;
        context.dataCenter = context.environment->getDataCenter();
        return context;
    }
};
} // namespace

void ActionManager::newSceneSet()
{
    auto context = FileCommandContext::get();
    if (!context)
        return;
    // Created after the context check, so the focus is given back only for a command that started,
    // including every early return below.
    FocusEditAreaAtEnd focus;
    // Asks about unsaved scene and global data; any answer other than goOn keeps the current
    // document.
    if (FileDiscardChecker(context->environment).check(FileDiscardChecker::both) != FileDiscardChecker::goOn)
        return;
    if (context->dataCenter == nullptr)
        return;
    FileManager::resetDocument(context->environment);
}

void ActionManager::openSceneSetFile()
{
    auto context = FileCommandContext::get();
    if (!context)
        return;
    FocusEditAreaAtEnd focus;
    auto* models = SupportedModels::getInstance();
    if (context->dataCenter == nullptr || models == nullptr)
        return;
    if (FileDiscardChecker(context->environment).check(FileDiscardChecker::sceneData) !=
        FileDiscardChecker::goOn)
        return;

    // Collects each supported model's scene-set extension as a pattern, joined with semicolons,
    // for example "*.a;*.b"; models without an extension are skipped.
    juce::StringArray patterns;
    SupportedModelsIterator iterator(*models);
    while (const auto* model = iterator.next())
        if (model->getSceneSetExtension().isNotEmpty())
            patterns.add("*" + model->getSceneSetExtension());

    auto chosen = chooseFile(false, "File_Dialog_OpenSceneSet_Title", patterns.joinIntoString(";"));
    if (chosen == juce::File())
        return;

    // A file of another model replaces the environment, and with it the
    // current model's global data. A file that cannot be opened at all
    // (unknown kind, a model not in this build) is reported by openFile
    // without asking first.
    const auto formats = models->createFileFormats();
    // Only a scene-set file of a different model that this build can open, or any such file when
    // Host::environmentMaker is set, raises the second question about global data.
    const int fileModel = formats->getModelIndex(chosen.getFileExtension());
    const bool opensAnotherModel =
        fileModel != context->environment->getDeviceId().modelIndex &&
        formats->isSceneSetFile(chosen.getFileExtension()) &&
        (Host::environmentMaker || DeviceEnvironmentFactory::isModelAvailable(fileModel));
    if (opensAnotherModel && FileDiscardChecker(context->environment).check(FileDiscardChecker::globalData) !=
                                 FileDiscardChecker::goOn)
        return;
    context->files->openFile(chosen.getFullPathName(), false);
}

void ActionManager::saveSceneSet()
{
    auto context = FileCommandContext::get();
    if (!context)
        return;
    FocusEditAreaAtEnd focus;
    context->files->saveSceneSet(context->environment);
}

void ActionManager::saveSceneSetAs()
{
    auto context = FileCommandContext::get();
    if (!context)
        return;
    FocusEditAreaAtEnd focus;
    context->files->saveSceneSetAs(context->environment);
}

void ActionManager::loadSceneDataFile()
{
    auto context = FileCommandContext::get();
    if (!context)
        return;
    FocusEditAreaAtEnd focus;
    const auto* model = currentModel();
    auto* scene = DataCenter::getCurrentSceneData(context->dataCenter);
    if (hostGuiManager() == nullptr || model == nullptr || scene == nullptr)
        return;
    // The dialog offers only the current model's scene-data extension.
    auto chosen = chooseFile(false, "File_Dialog_OpenSceneData_Title", "*" + model->getSceneDataExtension());
    if (chosen != juce::File())
        context->files->readSceneDataFile(context->environment, scene, chosen.getFullPathName());
}

void ActionManager::saveSceneDataFile()
{
    auto context = FileCommandContext::get();
    if (!context)
        return;
    FocusEditAreaAtEnd focus;
    const auto* model = currentModel();
    auto* scene = DataCenter::getCurrentSceneData(context->dataCenter);
    auto* accessor = context->environment->getFileAccessor();
    if (hostGuiManager() == nullptr || model == nullptr || scene == nullptr || accessor == nullptr)
        return;
    const auto extension = model->getSceneDataExtension();
    auto chosen = chooseFile(true, "File_Dialog_SaveSceneData_Title", "*" + extension);
    if (chosen == juce::File())
        return;
    // fileSaved is broadcast only when writeFile reports success.
    if (FileManager::writeFile(FileManager::withExpectedExtension(chosen, extension),
                               [&](juce::OutputStream& out) { accessor->writeSceneData(*scene, out); }))
        postBroadcastMessage(Message4Param::fileSaved);
}

void ActionManager::saveSceneDumpSysEx()
{
    auto context = FileCommandContext::get();
    if (!context)
        return;
    FocusEditAreaAtEnd focus;
    auto* scene = DataCenter::getCurrentSceneData(context->dataCenter);
    auto* generator = context->environment->getSysExGenerator();
    if (scene == nullptr)
        return;
    // A missing generator still reaches saveDump, with an empty block, which shows the internal
    // error instead of writing anything.
    saveDump("File_Dialog_SaveSceneDumpSysEx_Title",
             generator != nullptr ? generator->createSceneDataDump(scene, 0) : juce::MemoryBlock());
}

void ActionManager::saveGlobalDumpSysEx()
{
    auto context = FileCommandContext::get();
    if (!context)
        return;
    FocusEditAreaAtEnd focus;
    // Global data comes from the data center, which may be null here; either null ends the command
    // without a dialog.
    auto* globalData = context->dataCenter != nullptr ? context->dataCenter->getGlobalData() : nullptr;
    auto* generator = context->environment->getSysExGenerator();
    if (globalData == nullptr)
        return;
    saveDump("File_Dialog_SaveGlobalDumpSysEx_Title",
             generator != nullptr ? generator->createGlobalDataDump(globalData, 0) : juce::MemoryBlock());
}

//==============================================================================
void ActionManager::showPreferences()
{
    auto* host = Host::getInstance();
    auto* gui = hostGuiManager();
    // Runs only from the classic editor with its main component present and no other dialog busy.
    if (host == nullptr || gui == nullptr || gui->isBusy() || !gui->isClassicEditorShown() ||
        gui->getClassicMainComponent() == nullptr)
        return;

    int result = 1;
    {
        // The BusyScope ends at this block's close, before the rescan and the list refresh.
        MasterGuiManager::BusyScope scope(*gui);
        result = gui->runPreferencesDialog();
    }

    // OK always rescans: the ports or the manual setting may have changed.
    if (result == 0)
        if (auto* connection = host->getMasterConnectionManager())
            connection->startDeviceScan();

    // The device list is refreshed whatever the dialog returned.
    gui->refreshDeviceSelectList();
}

void ActionManager::quit()
{
    // The unsaved-data question is asked only when an environment exists; without one, quitting
    // goes ahead without asking.
    if (auto* environment = currentEnvironment())
        if (FileDiscardChecker(environment).check(FileDiscardChecker::both) != FileDiscardChecker::goOn)
            return;
    if (quitHandler)
        quitHandler();
    else
        juce::JUCEApplicationBase::quit();
}
