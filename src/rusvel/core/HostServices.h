#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <vector>

namespace tessary_editor::rusvel
{
// What the Rusvel core needs of the running application, handed to it by the
// host: the core never reaches the host itself.
class HostServices
{
public:
    virtual ~HostServices() = default;

    struct Preferences
    {
        bool midiPortManualSetting = false;
        juce::String midiInPortName;
        juce::String midiOutPortName;
        bool warningBeforeWriting = true;
        bool enableAutoReceive = true;
    };

    virtual juce::UndoManager* getUndoManager() = 0;
    // Makes the menus re-read the command states (asynchronously).
    virtual void commandStatusChanged() = 0;
    virtual void setWindowTitle(const juce::String& title) = 0;
    virtual bool hasMainWindow() = 0;
    virtual Preferences getPreferences() = 0;
    // The chosen device's input and output port names (empty when none).
    virtual juce::String getDeviceInputPortName() = 0;
    virtual juce::String getDeviceOutputPortName() = 0;
    // A text of the localised string table ("FileDiscardCheck_Title" ...).
    virtual juce::String getLocalisedText(const juce::String& key) = 0;
    // The GUI manager's Yes/No box: 1 Yes, 0 No, -1 when another dialog runs.
    virtual int showYesNoBox(const juce::String& title, const juce::String& message) = 0;
    // True while one of the GUI manager's boxes is open.
    virtual bool isDialogRunning() = 0;

    // The file the application was started with, and the file of an
    // open-document request for this module; each is handed over once and
    // then forgotten by the host.
    virtual juce::String takeDocumentPath() = 0;
    virtual juce::String takeModuleDocumentPath() = 0;

    // Commands that leave the module.
    virtual void showDeviceSelect() = 0;
    virtual void requestQuit() = 0;
    virtual void showPreferences() = 0;
};

// What the core asks of the Rusvel main component (refreshes, tabs, lists).
// Tabs: 0 PROGRAM, 1 OSCILLATORS, 2 MODULATION EFFECTS, 3 DELAY EFFECTS,
// 4 REVERB EFFECTS, 5 GLOBAL.
class MainView
{
public:
    virtual ~MainView() = default;

    virtual int getSelectedTab() = 0;
    virtual void selectTab(int tab) = 0;
    virtual bool isAboutShown() = 0;
    virtual void showAboutArea() = 0;
    // Refreshes of the pages after the data changed.
    virtual void updateSyncState(int module) = 0;
    virtual void refreshGlobalView() = 0;
    virtual void refreshPages() = 0;
    // Selects exactly this row of the library list (notify: tell the list's listeners).
    virtual void selectLibraryRow(int row, bool notify) = 0;
    // Selects exactly this row of a module's unit list.
    virtual void selectUnitRow(int module, int row) = 0;
    // The rows selected in the library list and in a module's unit list, ascending.
    virtual std::vector<int> getLibrarySelection() = 0;
    virtual std::vector<int> getUnitSelection(int module) = 0;
};

// The tab that shows a unit module, and back; -1 / 0 for none.
inline int tabOfModule(int module)
{
    return module == 4 ? 1 : module >= 1 && module <= 3 ? module + 1 : -1;
}
inline int moduleOfTab(int tab)
{
    return tab == 1 ? 4 : tab >= 2 && tab <= 4 ? tab - 1 : 0;
}
} // namespace tessary_editor::rusvel
