#pragma once

// The transfer bench on the application's host, whose GUI manager runs the
// connection dialog; for the GUI suites and the dialog benchmark.

#include "support/ScopedEnvironment.h"
#include "support/TransferBench.h"
#include "support/VirtualMidi.h"

#include "app/Host.h"
#include "midi/MasterConnectionManager.h"

#include <memory>

namespace tessary_test
{
class HostBenchEditor : public BenchEditor
{
public:
    HostBenchEditor() : host(*Host::acquire())
    {
        // The connection manager's client must live on the service the
        // simulated devices join, not on one chosen before it exists.
        virtualMidiService();
        host.setUndoManager(std::make_unique<juce::UndoManager>(Host::undoMaxUnits, Host::undoMinTransactions));
        host.setMasterConnectionManager(std::make_unique<MasterConnectionManager>());
    }
    ~HostBenchEditor() override { Host::release(); }

    MasterConnectionManager& connectionManager() override { return *host.getMasterConnectionManager(); }
    void replaceDeviceEnvironment(std::unique_ptr<DeviceEnvironment> environment) override
    {
        host.replaceDeviceEnvironment(std::move(environment));
    }
    DeviceEnvironment* getDeviceEnvironment() const override { return host.getDeviceEnvironment(); }
    juce::UndoManager& undoManager() const override { return *host.getUndoManager(); }

private:
    ScopedSettingsHome home;

public:
    Host& host;
};
} // namespace tessary_test
