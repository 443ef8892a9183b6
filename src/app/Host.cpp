/*
 * Owns the application's managers and the current device environment, and acquires and releases
 * the shared singletons around them. The constructor acquires resources, installs the look and
 * feel and the translations, then registers as editor context and message listener. The destructor
 * first deletes the managers, then unregisters, then releases the singletons roughly in reverse
 * order, ending with the look and feel and the translations. Managers built elsewhere are handed
 * in through the set methods, and most other methods forward to a manager only when it is present.
 * Free helpers used by other files find the GUI manager and show alerts only while it is not busy.
 */
#include "app/Host.h"

#include "app/ActionManager.h"
#include "app/DebugWindow.h"
#include "app/DocumentOpener.h"
#include "app/FileDiscardChecker.h"
#include "app/FileManager.h"
#include "app/MenuBarManager.h"
#include "base/CZQBClipboard.h"
#include "base/CZQBResource.h"
#include "base/DebugLogger.h"
#include "base/ImageResourceManager.h"
#include "base/MessageEngine.h"
#include "base/PlatformLanguage.h"
#include "base/PreferencesData.h"
#include "editor/EditAreaPresenter.h"
#include "editor/ParameterLookAndFeel.h"
#include "framework/ControllerModel.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/SupportedModels.h"
#include "gui/LicensePageAccessController.h"
#include "gui/MainComponent.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/MasterConnectionManager.h"
#include "models/ControllerModelList.h"
#include "platform/Dialogs.h"

#include <iostream>

// Writes to standard error; endl flushes each line.
void Host::printLine(const char* text)
{
    std::cerr << text << std::endl;
}

// Null when there is no host or the host has no GUI manager yet.
MasterGuiManager* hostGuiManager()
{
    auto* host = Host::getInstance();
    return host != nullptr ? host->getMasterGuiManager() : nullptr;
}

// Empty by default, so trace does nothing unless an observer is set.
std::function<void(const juce::String&)> Host::lifecycleObserver;

// Each constructor and destructor step reports a name here, letting an observer check the order of
// acquisition and release.
void Host::trace(const juce::String& step)
{
    if (lifecycleObserver)
        lifecycleObserver(step);
}

Host::Host()
{
    // CZQBResource and DebugLogger are acquired first and released last in the destructor.
    CZQBResource::acquire();
    trace("acquire CZQBResource");
    DebugLogger::acquire();
    trace("acquire DebugLogger");

    defaultLookAndFeel = std::make_unique<ParameterLookAndFeel>();
    juce::LookAndFeel::setDefaultLookAndFeel(defaultLookAndFeel.get());
    trace("install ParameterLookAndFeel");

    installTranslations();
    trace("install translations");

    ImageResourceManager::acquire();
    trace("acquire ImageResourceManager");
    CZQBClipboard::acquire();
    trace("acquire CZQBClipboard");
    MessageEngine::acquire();
    trace("acquire MessageEngine");
    PreferencesData::acquire();
    trace("acquire PreferencesData");
    SupportedModels::acquire();
    trace("acquire SupportedModels");
    ConnectedDeviceIdList::acquire();
    trace("acquire ConnectedDeviceIdList");
    LicensePageAccessController::acquire();
    trace("acquire LicensePageAccessController");

    // The document opener and the engine listener are set up only after every singleton is
    // acquired.
    EditorContext::install(this);
    ControllerModelRegistry::setModels(controllerModelList());
    documentOpener = std::make_unique<DocumentOpener>(*this);
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
    trace("register Host");
}

Host::~Host()
{
    // The window's menu bar is cleared before the menu bar manager is deleted further down.
    if (guiManager != nullptr)
        if (auto* window = guiManager->getMainWindow())
            window->setMenuBar(nullptr);
    trace("remove main menu");

    // The listener is removed before the undo manager is deleted, so no change callback reaches a
    // host being torn down.
    if (undoManager != nullptr)
        undoManager->removeChangeListener(this);
    undoManager.reset();
    trace("delete UndoManager");
    deviceEnvironment.reset();
    trace("delete DeviceEnvironment");
    guiManager.reset();
    trace("delete MasterGuiManager");
    connectionManager.reset();
    trace("delete MasterConnectionManager");
    fileManager.reset();
    trace("delete FileManager");
    menuBar.reset();
    trace("delete MenuBarManager");
    commandManager.reset();
    trace("delete ApplicationCommandManager");
    actionManager.reset();
    trace("delete ActionManager");

    // The opener goes before the MessageEngine is released; its alive flag lets a pending retry
    // see that it is gone.
    documentOpener.reset();
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    if (EditorContext::get() == this)
        EditorContext::install(nullptr);
    ControllerModelRegistry::setModels({});
    trace("unregister Host");

    LicensePageAccessController::release();
    trace("release LicensePageAccessController");
    ConnectedDeviceIdList::release();
    trace("release ConnectedDeviceIdList");
    SupportedModels::release();
    trace("release SupportedModels");
    PreferencesData::release();
    trace("release PreferencesData");
    MessageEngine::release();
    trace("release MessageEngine");
    CZQBClipboard::release();
    trace("release CZQBClipboard");
    ImageResourceManager::release();
    trace("release ImageResourceManager");

    pendingComponent.reset();
    trace("delete pending component");

    DebugLogger::release();
    trace("release DebugLogger");
    CZQBResource::release();
    trace("release CZQBResource");

    // The default is cleared only while it is still this host's look and feel, so JUCE is not left
    // pointing at a deleted object.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == defaultLookAndFeel.get())
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    defaultLookAndFeel.reset();
    // The translations go with the host, so nothing outlives it into static destruction.
    juce::LocalisedStrings::setCurrentMappings(nullptr);
    trace("delete ParameterLookAndFeel");
}

void Host::installTranslations()
{
    // Any locale other than "ja" gets the English translations.
    const bool japanese = tessary_editor::platform::PlatformLanguage::getLocaleLanguageCode() == "ja";
    const juce::String name = japanese ? japaneseTranslations : englishTranslations;

    juce::String text;
    // The first call gives the resource size and the second copies the bytes into the block. A
    // size of zero leaves the text empty, so the mappings hold no entries and TRANS returns its
    // keys unchanged.
    const int size = getNamedResource(name, translationsExtension);
    if (size > 0)
    {
        juce::MemoryBlock bytes((size_t) size);
        getNamedResource(name, translationsExtension, bytes.getData());
        text = bytes.toString();
    }
    // Keys are case-sensitive; the earlier mappings are deleted.
    juce::LocalisedStrings::setCurrentMappings(new juce::LocalisedStrings(text, false));
}

juce::LookAndFeel* Host::getDefaultLookAndFeel() const
{
    return defaultLookAndFeel.get();
}

void Host::setMasterGuiManager(std::unique_ptr<MasterGuiManager> manager)
{
    guiManager = std::move(manager);
}

void Host::setMasterConnectionManager(std::unique_ptr<MasterConnectionManager> manager)
{
    connectionManager = std::move(manager);
    // A delegate that was already set is kept; only a manager without one gets the host.
    if (connectionManager != nullptr && connectionManager->getDelegate() == nullptr)
        connectionManager->setDelegate(this);
}

void Host::setCommandManager(std::unique_ptr<juce::ApplicationCommandManager> manager)
{
    commandManager = std::move(manager);
}

void Host::setActionManager(std::unique_ptr<ActionManager> manager)
{
    actionManager = std::move(manager);
}

void Host::setMenuBarManager(std::unique_ptr<MenuBarManager> manager)
{
    menuBar = std::move(manager);
}

void Host::setFileManager(std::unique_ptr<FileManager> manager)
{
    fileManager = std::move(manager);
}

void Host::setUndoManager(std::unique_ptr<juce::UndoManager> manager)
{
    // The host stops listening to the old undo manager and listens to the new one, so only the
    // current history triggers messages.
    if (undoManager != nullptr)
        undoManager->removeChangeListener(this);
    undoManager = std::move(manager);
    // Every change of the history is a data change the views must show.
    if (undoManager != nullptr)
        undoManager->addChangeListener(this);
}

void Host::replaceDeviceEnvironment(std::unique_ptr<DeviceEnvironment> environment)
{
    // Undo steps hold the document they were made on.
    if (undoManager != nullptr && environment != deviceEnvironment &&
        (undoManager->canUndo() || undoManager->canRedo()))
        undoManager->clearUndoHistory();
    deviceEnvironment = std::move(environment);
}

void Host::showEditPage(GuiController& controller, int commonEditType,
                        const juce::Array<ParameterInformation*>& selected)
{
    // Edit pages are only shown for the classic editor, and only when an edit area presenter
    // exists.
    if (guiManager != nullptr && guiManager->isClassicEditorShown())
        if (auto* presenter = EditAreaPresenter::getCurrent())
            presenter->showEditPageFor(controller, commonEditType, selected);
}

juce::ApplicationCommandTarget* Host::getApplicationCommandTarget() const
{
    return actionManager.get();
}

bool Host::areCommandsBlocked() const
{
    return actionManager != nullptr && actionManager->isBlocked();
}

void Host::showGlobalEditOverlay()
{
    if (guiManager != nullptr)
        guiManager->showGlobalEditOverlay();
}

void Host::receiveGlobalData()
{
    if (connectionManager != nullptr)
        connectionManager->receiveGlobalData();
}

void Host::writeGlobalData()
{
    if (connectionManager != nullptr)
        connectionManager->writeGlobalData();
}

void Host::openGlobalDataFile()
{
    if (fileManager != nullptr)
        fileManager->openGlobalDataFile(deviceEnvironment.get());
}

void Host::saveGlobalDataFile()
{
    if (fileManager != nullptr)
        fileManager->saveGlobalDataFile(deviceEnvironment.get());
}

TransferDocument* Host::getTransferDocument()
{
    return deviceEnvironment.get();
}

bool Host::confirmDeviceWrite()
{
    // Passes whether the classic editor is shown; false when there is no GUI manager.
    return guiManager != nullptr && guiManager->confirmDeviceWrite(guiManager->isClassicEditorShown());
}

bool Host::runConnectionCommand(const DeviceId& device, ConnectionCommandBase* command)
{
    return guiManager != nullptr && guiManager->runConnectionCommand(deviceEnvironment.get(), device, command);
}

void Host::showError(const juce::String& key)
{
    showErrorDialog(key);
}

void Host::setPendingComponent(std::unique_ptr<juce::Component> component)
{
    pendingComponent = std::move(component);
}

juce::MenuBarModel* Host::getClassicMenuBar() const
{
    return menuBar.get();
}

void Host::rebuildApplicationMenu()
{
    rebuildMacAppMenu();
}

// Only goOn allows the discard; cancelled and notAsked both keep the document.
bool Host::mayDiscardDocument(DeviceEnvironment* environment)
{
    return FileDiscardChecker(environment).check(FileDiscardChecker::both) == FileDiscardChecker::goOn;
}

void Host::resetDocument(DeviceEnvironment* environment)
{
    // Does nothing until both the action and file managers are installed.
    if (actionManager != nullptr && fileManager != nullptr)
        FileManager::resetDocument(environment);
}

void Host::openBrowserFile(const juce::File& file)
{
    if (documentOpener != nullptr)
        documentOpener->openBrowserFile(file);
}

void Host::openDebugWindow()
{
    DebugWindow::openForHost();
}

// Only changes of the undo history are turned into dataChanged messages.
void Host::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source != nullptr && source == undoManager.get())
        postBroadcastMessage(Message4Param::dataChanged);
}

void Host::setUpCommandsAndMenus()
{
    if (undoManager != nullptr)
        undoManager->addChangeListener(this);

    if (commandManager != nullptr && actionManager != nullptr)
    {
        // Commands are cleared first, so repeated calls do not register the action manager's
        // commands twice.
        commandManager->clearCommands();
        commandManager->registerAllCommandsForTarget(actionManager.get());
        commandManager->setFirstCommandTarget(actionManager.get());
    }

    if (menuBar != nullptr)
    {
        // The bar lives in the main window on this platform; the window
        // installs the model when it is built.
        if (commandManager != nullptr)
            menuBar->setApplicationCommandManagerToWatch(commandManager.get());
        rebuildMacAppMenu();
        menuBar->menuItemsChanged();
    }
}

// With an action manager, quitting is refused while the GUI is busy, while an overlay,
// device-select or about page is up, or while the editor is not shown. Without a device
// environment, quitting is then always allowed.
bool Host::confirmQuit()
{
    if (actionManager != nullptr)
    {
        if (guiManager == nullptr || guiManager->isBusy())
            return false;

        // Not while a page or dialog of the classic editor is up.
        const bool classic = guiManager->isClassicEditorShown();
        auto* window = guiManager->getMainWindow();
        if (auto* main = window != nullptr ? window->getClassicContent() : nullptr)
        {
            if ((classic && main->getOverlayHolder() != nullptr) || main->getDeviceSelectPage() != nullptr ||
                (classic && main->getAboutHolder() != nullptr))
                return false;
        }

        if (!actionManager->isEditorShown())
            return false;
    }

    printLine("Receive application quit request");

    return deviceEnvironment == nullptr || mayDiscardDocument(deviceEnvironment.get());
}

// Returns -1 without an environment; file model indexes are never negative there, so a missing
// environment never matches.
int getEnvironmentModelIndex(const DeviceEnvironment* environment)
{
    return environment != nullptr ? environment->getDeviceId().modelIndex : -1;
}

// Returns false without showing anything while the GUI is busy. The busy flag stays set during the
// box, so other modal steps wait.
bool showAlertThroughGuiManager(const juce::String& title, const juce::String& message)
{
    auto* host = Host::getInstance();
    if (host == nullptr)
        return false;
    auto* gui = host->getMasterGuiManager();
    if (gui == nullptr || gui->isBusy())
        return false;

    gui->setBusy(true);
    tessary_editor::platform::Dialogs::get().showMessageBox(tessary_editor::platform::Dialogs::Icon::none,
                                                            title, message, "OK");
    gui->setBusy(false);
    return true;
}

// The key is localised, and the title is always the common error title.
void showErrorDialog(const juce::String& key)
{
    showAlertThroughGuiManager(getLocalisedText("Common_ErrorDialogTitle"), getLocalisedText(key));
}
