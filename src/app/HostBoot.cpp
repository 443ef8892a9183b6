// The host's control flow after start-up: the boot, the device choice and the
// messages the host answers.

#include "app/ActionManager.h"
#include "app/FileDiscardChecker.h"
#include "app/Host.h"
#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "gui/MainComponent.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"
#include "gui/SoftwareLicensePageComponent.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/DeviceId.h"
#include "midi/MasterConnectionManager.h"

#include <iostream>
#include <memory>
#include <mutex>

namespace
{
// False while the preferences object does not exist yet, so callers then take the scan path rather
// than the manual-port path.
bool manualPortsSet()
{
    auto* preferences = PreferencesData::getInstance();
    return preferences != nullptr && preferences->midiPortManualSetting;
}

// Model indices 0 to 2 count as newer modules; -1 (no model) and every index above 2 take the
// classic editor path, for example 3 gets a classic device editor.
bool isNewerModule(int modelIndex)
{
    return modelIndex >= 0 && modelIndex <= 2;
}

// Keeps the GUI manager's model index and classic-editor flag in step: the flag is exactly the
// opposite of isNewerModule, so -1 or 5 set it and 0 to 2 clear it.
void storeModelIndex(MasterGuiManager* gui, int modelIndex)
{
    if (gui == nullptr)
        return;
    gui->setModelIndex(modelIndex);
    gui->setClassicEditorShown(modelIndex == -1 || modelIndex > 2);
}

// Null when there is no GUI manager, no main window, or the window has no classic content.
MainComponent* classicContentOf(MasterGuiManager* gui)
{
    auto* window = gui != nullptr ? gui->getMainWindow() : nullptr;
    return window != nullptr ? window->getClassicContent() : nullptr;
}

// Closes the device-select page when the classic main component shows it.
void closeDeviceSelectPage(MasterGuiManager* gui)
{
    if (auto* main = classicContentOf(gui); main != nullptr && main->getDeviceSelectPage() != nullptr)
    {
        main->deleteOverlayHolder();
        main->deleteDeviceSelectPage();
    }
}
} // namespace

std::function<bool(Host&)> Host::documentBootHandler;
std::function<DeviceEnvironment*(const DeviceId&)> Host::environmentMaker;

namespace
{
// Ownership of the returned environment passes to the caller, which wraps it in a unique_ptr; with
// the hook set, the factory is never asked.
DeviceEnvironment* makeEnvironment(const DeviceId& id)
{
    return Host::environmentMaker ? Host::environmentMaker(id) : createDeviceEnvironment(id);
}

// With the hook installed, every model counts as buildable; otherwise the factory's availability
// answer decides.
bool canMakeEnvironment(int modelIndex)
{
    return Host::environmentMaker || DeviceEnvironmentFactory::isModelAvailable(modelIndex);
}
} // namespace

// A main window is created only when none exists yet, so a second call keeps the current one.
void Host::start(const juce::String& path)
{
    if (guiManager != nullptr && guiManager->getMainWindow() == nullptr)
        guiManager->setMainWindow(new MainWindow());

    // Set before any scan starts, so handleMessage reads the next scanFinished as the end of the
    // boot and not as a rescan.
    booting = true;
    documentPath = path;

    // With manual ports no scan runs; the boot continues in handleMessage on the posted
    // bootWithManualPorts, just as the scan path continues on scanFinished.
    if (manualPortsSet())
        postBroadcastMessage(Message4Param::bootWithManualPorts);
    else if (connectionManager != nullptr)
        connectionManager->startDeviceScan();

    // This only records that start has returned; the boot itself ends later in handleMessage.
    startFinished = true;
}

void Host::bootWithoutFile()
{
    printLine("Boot (without file)");
    printLine("Boot (some devices are connected or no devices)");
    if (guiManager != nullptr)
        guiManager->showDeviceSelect();
}

bool Host::bootWithDocument()
{
    // False without a path or without a handler, so the caller then shows the device-select page
    // instead.
    if (documentPath.isEmpty() || !documentBootHandler)
        return false;
    return documentBootHandler(*this);
}

DeviceId Host::makeDeviceIdForModel(int modelIndex) const
{
    DeviceId id;
    // With manual ports the connected-device list is not searched at all: the id carries only the
    // model index.
    if (manualPortsSet())
    {
        id.modelIndex = modelIndex;
        return id;
    }

    auto* devices = ConnectedDeviceIdList::getInstance();
    if (devices == nullptr)
        return id;

    // The lock is held over the count and every read, so the indices used in the loop stay valid
    // while it runs.
    std::scoped_lock guard(devices->getLock());
    for (int i = 0; i < devices->getCount(); ++i)
    {
        const auto device = devices->getDeviceId(i);
        if (device.modelIndex == modelIndex)
            return device;
    }
    id.modelIndex = modelIndex;
    return id;
}

bool Host::setDeviceEnvironment(const DeviceId& id)
{
    // The new environment is made first: a model that cannot be built leaves
    // the current document and editor as they are.
    std::unique_ptr<DeviceEnvironment> made(makeEnvironment(id));
    if (made == nullptr)
        return false;

    // The classic editor is deleted first and the old environment next, both before the new one is
    // installed, so no editor remains for a deleted environment and two environments never
    // coexist.
    if (auto* main = classicContentOf(guiManager.get()))
        main->deleteDeviceEditor();
    replaceDeviceEnvironment(nullptr);
    replaceDeviceEnvironment(std::move(made));

    if (undoManager != nullptr)
        undoManager->clearUndoHistory();
    printLine("DeviceEnvironment is changed.");
    return true;
}

void Host::showEditorForCurrentModel(bool useFactoryContent)
{
    if (deviceEnvironment == nullptr)
        return;

    const int index = getEnvironmentModelIndex(deviceEnvironment.get());
    storeModelIndex(guiManager.get(), index);
    auto* window = guiManager != nullptr ? guiManager->getMainWindow() : nullptr;

    // Controller models get a classic main component, made together with its menu bar the first
    // time, plus a device editor; a newer module only gets its editor type set, and only when
    // useFactoryContent is true.
    if (!isNewerModule(index))
    {
        if (window != nullptr)
        {
            if (window->getClassicContent() == nullptr)
            {
                window->createClassicMainComponent();
                window->installClassicMenuBar();
            }
            window->getClassicContent()->createDeviceEditor(index);
        }
    }
    else if (useFactoryContent && window != nullptr)
    {
        window->setEditorType(index);
    }

    // Repaints exactly when the window's content was changed above.
    if (window != nullptr && (!isNewerModule(index) || useFactoryContent))
        window->repaint();

    if (actionManager != nullptr)
        actionManager->setEditorShown(true);
    // Posted even without a window, so listeners learn of the new environment either way.
    postBroadcastMessage(Message4Param::deviceEnvironmentChanged);
}

void Host::handleMessage(const juce::Message& message)
{
    auto* m = Message4Param::from(message);
    if (m == nullptr)
        return;

    switch (m->id)
    {
    case Message4Param::scanFinished:
        // Only the first scanFinished after start ends the boot; later ones, such as those started
        // by midiSetupChanged, are forwarded as deviceListRescanned.
        if (booting)
        {
            booting = false;
            printLine("Boot (finished scanning devices)");
            if (!bootWithDocument())
                bootWithoutFile();
        }
        else
        {
            printLine("Scanned devices...");
            postBroadcastMessage(Message4Param::deviceListRescanned);
        }
        break;

    case Message4Param::bootWithManualPorts:
        printLine("Boot (manual MIDI port setting)");
        // Cleared here as well, so a scan started later is treated as a rescan.
        booting = false;
        if (!bootWithDocument() && guiManager != nullptr)
            guiManager->showDeviceSelect();
        break;

    case Message4Param::midiSetupChanged:
        if (!manualPortsSet() && connectionManager != nullptr)
            connectionManager->startDeviceScan();
        break;

    case Message4Param::deviceSelectClosedOnCurrent:
        handleDeviceSelectClosed();
        break;

    case Message4Param::deviceChosen:
        // handleDeviceChosen takes ownership of this pointer and deletes it.
        handleDeviceChosen(static_cast<DeviceId*>(m->p));
        break;

    case Message4Param::automaticReceive:
        runAutomaticReceive();
        break;

    case Message4Param::deletePendingComponent:
        pendingComponent.reset();
        break;

    case Message4Param::showWebPage:
        SoftwareLicensePageComponent::showForHost();
        break;

    case Message4Param::webPageClosedByButton:
        SoftwareLicensePageComponent::closeForHost();
        if (guiManager != nullptr)
            guiManager->showDeviceSelect();
        break;

    default:
        break;
    }
}

void Host::handleDeviceSelectClosed()
{
    auto* window = guiManager != nullptr ? guiManager->getMainWindow() : nullptr;
    if (window == nullptr)
        return;
    // Over a classic editor the device-select page is closed; a newer module's window gets back
    // the editor type of the stored model index.
    if (guiManager->isClassicEditorShown())
        closeDeviceSelectPage(guiManager.get());
    else
        window->setEditorType(guiManager->getModelIndex());
}

void Host::handleDeviceChosen(DeviceId* chosen)
{
    // Ownership is taken at once, so the id is deleted on every early return below.
    std::unique_ptr<DeviceId> id(chosen);
    if (id == nullptr)
        return;

    // A model whose module is not part of this build is refused before
    // anything changes.
    if (!canMakeEnvironment(id->modelIndex))
    {
        showAlertThroughGuiManager(getLocalisedText("Common_ErrorDialogTitle"),
                                   DeviceEnvironmentFactory::getRefusalMessage(id->modelIndex));
        return;
    }

    // The unsaved-data question comes before the window's content is
    // switched or the undo history cleared, so Cancel leaves the editor, its
    // data and the choice of model as they were; the device-select page then
    // closes as on its own Cancel.
    if (deviceEnvironment != nullptr)
    {
        FileDiscardChecker checker(deviceEnvironment.get());
        if (checker.check(FileDiscardChecker::both) != FileDiscardChecker::goOn)
        {
            handleDeviceSelectClosed();
            return;
        }
    }

    // The model index and the window content change before setDeviceEnvironment runs; if that
    // fails, the function returns without showing an editor or posting automaticReceive.
    storeModelIndex(guiManager.get(), id->modelIndex);
    if (auto* window = guiManager != nullptr ? guiManager->getMainWindow() : nullptr)
    {
        if (isNewerModule(id->modelIndex))
            window->setEditorType(id->modelIndex);
        else
            closeDeviceSelectPage(guiManager.get());
    }

    if (!setDeviceEnvironment(*id))
        return;
    showEditorForCurrentModel(false);
    id.reset();
    // Receiving runs as a separate message, after the editor for the new environment is shown.
    postBroadcastMessage(Message4Param::automaticReceive);
}

void Host::runAutomaticReceive()
{
    auto* preferences = PreferencesData::getInstance();
    if (connectionManager == nullptr || deviceEnvironment == nullptr || preferences == nullptr ||
        !preferences->enableAutoReceive)
        return;
    const auto device = deviceEnvironment->getDeviceId();
    // An offline device is skipped, unless manual ports are set, in which case it is still
    // addressed.
    if (!device.online && !preferences->midiPortManualSetting)
        return;
    // Global data is requested only when receiving the scene set returned true.
    if (connectionManager->receiveSceneSet())
        connectionManager->receiveGlobalData();
}
