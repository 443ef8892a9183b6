/*
 * Implements Rusvel's WindowServices over a Host reference held for this object's whole life. Most
 * methods forward to that host, to its GUI manager or to the module_host helpers, and fall back to
 * null, empty, false or -1 when a part is missing. Switching to the device-select page is deferred
 * to the message loop and uses the host singleton. Opening preferences starts a device scan after
 * OK.
 */
#include "app/RusvelHostServices.h"

#include "app/Host.h"
#include "app/ModuleHostLookups.h"
#include "base/CZQBResource.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"

juce::UndoManager* RusvelHostServices::getUndoManager()
{
    // Passed on as is; it may be null, and there is no fallback here.
    return host.getUndoManager();
}

juce::ApplicationCommandManager* RusvelHostServices::getCommandManager()
{
    return host.getCommandManager();
}

void RusvelHostServices::commandStatusChanged()
{
    // Makes the command manager re-query every command's state, so menu items follow the module's
    // current state.
    if (auto* commands = host.getCommandManager())
        commands->commandStatusChanged();
}

void RusvelHostServices::setWindowTitle(const juce::String& title)
{
    module_host::setMainWindowTitle(host.getMasterGuiManager(), title);
}

bool RusvelHostServices::hasMainWindow()
{
    auto* gui = host.getMasterGuiManager();
    return gui != nullptr && gui->getMainWindow() != nullptr;
}

RusvelHostServices::Preferences RusvelHostServices::getPreferences()
{
    Preferences preferences;
    // Defaults remain when no preferences exist.
    module_host::readPreferences(preferences);
    return preferences;
}

juce::String RusvelHostServices::getDeviceInputPortName()
{
    return module_host::devicePortNames(&host).input;
}

juce::String RusvelHostServices::getDeviceOutputPortName()
{
    return module_host::devicePortNames(&host).output;
}

juce::String RusvelHostServices::getLocalisedText(const juce::String& key)
{
    // The leading :: calls the global string-table function; without it the call would resolve to
    // this method and recurse.
    return ::getLocalisedText(key);
}

int RusvelHostServices::showYesNoBox(const juce::String& title, const juce::String& message)
{
    auto* gui = host.getMasterGuiManager();
    // -1 when there is no GUI manager, the same value MasterGuiManager returns when it refuses a
    // box.
    return gui != nullptr ? gui->showYesNoBox(title, message) : -1;
}

bool RusvelHostServices::isDialogRunning()
{
    auto* gui = host.getMasterGuiManager();
    // A missing GUI manager counts as no dialog running.
    return gui != nullptr && gui->isBusy();
}

juce::String RusvelHostServices::takeDocumentPath()
{
    // Both take methods clear the host's path as they read it.
    return module_host::takeDocumentPath(&host);
}

juce::String RusvelHostServices::takeModuleDocumentPath()
{
    return module_host::takeNewerModuleDocumentPath(&host);
}

void RusvelHostServices::showDeviceSelect()
{
    // The Rusvel window that asks is replaced, so the switch waits until its
    // command has returned.
    juce::MessageManager::callAsync(
        []
        {
            // The lambda captures nothing, so the GUI manager is found through the singleton when
            // the call runs. Without it or its main window, nothing happens.
            auto* gui = hostGuiManager();
            if (gui != nullptr && gui->getMainWindow() != nullptr)
                gui->returnToDeviceSelect();
        });
}

void RusvelHostServices::requestQuit()
{
    // Nothing happens when no application instance exists.
    if (auto* application = juce::JUCEApplicationBase::getInstance())
        application->systemRequestedQuit();
}

void RusvelHostServices::showPreferences()
{
    // The dialog needs the main window as its parent; without one, no dialog opens.
    auto* gui = host.getMasterGuiManager();
    auto* window = gui != nullptr ? gui->getMainWindow() : nullptr;
    // Over the module's window: there is no classic main component to hold it.
    if (window != nullptr && module_host::runPreferencesDialog(gui, window))
        module_host::startDeviceScan(&host);
}
