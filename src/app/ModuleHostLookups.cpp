/*
 * Implements the shared host look-ups. Each one checks the host or GUI manager, and then the part
 * it needs, before using it, and returns an empty value or false when anything is missing. The two
 * take functions read the stored path and then clear it on the host, so a second call returns
 * empty until a new path is set. runPreferencesDialog opens the preferences page under the GUI
 * manager's busy rule.
 */
#include "app/ModuleHostLookups.h"

#include "app/Host.h"
#include "framework/DeviceEnvironment.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"
#include "gui/PreferencesEditComponent.h"
#include "gui/RunModalDialog.h"
#include "midi/DeviceId.h"
#include "midi/MasterConnectionManager.h"

namespace module_host
{
DevicePortNames devicePortNames(const Host* host)
{
    auto* environment = host != nullptr ? host->getDeviceEnvironment() : nullptr;
    if (environment == nullptr)
        return {};
    // The reference is used only to copy the two names into the result.
    const auto& id = environment->getDeviceId();
    return {id.inputName, id.outputName};
}

juce::String takeDocumentPath(Host* host)
{
    if (host == nullptr)
        return {};
    auto path = host->getDocumentPath();
    // Cleared right after reading, so the same start-up document is handed out only once.
    host->setDocumentPath({});
    return path;
}

juce::String takeNewerModuleDocumentPath(Host* host)
{
    if (host == nullptr)
        return {};
    auto path = host->getNewerModuleDocumentPath();
    host->setNewerModuleDocumentPath({});
    return path;
}

void startDeviceScan(const Host* host)
{
    if (auto* connections = host != nullptr ? host->getMasterConnectionManager() : nullptr)
        connections->startDeviceScan();
}

void setMainWindowTitle(MasterGuiManager* gui, const juce::String& title)
{
    if (auto* window = gui != nullptr ? gui->getMainWindow() : nullptr)
        window->setName(title);
}

bool runPreferencesDialog(MasterGuiManager* gui, juce::Component* parent)
{
    // A missing manager and a busy manager both give false, which the caller cannot tell apart
    // from Cancel.
    if (gui == nullptr || gui->isBusy())
        return false;
    MasterGuiManager::BusyScope scope(*gui);
    PreferencesEditComponent page;
    // A result of 0 counts as OK; any other result counts as cancel.
    return runModalDialog(juce::translate("preferences"), &page, parent, juce::Colours::black) == 0;
}
} // namespace module_host
