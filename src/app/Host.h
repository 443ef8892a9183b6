#pragma once

#include "base/CZQBSingleton.h"
#include "gui/WindowContext.h"
#include "midi/ConnectionDelegate.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class ActionManager;
class DeviceEnvironment;
class DeviceId;
class DocumentOpener;
class FileManager;
class MasterConnectionManager;
class MasterGuiManager;
class MenuBarManager;
class ParameterLookAndFeel;

// The application's central object. Its construction acquires the
// process-wide services in a fixed order and its destruction releases them in
// reverse; it owns the managers (created by Application::initialise), the undo
// manager, the current device environment and the default look and feel.
// Reach it with Host::getInstance() and check for null: it does not exist
// before start-up or after shut-down. Message thread only. The layers below
// the application reach it only as their EditorContext (installed for the
// host's lifetime), the window code as its WindowContext, and the connection
// manager as its delegate.
class Host : public CZQBSingleton<Host>,
             public juce::MessageListener,
             public juce::ChangeListener,
             public WindowContext,
             public ConnectionDelegate
{
public:
    Host();
    ~Host() override;

    void handleMessage(const juce::Message& message) override;
    // Turns every change of the undo manager into message 1.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    // Opens the main window and starts the boot (first scan, or manual ports).
    // The boot and the messages the host answers are in HostBoot.cpp.
    void start(const juce::String& path);
    // Shows the device-select page (boot without a document).
    void bootWithoutFile();
    // Opens the document given at start-up; true when it was opened. Set by
    // the document-opening code; without it the boot goes to device select.
    static std::function<bool(Host&)> documentBootHandler;
    // Builds the environment of a chosen device; the device-environment
    // factory when empty. Tests put a model double here.
    static std::function<DeviceEnvironment*(const DeviceId&)> environmentMaker;

    // Registers the commands and installs the menu bar; once, at start-up.
    void setUpCommandsAndMenus() override;

    // True when the application may quit now (asks about unsaved data).
    bool confirmQuit();

    // The DeviceId to build an environment for a model: the first connected
    // device of that model, else one with only the model index set (also
    // with manual MIDI ports); model index -1 without the device list.
    DeviceId makeDeviceIdForModel(int modelIndex) const;
    // Replaces the environment by a new one for id and clears the undo
    // history. False, with everything left as it was, when the model's
    // environment cannot be built.
    bool setDeviceEnvironment(const DeviceId& id);
    // Shows the editor of the current environment's model and posts message 2.
    void showEditorForCurrentModel(bool useFactoryContent);

    // Opens the document path on an open request; true when the request is
    // finished and a device-select page may close (HostDocuments.cpp).
    bool openDocument();
    // Opens the document path at the end of the boot; true when no
    // device-select page is needed.
    bool bootWithFile();

    // Managers; null until Application::initialise has stored them.
    MasterGuiManager* getMasterGuiManager() const override { return guiManager.get(); }
    MasterConnectionManager* getMasterConnectionManager() const { return connectionManager.get(); }
    juce::ApplicationCommandManager* getCommandManager() const override { return commandManager.get(); }
    ActionManager* getActionManager() const { return actionManager.get(); }
    MenuBarManager* getMenuBarManager() const { return menuBar.get(); }
    FileManager* getFileManager() const { return fileManager.get(); }
    juce::UndoManager* getUndoManager() const override { return undoManager.get(); }

    void setMasterGuiManager(std::unique_ptr<MasterGuiManager> manager);
    void setMasterConnectionManager(std::unique_ptr<MasterConnectionManager> manager);
    void setCommandManager(std::unique_ptr<juce::ApplicationCommandManager> manager);
    void setActionManager(std::unique_ptr<ActionManager> manager);
    void setMenuBarManager(std::unique_ptr<MenuBarManager> manager);
    void setFileManager(std::unique_ptr<FileManager> manager);
    void setUndoManager(std::unique_ptr<juce::UndoManager> manager);

    // The current model's environment; null when no device was chosen.
    DeviceEnvironment* getDeviceEnvironment() const { return deviceEnvironment.get(); }

    // EditorContext.
    DeviceEnvironment* getCurrentEnvironment() const override { return deviceEnvironment.get(); }
    void showEditPage(GuiController& controller, int commonEditType,
                      const juce::Array<ParameterInformation*>& selected) override;

    // EditorCommandContext: the action manager and the GUI manager's overlay.
    juce::ApplicationCommandTarget* getApplicationCommandTarget() const override;
    bool areCommandsBlocked() const override;
    void showGlobalEditOverlay() override;
    void receiveGlobalData() override;
    void writeGlobalData() override;
    void openGlobalDataFile() override;
    void saveGlobalDataFile() override;
    MasterConnectionManager* getConnectionManager() const override { return connectionManager.get(); }

    // WindowContext: the menu bar, the file manager's questions and opening,
    // the document path and the debug window.
    juce::MenuBarModel* getClassicMenuBar() const override;
    void rebuildApplicationMenu() override;
    bool mayDiscardDocument(DeviceEnvironment* environment) override;
    void resetDocument(DeviceEnvironment* environment) override;
    bool canOpenFiles() const override { return fileManager != nullptr; }
    void openBrowserFile(const juce::File& file) override;
    void openDebugWindow() override;

    // ConnectionDelegate: the current environment, the GUI manager's write
    // question and transfer run, and the error alert.
    TransferDocument* getTransferDocument() override;
    bool confirmDeviceWrite() override;
    bool runConnectionCommand(const DeviceId& device, ConnectionCommandBase* command) override;
    void showError(const juce::String& key) override;
    // Deletes the current environment and keeps the new one (may be null).
    // The undo history refers to the old document, so it is cleared when the
    // environment changes.
    void replaceDeviceEnvironment(std::unique_ptr<DeviceEnvironment> environment);

    // Boot state.
    bool isBooting() const { return booting; }
    void setBooting(bool isBooting) { booting = isBooting; }
    bool isStartFinished() const { return startFinished; }

    // The document to open at boot or on message 3.
    const juce::String& getDocumentPath() const { return documentPath; }
    void setDocumentPath(const juce::String& path) override { documentPath = path; }
    // A file of a newer module, handed over with message 27.
    const juce::String& getNewerModuleDocumentPath() const { return newerModuleDocumentPath; }
    void setNewerModuleDocumentPath(const juce::String& path) { newerModuleDocumentPath = path; }

    // The framework's default look and feel, owned here.
    juce::LookAndFeel* getDefaultLookAndFeel() const;

    // The debug window while it is open; deleted on message 20 and at shut-down.
    juce::Component* getPendingComponent() const { return pendingComponent.get(); }
    void setPendingComponent(std::unique_ptr<juce::Component> component);
    void deletePendingComponent() { pendingComponent.reset(); }

    static constexpr int undoMaxUnits = 30000;
    static constexpr int undoMinTransactions = 30;

    // Resource names of the framework's translation texts.
    static constexpr const char* englishTranslations = "Translations_en";
    static constexpr const char* japaneseTranslations = "Translations_ja";
    static constexpr const char* translationsExtension = "txt";

    // Called with a short description after every step of construction and
    // destruction ("acquire MessageEngine", "delete MasterGuiManager", ...);
    // for tests and diagnostics.
    static std::function<void(const juce::String&)> lifecycleObserver;

private:
    void installTranslations();
    bool bootWithDocument();
    bool openIntoNewEnvironment(const DeviceId& id, const juce::String& path, bool isGlobal);
    void handleDeviceSelectClosed();
    void handleDeviceChosen(DeviceId* chosen);
    void runAutomaticReceive();
    static void trace(const juce::String& step);
    // One line of the boot and quit log on standard error.
    static void printLine(const char* text);

    // The destructor deletes these in its own fixed order, not in declaration order.
    std::unique_ptr<MasterGuiManager> guiManager;
    std::unique_ptr<MasterConnectionManager> connectionManager;
    std::unique_ptr<juce::ApplicationCommandManager> commandManager;
    std::unique_ptr<ActionManager> actionManager;
    std::unique_ptr<MenuBarManager> menuBar;
    std::unique_ptr<DeviceEnvironment> deviceEnvironment;
    std::unique_ptr<FileManager> fileManager;
    std::unique_ptr<juce::UndoManager> undoManager;
    bool booting = false;
    bool startFinished = false;
    juce::String documentPath;
    std::unique_ptr<juce::LookAndFeel> defaultLookAndFeel;
    std::unique_ptr<juce::Component> pendingComponent;
    juce::String newerModuleDocumentPath;
    std::unique_ptr<DocumentOpener> documentOpener;

    JUCE_DECLARE_NON_COPYABLE(Host)
};

// The host's GUI manager; null without a host or before it is stored.
MasterGuiManager* hostGuiManager();

// The model index of the environment's device; -1 without an environment.
int getEnvironmentModelIndex(const DeviceEnvironment* environment);

// The alert of start-up and of file errors: the localised "Common_ErrorDialogTitle"
// and the localised text of key, one OK button, no icon. Shown only when the
// host and its MasterGuiManager exist and no other modal step runs; the
// manager is busy while it is open.
void showErrorDialog(const juce::String& key);

// Shows a message box with one "OK" button through the GUI manager under the
// same rule as showErrorDialog; returns false when it was not shown.
bool showAlertThroughGuiManager(const juce::String& title, const juce::String& message);
