#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace tessary_editor::orlisk
{
// The preferences the module reads; `available` is false when the
// application has no preferences object (then every reader takes the
// non-manual path).
struct ModulePreferences
{
    bool available = false;
    bool midiPortManualSetting = false;
    juce::String midiInPortName;
    juce::String midiOutPortName;
    bool warningBeforeWriting = true;
    bool enableAutoReceive = true;
};

// Display names of the chosen device's ports; empty when there is no device
// or no such port.
struct DevicePorts
{
    juce::String inputName;
    juce::String outputName;
};

// The progress window of a running transfer; deleting it closes the window.
class ProgressDisplay
{
public:
    virtual ~ProgressDisplay() = default;
};

// What the module needs of the running application. The application installs
// its implementation when it starts; without one a headless stand-in serves
// (own undo manager, no window, no device), which is what the tests build on.
// Message thread only.
class ApplicationServices
{
public:
    virtual ~ApplicationServices() = default;

    // The application's undo manager (30000 units, 30 transactions).
    virtual juce::UndoManager& getUndoManager() = 0;
    // The application's command manager; null without one.
    virtual juce::ApplicationCommandManager* getCommandManager() = 0;

    virtual void setWindowTitle(const juce::String& title) = 0;
    // The GUI manager's busy flag: set while one of the application's modal steps runs.
    virtual bool isBusy() const = 0;
    virtual void setBusy(bool busy) = 0;

    virtual ModulePreferences getPreferences() const = 0;
    virtual DevicePorts getDevicePorts() const = 0;

    // Replaces the module's window content by the device selection (this
    // deletes the module's main component before it returns).
    virtual void returnToDeviceSelect() = 0;
    // The main window's quit request, with its unsaved-data question.
    virtual void requestQuit() = 0;
    // Runs the preferences dialog centred on a component; true when it ended with OK.
    virtual bool runPreferencesDialog(juce::Component* centreOn) = 0;
    virtual void startDeviceScan() = 0;

    // The document named at start-up, and the one handed over with message
    // 27; each read once and then emptied.
    virtual juce::String takeLaunchPath() = 0;
    virtual juce::String takePendingDocumentPath() = 0;

    // Shows a modal progress window with a bar that polls `progress` (0..1)
    // until the returned object is deleted.
    virtual std::unique_ptr<ProgressDisplay> showProgress(const juce::String& title,
                                                          std::function<double()> progress) = 0;

    // The services in use; never null.
    static ApplicationServices& get();
    // Installs the application's services (not owned); null brings back the stand-in.
    static void set(ApplicationServices* services);
};

// The stand-in: an undo manager of its own and nothing of a window or device.
class StandaloneServices : public ApplicationServices
{
public:
    StandaloneServices();

    juce::UndoManager& getUndoManager() override { return undoManager; }
    juce::ApplicationCommandManager* getCommandManager() override { return nullptr; }
    void setWindowTitle(const juce::String& title) override { windowTitle = title; }
    bool isBusy() const override { return busy; }
    void setBusy(bool b) override { busy = b; }
    ModulePreferences getPreferences() const override { return preferences; }
    DevicePorts getDevicePorts() const override { return devicePorts; }
    void returnToDeviceSelect() override {}
    void requestQuit() override {}
    bool runPreferencesDialog(juce::Component*) override { return false; }
    void startDeviceScan() override {}
    juce::String takeLaunchPath() override { return std::exchange(launchPath, {}); }
    juce::String takePendingDocumentPath() override { return std::exchange(pendingDocumentPath, {}); }
    std::unique_ptr<ProgressDisplay> showProgress(const juce::String&, std::function<double()>) override
    {
        return std::make_unique<ProgressDisplay>();
    }

    juce::UndoManager undoManager;
    juce::String windowTitle;
    bool busy = false;
    ModulePreferences preferences;
    DevicePorts devicePorts;
    juce::String launchPath;
    juce::String pendingDocumentPath;
};

// Shorthands.
inline juce::UndoManager& undoManager()
{
    return ApplicationServices::get().getUndoManager();
}
// Begins a new unnamed transaction: the next action performed opens it.
void beginNewTransaction();
} // namespace tessary_editor::orlisk
