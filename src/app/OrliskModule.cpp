/*
 * Connects the Orlisk editor to the application. HostServices implements Orlisk's
 * ApplicationServices by forwarding each request to the host singleton or its GUI manager, and
 * substitutes a neutral answer when these are absent. installOrliskModule first registers one
 * static HostServices, so the pointer handed to the core stays valid until program end. It then
 * registers creators for the Orlisk main component and menu bar under model index 2. Last, it
 * registers close checks that report unsaved device or global data and save through the file
 * proxy.
 */
#include "app/OrliskModule.h"

#include "app/Host.h"
#include "app/ModuleHostLookups.h"
#include "gui/MainComponentFactory.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"
#include "gui/MenuBarModelFactory.h"
#include "gui/PreferencesEditComponent.h"
#include "gui/RunModalDialog.h"
#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/Files.h"
#include "orlisk/gui/OrliskDeviceCommunicationProgress.h"
#include "orlisk/gui/Orlisk_MainComponent.h"
#include "orlisk/gui/Orlisk_MenuBarModel.h"

namespace
{
using namespace tessary_editor::orlisk;

// The single index used below for the component creator, the menu-bar creator and the close
// checks.
constexpr int orliskModelIndex = 2;

// The Orlisk core's view of the running application, through the host.
class HostServices : public ApplicationServices
{
public:
    juce::UndoManager& getUndoManager() override
    {
        // The host or its undo manager may be absent. The private spare then takes its place, so
        // callers always receive a valid reference.
        auto* host = Host::getInstance();
        auto* undo = host != nullptr ? host->getUndoManager() : nullptr;
        return undo != nullptr ? *undo : spare;
    }

    juce::ApplicationCommandManager* getCommandManager() override
    {
        auto* host = Host::getInstance();
        return host != nullptr ? host->getCommandManager() : nullptr;
    }

    void setWindowTitle(const juce::String& title) override
    {
        // No title is set when the GUI manager or its main window is missing.
        module_host::setMainWindowTitle(hostGuiManager(), title);
    }

    bool isBusy() const override
    {
        auto* gui = hostGuiManager();
        // A missing GUI manager counts as not busy.
        return gui != nullptr && gui->isBusy();
    }

    void setBusy(bool busy) override
    {
        // Ignored when there is no GUI manager.
        if (auto* gui = hostGuiManager())
            gui->setBusy(busy);
    }

    ModulePreferences getPreferences() const override
    {
        ModulePreferences result;
        // available records whether preferences existed. Without them, the other fields keep their
        // defaults.
        result.available = module_host::readPreferences(result);
        return result;
    }

    DevicePorts getDevicePorts() const override
    {
        const auto ports = module_host::devicePortNames(Host::getInstance());
        // Both names are empty when no device has been chosen.
        return {ports.input, ports.output};
    }

    void returnToDeviceSelect() override
    {
        if (auto* gui = hostGuiManager())
            gui->returnToDeviceSelect();
    }

    void requestQuit() override
    {
        // Goes through the framework's normal quit request, the same path a system quit takes.
        if (auto* application = juce::JUCEApplication::getInstance())
            application->systemRequestedQuit();
    }

    bool runPreferencesDialog(juce::Component* centreOn) override
    {
        // Opens the dialog directly. It neither checks nor sets the GUI manager's busy state.
        PreferencesEditComponent page;
        return runModalDialog(juce::translate("preferences"), &page, centreOn, juce::Colours::black) == 0;
    }

    void startDeviceScan() override { module_host::startDeviceScan(Host::getInstance()); }

    juce::String takeLaunchPath() override { return module_host::takeDocumentPath(Host::getInstance()); }

    juce::String takePendingDocumentPath() override
    {
        return module_host::takeNewerModuleDocumentPath(Host::getInstance());
    }

    std::unique_ptr<ProgressDisplay> showProgress(const juce::String& title, std::function<double()> progress) override
    {
        // The window's thread is launched before the window is returned, and the caller owns the
        // window from then on.
        auto window = std::make_unique<OrliskDeviceCommunicationProgress>(title, std::move(progress));
        window->launchThread();
        return window;
    }

private:
    // Used only when the host has no undo manager. It keeps at most 30000 units and at least 30
    // transactions.
    juce::UndoManager spare{30000, 30};
};
} // namespace

void installOrliskModule()
{
    // Static so that it lives until program end. ApplicationServices keeps only the pointer.
    static HostServices services;
    ApplicationServices::set(&services);

    using tessary_editor::gui_core::MainComponentFactory;
    using tessary_editor::gui_core::MenuBarModelFactory;
    // Without a factory, no creator is registered, and the Orlisk window or menu bar cannot be
    // built.
    if (auto* factory = MainComponentFactory::getInstance())
        factory->setCreator(orliskModelIndex, [] { return new Orlisk_MainComponent(); });
    if (auto* factory = MenuBarModelFactory::getInstance())
        factory->setCreator(orliskModelIndex, [] { return new Orlisk_MenuBarModel(); });

    MainWindow::ModuleCloseChecks checks;
    // Modified means the existing ApplicationHost has device data or global data changed. When
    // there is no ApplicationHost, nothing counts as modified.
    checks.isModified = []
    {
        auto* host = ApplicationHost::getExisting();
        return host != nullptr && (host->deviceDataModified || host->globalsModified);
    };
    // Saving counts as success only when the file proxy reports ok.
    checks.save = [] { return data::file::FileProxy::getInstance()->save() == data::file::ok; };
    MainWindow::setModuleCloseChecks(orliskModelIndex, std::move(checks));
}
