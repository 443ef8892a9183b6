#include "app/OrliskModule.h"

#include "app/Host.h"
#include "app/MasterGuiManager.h"
#include "base/PreferencesData.h"
#include "framework/DeviceEnvironment.h"
#include "gui/MainComponentFactory.h"
#include "gui/MainWindow.h"
#include "gui/MenuBarModelFactory.h"
#include "gui/PreferencesEditComponent.h"
#include "gui/RunModalDialog.h"
#include "midi/DeviceId.h"
#include "midi/MasterConnectionManager.h"
#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/Files.h"
#include "orlisk/gui/OrliskDeviceCommunicationProgress.h"
#include "orlisk/gui/Orlisk_MainComponent.h"
#include "orlisk/gui/Orlisk_MenuBarModel.h"

namespace
{
using namespace tessary_editor::orlisk;

constexpr int orliskModelIndex = 2;

// The Orlisk core's view of the running application, through the host.
class HostServices : public ApplicationServices
{
public:
    juce::UndoManager& getUndoManager() override
    {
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
        if (auto* gui = hostGuiManager())
            if (auto* window = gui->getMainWindow())
                window->setName(title);
    }

    bool isBusy() const override
    {
        auto* gui = hostGuiManager();
        return gui != nullptr && gui->isBusy();
    }

    void setBusy(bool busy) override
    {
        if (auto* gui = hostGuiManager())
            gui->setBusy(busy);
    }

    ModulePreferences getPreferences() const override
    {
        ModulePreferences result;
        if (auto* preferences = PreferencesData::getInstance())
        {
            result.available = true;
            result.midiPortManualSetting = preferences->midiPortManualSetting;
            result.midiInPortName = preferences->midiInPortName;
            result.midiOutPortName = preferences->midiOutPortName;
            result.warningBeforeWriting = preferences->warningBeforeWriting;
            result.enableAutoReceive = preferences->enableAutoReceive;
        }
        return result;
    }

    DevicePorts getDevicePorts() const override
    {
        auto* host = Host::getInstance();
        auto* environment = host != nullptr ? host->getDeviceEnvironment() : nullptr;
        if (environment == nullptr)
            return {};
        const auto& id = environment->getDeviceId();
        return {id.inputName, id.outputName};
    }

    void returnToDeviceSelect() override
    {
        if (auto* gui = hostGuiManager())
            gui->returnToDeviceSelect();
    }

    void requestQuit() override
    {
        if (auto* application = juce::JUCEApplication::getInstance())
            application->systemRequestedQuit();
    }

    bool runPreferencesDialog(juce::Component* centreOn) override
    {
        PreferencesEditComponent page;
        return runModalDialog(juce::translate("preferences"), &page, centreOn, juce::Colours::black) == 0;
    }

    void startDeviceScan() override
    {
        if (auto* host = Host::getInstance())
            if (auto* connections = host->getMasterConnectionManager())
                connections->startDeviceScan();
    }

    juce::String takeLaunchPath() override
    {
        auto* host = Host::getInstance();
        if (host == nullptr)
            return {};
        const auto path = host->getDocumentPath();
        host->setDocumentPath({});
        return path;
    }

    juce::String takePendingDocumentPath() override
    {
        auto* host = Host::getInstance();
        if (host == nullptr)
            return {};
        const auto path = host->getNewerModuleDocumentPath();
        host->setNewerModuleDocumentPath({});
        return path;
    }

    std::unique_ptr<ProgressDisplay> showProgress(const juce::String& title, std::function<double()> progress) override
    {
        auto window = std::make_unique<OrliskDeviceCommunicationProgress>(title, std::move(progress));
        window->launchThread();
        return window;
    }

private:
    juce::UndoManager spare{30000, 30};
};
} // namespace

void installOrliskModule()
{
    static HostServices services;
    ApplicationServices::set(&services);

    using tessary_editor::gui_core::MainComponentFactory;
    using tessary_editor::gui_core::MenuBarModelFactory;
    if (auto* factory = MainComponentFactory::getInstance())
        factory->setCreator(orliskModelIndex, [] { return new Orlisk_MainComponent(); });
    if (auto* factory = MenuBarModelFactory::getInstance())
        factory->setCreator(orliskModelIndex, [] { return new Orlisk_MenuBarModel(); });

    MainWindow::ModuleCloseChecks checks;
    checks.isModified = []
    {
        auto* host = ApplicationHost::getExisting();
        return host != nullptr && (host->deviceDataModified || host->globalsModified);
    };
    checks.save = [] { return data::file::FileProxy::getInstance()->save() == data::file::ok; };
    MainWindow::setModuleCloseChecks(orliskModelIndex, std::move(checks));
}
