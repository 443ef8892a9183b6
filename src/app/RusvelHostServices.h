#pragma once

#include "rusvel/core/HostServices.h"

class Host;

// What the Rusvel module needs of the running editor, answered by the host:
// its undo manager, menus, main window, preferences, chosen device, string
// table and boxes, and the way back to the device-select page.
class RusvelHostServices : public tessary_editor::rusvel::HostServices
{
public:
    explicit RusvelHostServices(Host& owner) : host(owner) {}

    juce::UndoManager* getUndoManager() override;
    void commandStatusChanged() override;
    void setWindowTitle(const juce::String& title) override;
    bool hasMainWindow() override;
    Preferences getPreferences() override;
    juce::String getDeviceInputPortName() override;
    juce::String getDeviceOutputPortName() override;
    juce::String getLocalisedText(const juce::String& key) override;
    int showYesNoBox(const juce::String& title, const juce::String& message) override;
    bool isDialogRunning() override;
    void showDeviceSelect() override;
    void requestQuit() override;
    void showPreferences() override;

private:
    Host& host;
};
