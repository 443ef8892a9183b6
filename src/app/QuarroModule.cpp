#include "app/QuarroModule.h"

#include "app/Host.h"
#include "app/MasterGuiManager.h"
#include "base/PreferencesData.h"
#include "framework/DeviceEnvironment.h"
#include "gui/MainComponentFactory.h"
#include "gui/MainWindow.h"
#include "gui/MenuBarModelFactory.h"
#include "gui/PreferencesEditComponent.h"
#include "gui/RunModalDialog.h"
#include "midi/MasterConnectionManager.h"
#include "quarro/core/FileProxy.h"
#include "quarro/gui/QuarroApplicationServices.h"
#include "quarro/gui/Quarro_MainComponent.h"

namespace
{
namespace qm = tessary_editor::quarro;

constexpr int quarroModelIndex = 1;

// The Quarro window's view of the running application, through the host.
class QuarroHostServices : public qm::ApplicationServices
{
public:
    juce::UndoManager& getUndoManager() override
    {
        auto* host = Host::getInstance();
        auto* undo = host != nullptr ? host->getUndoManager() : nullptr;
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
        return gui != nullptr && gui->getMainWindow() != nullptr;
    }

    void setWindowTitle(const juce::String& title) override
    {
        if (auto* gui = hostGuiManager())
            if (auto* window = gui->getMainWindow())
                window->setName(title);
    }

    bool isDialogOpen() const override
    {
        auto* gui = hostGuiManager();
        return gui != nullptr && gui->isBusy();
    }

    void setDialogOpen(bool open) override
    {
        if (auto* gui = hostGuiManager())
            gui->setBusy(open);
    }

    int showYesNoBox(const juce::String& title, const juce::String& message) override
    {
        auto* gui = hostGuiManager();
        return gui != nullptr ? gui->showYesNoBox(title, message) : -1;
    }

    Preferences getPreferences() const override
    {
        Preferences result;
        if (auto* preferences = PreferencesData::getInstance())
        {
            result.midiPortManualSetting = preferences->midiPortManualSetting;
            result.midiInPortName = preferences->midiInPortName;
            result.midiOutPortName = preferences->midiOutPortName;
            result.warningBeforeWriting = preferences->warningBeforeWriting;
            result.enableAutoReceive = preferences->enableAutoReceive;
        }
        return result;
    }

    juce::ApplicationCommandTarget* getApplicationCommandTarget() override
    {
        return juce::JUCEApplication::getInstance();
    }

    juce::String getDeviceInputPortName() const override
    {
        auto* host = Host::getInstance();
        auto* environment = host != nullptr ? host->getDeviceEnvironment() : nullptr;
        return environment != nullptr ? environment->getDeviceId().inputName : juce::String();
    }

    juce::String getDeviceOutputPortName() const override
    {
        auto* host = Host::getInstance();
        auto* environment = host != nullptr ? host->getDeviceEnvironment() : nullptr;
        return environment != nullptr ? environment->getDeviceId().outputName : juce::String();
    }

    juce::String takeLaunchDocumentPath() override
    {
        auto* host = Host::getInstance();
        if (host == nullptr)
            return {};
        const auto path = host->getDocumentPath();
        host->setDocumentPath({});
        return path;
    }

    juce::String takeOpenedDocumentPath() override
    {
        auto* host = Host::getInstance();
        if (host == nullptr)
            return {};
        const auto path = host->getNewerModuleDocumentPath();
        host->setNewerModuleDocumentPath({});
        return path;
    }

    void returnToDeviceSelect() override
    {
        // The Quarro window that asks is replaced, so the switch waits until
        // its command has returned.
        juce::MessageManager::callAsync(
            []
            {
                if (auto* gui = hostGuiManager())
                    gui->returnToDeviceSelect();
            });
    }

    void requestQuit() override
    {
        if (auto* application = juce::JUCEApplicationBase::getInstance())
            application->systemRequestedQuit();
    }

    bool runPreferencesDialog(juce::Component* parent) override
    {
        auto* gui = hostGuiManager();
        if (gui == nullptr || gui->isBusy())
            return false;
        MasterGuiManager::BusyScope scope(*gui);
        PreferencesEditComponent page;
        return runModalDialog(juce::translate("preferences"), &page, parent, juce::Colour(0xFF000000)) == 0;
    }

    void startDeviceScan() override
    {
        if (auto* host = Host::getInstance())
            if (auto* connections = host->getMasterConnectionManager())
                connections->startDeviceScan();
    }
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
    checks.confirmDiscardChanges = [] { return qm::data::file::FileProxy::getInstance()->checkDiscardChanges(false, false); };
    MainWindow::setModuleCloseChecks(quarroModelIndex, std::move(checks));
}
