#pragma once

// A host with every manager of the classic editor, started for real: main
// window on the X server, the MIDI client on the virtual service and device
// scans against simulated devices. Environments come from the real factory
// unless a fixture gives the host a maker of its own. Dialogs are answered by
// a script; settings live in a temporary folder; what the host prints is
// captured.

#include "support/ControllerModelDouble.h"

#include "app/ActionManager.h"
#include "app/FileManager.h"
#include "app/Host.h"
#include "app/MenuBarManager.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "gui/DeviceSelectComponent.h"
#include "gui/MainComponent.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"
#include "midi/MasterConnectionManager.h"
#include "platform/Dialogs.h"

#include "support/MessageLog.h"
#include "support/MessagePump.h"
#include "support/ScopedEnvironment.h"
#include "support/SimulatedController.h"
#include "support/VirtualMidi.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace tessary_test
{
using tessary_editor::platform::Dialogs;
using tessary_editor::platform::ScriptedDialogs;

// Captures what is written to the standard error stream.
class ErrorCapture
{
public:
    ErrorCapture() : previous(std::cerr.rdbuf(buffer.rdbuf())) {}
    ~ErrorCapture() { std::cerr.rdbuf(previous); }
    juce::StringArray lines() const { return juce::StringArray::fromLines(juce::String(buffer.str())); }

private:
    std::stringstream buffer;
    std::streambuf* previous;
};

class EditorHostFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home.environment.set("TESSARY_PREFERRED_LANGUAGE", japanese ? "ja-JP" : "en-US");
        home.environment.set("TESSARY_LOCALE_LANGUAGE", japanese ? "ja" : "en");
        home.environment.set("TESSARY_MIDI", "virtual");
        Dialogs::setInstance(&dialogs);
        tessary_test::virtualMidiService();

        host = Host::acquire();
        host->setActionManager(std::make_unique<ActionManager>());
        host->setCommandManager(std::make_unique<juce::ApplicationCommandManager>());
        host->setMenuBarManager(std::make_unique<MenuBarManager>(*host->getCommandManager()));
        host->setMasterGuiManager(std::make_unique<MasterGuiManager>());
        host->setUndoManager(
            std::make_unique<juce::UndoManager>(Host::undoMaxUnits, Host::undoMinTransactions));
        host->setFileManager(std::make_unique<FileManager>());
        host->setMasterConnectionManager(std::make_unique<MasterConnectionManager>());
        Host::environmentMaker = nullptr;
        // Transfers are tried where a test asks for them.
        PreferencesData::getInstance()->enableAutoReceive = false;
        log = std::make_unique<MessageLog>();
        errors = std::make_unique<ErrorCapture>();
    }

    void TearDown() override
    {
        errors.reset();
        log.reset();
        Host::environmentMaker = nullptr;
        while (Host::getInstance() != nullptr)
            Host::release();
        devices.clear();
        Dialogs::setInstance(nullptr);
        tessary_test::pumpMessages(20);
    }

    // A simulated controller of a model double, joined before the boot.
    tessary_test::SimulatedController& addDevice(const tessary_test::ControllerModelSpec& spec,
                                                 const std::string& name)
    {
        devices.push_back(std::make_unique<tessary_test::SimulatedController>(
            tessary_test::virtualMidiService(), spec.deviceModel(),
            std::vector<tessary_test::SimulatedPortSpec>{{name}}));
        return *devices.back();
    }

    // A simulated device of its own class (Device(service, ports)), joined before the boot.
    template <class Device> Device& addSimulated(const std::string& name)
    {
        auto device = std::make_unique<Device>(tessary_test::virtualMidiService(),
                                               std::vector<tessary_test::SimulatedPortSpec>{{name}});
        auto& added = *device;
        devices.push_back(std::move(device));
        return added;
    }

    // Host::start, then the message loop until the device-select page shows.
    bool boot(int timeoutMs = 15000)
    {
        host->start({});
        return tessary_test::pumpUntil([this] { return deviceSelect() != nullptr; }, timeoutMs);
    }

    // Boots with MIDI ports set by hand: no scan, the device-select page at once.
    bool bootWithManualPorts()
    {
        PreferencesData::getInstance()->midiPortManualSetting = true;
        return boot();
    }

    MainWindow* window() const
    {
        auto* gui = host->getMasterGuiManager();
        return gui != nullptr ? gui->getMainWindow() : nullptr;
    }
    MainComponent* main() const { return window() != nullptr ? window()->getClassicContent() : nullptr; }
    DeviceSelectComponent* deviceSelect() const
    {
        return main() != nullptr ? dynamic_cast<DeviceSelectComponent*>(main()->getDeviceSelectPage())
                                 : nullptr;
    }

    // Selects the first row of that model and presses OK.
    bool choose(int modelIndex)
    {
        auto* page = deviceSelect();
        if (page == nullptr)
            return false;
        const auto& rows = page->getRows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].modelIndex == modelIndex)
            {
                page->getDeviceList().selectRow((int) i);
                page->getOkButton().triggerClick();
                tessary_test::pumpMessages(30);
                return true;
            }
        return false;
    }

    DataCenter* document() const
    {
        auto* environment = host->getDeviceEnvironment();
        return environment != nullptr ? environment->getDataCenter() : nullptr;
    }

    bool printed(const juce::String& line) const { return errors->lines().contains(line); }

    // Set before SetUp: the host's texts and typeface in Japanese.
    bool japanese = false;
    tessary_test::ScopedSettingsHome home;
    ScriptedDialogs dialogs;
    Host* host = nullptr;
    std::unique_ptr<MessageLog> log;
    std::unique_ptr<ErrorCapture> errors;
    std::vector<std::unique_ptr<tessary_test::SimulatedController>> devices;
};
} // namespace tessary_test
