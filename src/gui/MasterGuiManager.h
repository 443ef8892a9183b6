#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MainWindow;
class MainComponent;
class ConnectionDialog;
class ConnectionCommandBase;
class DeviceEnvironment;
class DeviceId;

// Opens and closes the application's pages and modal dialogs, runs
// transfers, and keeps the busy flag that lets only one modal step run.
class MasterGuiManager : public juce::MessageListener
{
public:
    MasterGuiManager();
    ~MasterGuiManager() override;

    void handleMessage(const juce::Message& message) override;

    MainWindow* getMainWindow() const { return mainWindow; }
    // Takes ownership of the window.
    void setMainWindow(MainWindow* window);

    // The classic main component of the main window, or null.
    MainComponent* getClassicMainComponent() const;

    // States of the classic editor's pages. The overlay and About tests
    // count only while the classic editor is shown.
    bool isOverlayOpen() const;
    bool isDeviceSelectShown() const;
    bool isAboutPageOpen() const;
    bool isGlobalEditPageOpen() const;
    // Whether the web page can open now: the classic window without a dialog,
    // the About page or a page other than the device select (which the web
    // page replaces).
    bool canShowWebPage() const;

    // Runs the preferences page in its modal dialog; 0 after OK, 1 after
    // Cancel or when it could not be shown. The caller sets busy.
    int runPreferencesDialog();
    // Rebuilds the device-select page's rows when that page is showing.
    void refreshDeviceSelectList();

    bool isBusy() const { return busy; }
    void setBusy(bool shouldBeBusy) { busy = shouldBeBusy; }

    // Marks the manager busy for the life of a modal step and clears the
    // flag again when it ends, also when the step throws.
    class BusyScope
    {
    public:
        explicit BusyScope(MasterGuiManager& owner) : manager(owner) { manager.busy = true; }
        ~BusyScope() { manager.busy = false; }

    private:
        MasterGuiManager& manager;
        JUCE_DECLARE_NON_COPYABLE(BusyScope)
    };

    int getModelIndex() const { return modelIndex; }
    void setModelIndex(int index) { modelIndex = index; }
    bool isClassicEditorShown() const { return classicEditorShown; }
    void setClassicEditorShown(bool shown) { classicEditorShown = shown; }

    ConnectionDialog* getRunningDialog() const { return runningDialog; }
    void setRunningDialog(ConnectionDialog* dialog) { runningDialog = dialog; }

    void showDeviceSelect();
    void closeDeviceSelect();
    void returnToDeviceSelect();
    void showGlobalEditOverlay();
    void closeGlobalEditOverlay();
    void showAboutPage();
    void closeAboutPage();
    void closeLicensePage();
    void focusEditArea(MainWindow* window);
    bool confirmDeviceWrite(bool classicEditorIsShown);
    int showYesNoBox(const juce::String& title, const juce::String& message);
    // A modal box without icon and one OK button; skipped (false) while busy.
    bool showMessageBox(const juce::String& title, const juce::String& message);
    // Runs a transfer with its modal progress dialog; false at once while busy.
    bool runConnectionCommand(DeviceEnvironment* environment, const DeviceId& deviceId,
                              ConnectionCommandBase* command);

private:
    MainWindow* mainWindow = nullptr;
    ConnectionDialog* runningDialog = nullptr;
    bool busy = false;
    int modelIndex = -1;
    bool classicEditorShown = true;

    JUCE_DECLARE_NON_COPYABLE(MasterGuiManager)
};
