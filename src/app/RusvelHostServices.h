#pragma once

#include "rusvel/gui/RusvelWindowServices.h"

class Host;

// What the Rusvel module needs of the running editor, answered by the host:
// its undo manager, command manager, menus, main window, preferences, chosen
// device, string table and boxes, the documents it is asked to open, and the
// way back to the device-select page.
class RusvelHostServices : public tessary_editor::rusvel::WindowServices
{
public:
    explicit RusvelHostServices(Host& owner) : host(owner) {}

    juce::UndoManager* getUndoManager() override;
    juce::ApplicationCommandManager* getCommandManager() override;
    void commandStatusChanged() override;
    void setWindowTitle(const juce::String& title) override;
    bool hasMainWindow() override;
    Preferences getPreferences() override;
    juce::String getDeviceInputPortName() override;
    juce::String getDeviceOutputPortName() override;
    juce::String getLocalisedText(const juce::String& key) override;
    int showYesNoBox(const juce::String& title, const juce::String& message) override;
    bool isDialogRunning() override;
    juce::String takeDocumentPath() override;
    juce::String takeModuleDocumentPath() override;
    void showDeviceSelect() override;
    void requestQuit() override;
    void showPreferences() override;

private:
    Host& host;
};
