#pragma once

#include "support/ControllerModelDouble.h"
#include "support/ScopedEnvironment.h"
#include "support/SimulatedController.h"

#include <gtest/gtest.h>
#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CZQBMidi;
class ConnectionCommandBase;
class ControllerModel;
class DataCenter;
class DeviceEnvironment;
class MasterConnectionManager;

namespace tessary_test
{
// The six transfers of a controller's environment.
enum class Transfer
{
    receiveScene,
    receiveSet,
    receiveGlobal,
    writeScene,
    writeSet,
    writeGlobal,
};

// What the bench needs of the editor it runs in: by default the editor as
// the lower layers see it (TestEditor); the GUI suites hand in the host.
class BenchEditor
{
public:
    virtual ~BenchEditor() = default;
    virtual MasterConnectionManager& connectionManager() = 0;
    virtual void replaceDeviceEnvironment(std::unique_ptr<DeviceEnvironment> environment) = 0;
    virtual DeviceEnvironment* getDeviceEnvironment() const = 0;
    virtual juce::UndoManager& undoManager() const = 0;
};

// A running editor with the MasterConnectionManager, an environment of a
// model double and a simulated controller of that model on the virtual MIDI
// service. Runs commands the way a transfer run does: through the transfer
// client's ports, on a ConnectionThread, with the message loop delivering
// the status messages.
class TransferBench
{
public:
    explicit TransferBench(const ControllerModelSpec& spec, std::unique_ptr<BenchEditor> editor = nullptr);
    // With the device of another program (joined through the service's
    // socket) under `externalDeviceName` in place of one of its own; device()
    // is then not to be used.
    TransferBench(const ControllerModelSpec& spec, const std::string& externalDeviceName,
                  std::unique_ptr<BenchEditor> editor = nullptr);
    // A model of the application's list, its environment assembled as the
    // application does, with the device `makeDevice` makes on those ports.
    using DeviceMaker =
        std::function<std::unique_ptr<SimulatedController>(std::vector<SimulatedPortSpec> ports)>;
    TransferBench(const ControllerModel& model, const DeviceMaker& makeDevice,
                  std::unique_ptr<BenchEditor> editor = nullptr);
    ~TransferBench();

    struct Run
    {
        int result = -1;
        bool finished = false;
        juce::String status;
        juce::String detail;
        // What the command showed at every status message, as the dialog reads it.
        std::vector<int> progress;
        std::vector<juce::String> statuses;
        double seconds = 0;
    };

    // Runs `command` (not owned) to its end.
    Run run(ConnectionCommandBase* command, int timeoutMs = 60000);
    // The environment's command for the transfer (the caller owns it); the
    // one-scene transfers are of `scene`.
    ConnectionCommandBase* makeCommand(Transfer transfer, int scene = 1);
    // Makes the command and runs it; a run that never started when the
    // environment has no such command.
    Run run(Transfer transfer, int scene = 1);

    const ControllerModelSpec spec;
    SimulatedController& device() { return *simulated; }
    const DeviceId& deviceId() const { return id; }
    BenchEditor& editor() const { return *benchEditor; }
    // Replaces the document (the undo history goes with the old one).
    void replaceEnvironment(std::unique_ptr<DeviceEnvironment> environment);
    MasterConnectionManager& connectionManager() const;
    CZQBMidi* client() const;
    DeviceEnvironment* environment() const;
    DataCenter* dataCenter() const;
    juce::UndoManager& undoManager() const;

    // Bytes of the document.
    SimulatedController::Bytes sceneBytes(int scene) const;
    SimulatedController::Bytes globalBytes() const;
    void setSceneBytes(int scene, const SimulatedController::Bytes& bytes);
    void setGlobalBytes(const SimulatedController::Bytes& bytes);
    // Every scene of the model, then the global data.
    std::vector<SimulatedController::Bytes> documentBytes() const;

private:
    using EnvironmentMaker = std::function<std::unique_ptr<DeviceEnvironment>(const DeviceId&)>;
    // Sets the device up, gives the editor the environment for it and waits
    // for the scan its ports started.
    void join(const std::string& deviceName, const EnvironmentMaker& makeEnvironment);

    std::unique_ptr<BenchEditor> benchEditor;
    std::unique_ptr<SimulatedController> simulated;
    DeviceId id;
};

// Whether a failed run shows the text of `statusKey`; without a key, one of
// the texts a device gone mid-transfer leaves (time-out or failed send).
::testing::AssertionResult endedWith(const TransferBench::Run& run, const char* statusKey);
} // namespace tessary_test
