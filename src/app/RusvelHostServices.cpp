#include "app/RusvelHostServices.h"

#include "app/Host.h"
#include "app/MasterGuiManager.h"
#include "base/CZQBResource.h"
#include "base/PreferencesData.h"
#include "framework/DeviceEnvironment.h"
#include "gui/MainWindow.h"
#include "gui/PreferencesEditComponent.h"
#include "gui/RunModalDialog.h"
#include "midi/MasterConnectionManager.h"

juce::UndoManager* RusvelHostServices::getUndoManager()
{
    return host.getUndoManager();
}

juce::ApplicationCommandManager* RusvelHostServices::getCommandManager()
{
    return host.getCommandManager();
}

void RusvelHostServices::commandStatusChanged()
{
    if (auto* commands = host.getCommandManager())
        commands->commandStatusChanged();
}

void RusvelHostServices::setWindowTitle(const juce::String& title)
{
    if (auto* gui = host.getMasterGuiManager())
        if (auto* window = gui->getMainWindow())
            window->setName(title);
}

bool RusvelHostServices::hasMainWindow()
{
    auto* gui = host.getMasterGuiManager();
    return gui != nullptr && gui->getMainWindow() != nullptr;
}

RusvelHostServices::Preferences RusvelHostServices::getPreferences()
{
    Preferences preferences;
    if (auto* data = PreferencesData::getInstance())
    {
        preferences.midiPortManualSetting = data->midiPortManualSetting;
        preferences.midiInPortName = data->midiInPortName;
        preferences.midiOutPortName = data->midiOutPortName;
        preferences.warningBeforeWriting = data->warningBeforeWriting;
        preferences.enableAutoReceive = data->enableAutoReceive;
    }
    return preferences;
}

juce::String RusvelHostServices::getDeviceInputPortName()
{
    auto* environment = host.getDeviceEnvironment();
    return environment != nullptr ? environment->getDeviceId().inputName : juce::String();
}

juce::String RusvelHostServices::getDeviceOutputPortName()
{
    auto* environment = host.getDeviceEnvironment();
    return environment != nullptr ? environment->getDeviceId().outputName : juce::String();
}

juce::String RusvelHostServices::getLocalisedText(const juce::String& key)
{
    return ::getLocalisedText(key);
}

int RusvelHostServices::showYesNoBox(const juce::String& title, const juce::String& message)
{
    auto* gui = host.getMasterGuiManager();
    return gui != nullptr ? gui->showYesNoBox(title, message) : -1;
}

bool RusvelHostServices::isDialogRunning()
{
    auto* gui = host.getMasterGuiManager();
    return gui != nullptr && gui->isBusy();
}

juce::String RusvelHostServices::takeDocumentPath()
{
    auto path = host.getDocumentPath();
    host.setDocumentPath({});
    return path;
}

juce::String RusvelHostServices::takeModuleDocumentPath()
{
    auto path = host.getNewerModuleDocumentPath();
    host.setNewerModuleDocumentPath({});
    return path;
}

void RusvelHostServices::showDeviceSelect()
{
    // The Rusvel window that asks is replaced, so the switch waits until its
    // command has returned.
    juce::MessageManager::callAsync(
        []
        {
            auto* gui = hostGuiManager();
            if (gui != nullptr && gui->getMainWindow() != nullptr)
                gui->returnToDeviceSelect();
        });
}

void RusvelHostServices::requestQuit()
{
    if (auto* application = juce::JUCEApplicationBase::getInstance())
        application->systemRequestedQuit();
}

void RusvelHostServices::showPreferences()
{
    auto* gui = host.getMasterGuiManager();
    if (gui == nullptr || gui->isBusy())
        return;
    auto* window = gui->getMainWindow();
    if (window == nullptr)
        return;
    int result = 1;
    {
        // Over the module's window: there is no classic main component to hold it.
        MasterGuiManager::BusyScope scope(*gui);
        PreferencesEditComponent page;
        result = runModalDialog(juce::translate("preferences"), &page, window, juce::Colour(0xff000000));
    }
    if (result == 0)
        if (auto* connection = host.getMasterConnectionManager())
            connection->startDeviceScan();
}
