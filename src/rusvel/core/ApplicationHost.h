#pragma once

#include "rusvel/core/HostServices.h"
#include "rusvel/core/RusvelSingleton.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>

namespace tessary_editor::rusvel
{
namespace device_communicator
{
class DeviceCommunicator;
}

// A transfer's progress window as the core sees it; the window code
// implements it and installs a factory.
class ProgressWindow
{
public:
    virtual ~ProgressWindow() = default;
    // Shows the window and starts its progress thread.
    virtual void launch() = 0;
};

// The Rusvel module host: the main component, the services of the
// application, the communicator, the open progress window and the flags of
// the global data.
class ApplicationHost
{
public:
    ~ApplicationHost();

    // Null when called from inside its own construction.
    static ApplicationHost* getInstance();
    // Deletes the host (the main component does so when it goes).
    static void deleteInstance();

    void setMainComponent(MainView* view) { mainView = view; }
    MainView* getMainComponent() const { return mainView; }
    void setServices(HostServices* s) { services = s; }
    HostServices* getServices() const { return services; }
    void setCommunicator(device_communicator::DeviceCommunicator* c) { communicator = c; }
    device_communicator::DeviceCommunicator* getCommunicator() const { return communicator; }

    using ProgressWindowFactory = std::function<std::unique_ptr<ProgressWindow>(const juce::String& title)>;
    // Installed by the window code; without one no window is shown.
    static void setProgressWindowFactory(ProgressWindowFactory factory);

    // Creates the window for a translated title (the previous one is deleted)
    // and returns it, not yet shown; null without a factory.
    ProgressWindow* openProgressWindow(const juce::String& title);
    void closeProgressWindow();
    ProgressWindow* getProgressWindow() const { return progressWindow.get(); }

    juce::String documentPath;
    std::atomic<bool> globalsReceived{false};
    std::atomic<bool> globalsSynced{false};

    // "VEXLO TESSARY Editor - " + the document's file name or "Untitled" + " *" when changed.
    juce::String buildWindowTitle() const;
    void updateWindowTitle();
    // The document counts as changed while an undo step exists or globals were received.
    bool isDocumentChanged() const;
    bool canWriteGlobalData() const;

    juce::UndoManager* getUndoManager() const { return services != nullptr ? services->getUndoManager() : nullptr; }
    void commandStatusChanged();

private:
    friend class LockedInstance<ApplicationHost>;
    ApplicationHost() = default;

    MainView* mainView = nullptr;
    HostServices* services = nullptr;
    device_communicator::DeviceCommunicator* communicator = nullptr;
    std::unique_ptr<ProgressWindow> progressWindow;
};
} // namespace tessary_editor::rusvel
