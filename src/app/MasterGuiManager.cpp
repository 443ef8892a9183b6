#include "app/MasterGuiManager.h"

MasterGuiManager::MasterGuiManager() = default;
MasterGuiManager::~MasterGuiManager() = default;

void MasterGuiManager::handleMessage(const juce::Message&) {}
void MasterGuiManager::setMainWindow(MainWindow* window)
{
    mainWindow = window;
}
void MasterGuiManager::showDeviceSelect() {}
void MasterGuiManager::closeDeviceSelect() {}
void MasterGuiManager::returnToDeviceSelect() {}
void MasterGuiManager::showGlobalEditOverlay() {}
void MasterGuiManager::closeGlobalEditOverlay() {}
void MasterGuiManager::showAboutPage() {}
void MasterGuiManager::closeAboutPage() {}
void MasterGuiManager::closeLicensePage() {}
void MasterGuiManager::focusEditArea(MainWindow*) {}
bool MasterGuiManager::confirmDeviceWrite(bool)
{
    return false;
}
int MasterGuiManager::showYesNoBox(const juce::String&, const juce::String&)
{
    return -1;
}
bool MasterGuiManager::runConnectionCommand(DeviceEnvironment*, const DeviceId&, ConnectionCommandBase*)
{
    return false;
}
