/*
 * Connects the Quarro editor to the application. QuarroHostServices implements Quarro's
 * ApplicationServices by forwarding to the host singleton, its GUI manager and the module_host
 * helpers. Quarro's dialog-open state is mapped onto the GUI manager's busy flag, so Quarro
 * dialogs and the application's boxes exclude one another. installQuarroModule registers one
 * static services object, then the creators for the Quarro main component and menu bar under index
 * 1. Last, it registers a close check that asks the file proxy whether changes may be discarded.
 */
#include "app/QuarroModule.h"

#include "app/Host.h"
#include "app/ModuleHostLookups.h"
#include "gui/MainComponentFactory.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"
#include "gui/MenuBarModelFactory.h"
#include "quarro/core/FileProxy.h"
#include "quarro/gui/QuarroApplicationServices.h"
#include "quarro/gui/Quarro_MainComponent.h"

namespace
{
namespace qm = tessary_editor::quarro;

// The single index used for the component creator, the menu-bar creator and the close check.
constexpr int quarroModelIndex = 1;

// The Quarro window's view of the running application, through the host.
class QuarroHostServices : public qm::ApplicationServices
{
public:
    juce::UndoManager& getUndoManager() override
    {
        auto* host = Host::getInstance();
        auto* undo = host != nullptr ? host->getUndoManager() : nullptr;
        // Without the host's undo manager, the base class's own undo manager is returned.
        return undo != nullptr ? *undo : qm::ApplicationServices::getUndoManager();
    }

    juce::ApplicationCommandManager* getCommandManager() override
    {
        auto* host = Host::getInstance();
        return host != nullptr ? host->getCommandManager() : nullptr;
    }

    bool hasMainWindow() const override
    {
        auto* gui = hostGuiManager();
        // True only when both the GUI manager and its main window exist.
        return gui != nullptr && gui->getMainWindow() != nullptr;
    }

    void setWindowTitle(const juce::String& title) override
    {
        module_host::setMainWindowTitle(hostGuiManager(), title);
    }

    bool isDialogOpen() const override
    {
        auto* gui = hostGuiManager();
        // The same flag that MasterGuiManager's boxes check, so a Quarro dialog blocks those boxes
        // and those boxes block it.
        return gui != nullptr && gui->isBusy();
    }

    void setDialogOpen(bool open) override
    {
        // Ignored without a GUI manager.
        if (auto* gui = hostGuiManager())
            gui->setBusy(open);
    }

    int showYesNoBox(const juce::String& title, const juce::String& message) override
    {
        auto* gui = hostGuiManager();
        // Without a GUI manager the answer is -1, the same value MasterGuiManager returns when it
        // refuses a box.
        return gui != nullptr ? gui->showYesNoBox(title, message) : -1;
    }

    Preferences getPreferences() const override
    {
        Preferences result;
        // The success flag is dropped. Without preferences, result keeps the defaults of
        // Preferences.
        module_host::readPreferences(result);
        return result;
    }

    juce::ApplicationCommandTarget* getApplicationCommandTarget() override
    {
        // The running application object serves as the command target. It is null when no
        // application exists.
        return juce::JUCEApplication::getInstance();
    }

    juce::String getDeviceInputPortName() const override
    {
        // Each call builds both port names and keeps only the one it needs.
        return module_host::devicePortNames(Host::getInstance()).input;
    }

    juce::String getDeviceOutputPortName() const override
    {
        return module_host::devicePortNames(Host::getInstance()).output;
    }

    juce::String takeLaunchDocumentPath() override
    {
        // Emptied on the host as it is taken, so only the first call receives the path.
        return module_host::takeDocumentPath(Host::getInstance());
    }

    juce::String takeOpenedDocumentPath() override
    {
        return module_host::takeNewerModuleDocumentPath(Host::getInstance());
    }

    void returnToDeviceSelect() override
    {
        // The Quarro window that asks is replaced, so the switch waits until
        // its command has returned.
        juce::MessageManager::callAsync(
            []
            {
                // Looked up again when the call runs, so a GUI manager that is gone by then is
                // simply skipped.
                if (auto* gui = hostGuiManager())
                    gui->returnToDeviceSelect();
            });
    }

    void requestQuit() override
    {
        // Nothing happens when no application instance exists.
        if (auto* application = juce::JUCEApplicationBase::getInstance())
            application->systemRequestedQuit();
    }

    bool runPreferencesDialog(juce::Component* parent) override
    {
        // Goes through module_host, so the call is refused while another modal step runs and holds
        // the busy flag while the dialog is open.
        return module_host::runPreferencesDialog(hostGuiManager(), parent);
    }

    void startDeviceScan() override { module_host::startDeviceScan(Host::getInstance()); }
};
} // namespace

void installQuarroModule()
{
    static QuarroHostServices services;
    qm::ApplicationServices::set(&services);

    using tessary_editor::gui_core::MainComponentFactory;
    using tessary_editor::gui_core::MenuBarModelFactory;
    if (auto* factory = MainComponentFactory::getInstance())
        factory->setCreator(quarroModelIndex, []() -> juce::Component* { return new Quarro_MainComponent(); });
    if (auto* factory = MenuBarModelFactory::getInstance())
        factory->setCreator(quarroModelIndex, []() -> juce::MenuBarModel* { return new qm::Quarro_MenuBarModel(); });

    MainWindow::ModuleCloseChecks checks;
    // The window may close only when the file proxy agrees to discard the changes.
    checks.confirmDiscardChanges = [] { return qm::data::file::FileProxy::getInstance()->checkDiscardChanges(false, false); };
    MainWindow::setModuleCloseChecks(quarroModelIndex, std::move(checks));
}
