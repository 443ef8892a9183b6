/*
 * Runs transfer commands against a device over the virtual MIDI service, the way the transfer
 * dialog does. The constructor builds the editor, a simulated controller unless an external device
 * name is given, the device id and a double environment, then waits for the device scan to finish.
 * run() opens the device's ports, starts a ConnectionThread on the command and drives the message
 * loop until RunObserver sees the thread finish, collecting progress, statuses, time and result
 * code. The remaining helpers build commands and copy scene and global bytes in and out of the
 * data center.
 */
#include "support/TransferBench.h"

#include "support/MessagePump.h"
#include "support/TestEditor.h"
#include "support/VirtualMidi.h"

#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/MessageLoop.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "midi/CZQBMidi.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "midi/ConnectionThread.h"
#include "midi/MasterConnectionManager.h"

#include <cstring>

namespace tessary_test
{
namespace
{
// Follows a run as the dialog does: reads the command on every status
// message, and notes the end of the thread.
class RunObserver : public juce::MessageListener
{
public:
    // Listens on the message engine for its own lifetime. It holds references to the command and
    // the Run, so it must not outlive either; run() keeps it inside an inner block for this
    // reason.
    RunObserver(ConnectionCommandBase& observed, TransferBench::Run& into) : command(observed), run(into)
    {
        MessageEngine::getInstance()->addListener(this);
    }
    ~RunObserver() override { MessageEngine::getInstance()->removeListener(this); }

    void handleMessage(const juce::Message& message) override
    {
        const auto* param = Message4Param::from(message);
        if (param == nullptr)
            return;
        if (param->id == Message4Param::transferStatusChanged)
        {
            // Progress and status text are sampled together, so both vectors get one entry per
            // status message.
            run.progress.push_back(command.getProgress());
            run.statuses.push_back(command.getStatusText());
        }
        else if (param->id == Message4Param::connectionThreadFinished)
        {
            run.finished = true;
        }
    }

private:
    ConnectionCommandBase& command;
    TransferBench::Run& run;
};
// The editor as the lower layers see it.
class LayerEditor : public BenchEditor
{
public:
    MasterConnectionManager& connectionManager() override { return editor.connectionManager(); }
    void replaceDeviceEnvironment(std::unique_ptr<DeviceEnvironment> environment) override
    {
        editor.replaceDeviceEnvironment(std::move(environment));
    }
    DeviceEnvironment* getDeviceEnvironment() const override { return editor.getDeviceEnvironment(); }
    juce::UndoManager& undoManager() const override { return *editor.getUndoManager(); }

private:
    TestEditor editor;
};
} // namespace

TransferBench::TransferBench(const ControllerModelSpec& modelSpec, std::unique_ptr<BenchEditor> editor)
    : TransferBench(modelSpec, {}, std::move(editor))
{
}

TransferBench::TransferBench(const ControllerModelSpec& modelSpec, const std::string& externalDeviceName,
                             std::unique_ptr<BenchEditor> editor)
    : spec(modelSpec), benchEditor(std::move(editor))
{
    virtualMidiService();
    if (benchEditor == nullptr)
        benchEditor = std::make_unique<LayerEditor>();
    // The transfer client exists before the device joins, so it hears the
    // device's ports come.
    benchEditor->connectionManager();

    // For a spec named "Pad", the device is "Pad Sim"; the editor then reads from "Pad Sim - MIDI
    // OUT" and writes to "Pad Sim - MIDI IN".
    const std::string deviceName =
        externalDeviceName.empty() ? std::string(spec.name) + " Sim" : externalDeviceName;
    if (externalDeviceName.empty())
    {
        // A device is simulated only when no external name is given. With an external name,
        // simulated stays null.
        simulated = std::make_unique<SimulatedController>(virtualMidiService(), spec.deviceModel(),
                                                          std::vector<SimulatedPortSpec>{{deviceName}});
        simulated->channel = 2;
        simulated->memberId = 3;
    }

    id.modelIndex = spec.modelIndex;
    id.online = true;
    id.inputName = juce::String(deviceName) + " - MIDI OUT";
    id.outputName = juce::String(deviceName) + " - MIDI IN";
    benchEditor->replaceDeviceEnvironment(makeDoubleEnvironment(spec, id));

    // The new ports start a device scan; let it end before the transfers.
    pumpMessages(50);
    pumpUntil([this] { return !connectionManager().isScanRunning() && !connectionManager().isScanPending(); },
              10000);
    // Drops what the scan sent, so tests see only the transfer's own traffic.
    if (simulated != nullptr)
        simulated->clearReceived();
}

TransferBench::~TransferBench()
{
    // The simulated device goes first, then the environment is emptied while the editor still
    // exists, and only then the editor itself.
    simulated.reset();
    benchEditor->replaceDeviceEnvironment(nullptr);
    benchEditor.reset();
}

void TransferBench::replaceEnvironment(std::unique_ptr<DeviceEnvironment> environment)
{
    benchEditor->replaceDeviceEnvironment(std::move(environment));
}

MasterConnectionManager& TransferBench::connectionManager() const
{
    return benchEditor->connectionManager();
}

CZQBMidi* TransferBench::client() const
{
    return connectionManager().getClient();
}

DeviceEnvironment* TransferBench::environment() const
{
    return benchEditor->getDeviceEnvironment();
}

DataCenter* TransferBench::dataCenter() const
{
    return environment()->getDataCenter();
}

juce::UndoManager& TransferBench::undoManager() const
{
    return benchEditor->undoManager();
}

TransferBench::Run TransferBench::run(ConnectionCommandBase* command, int timeoutMs)
{
    Run result;
    auto* midi = client();
    // Every beginTransferRun is matched by endTransferRun, including when the ports fail to open.
    // In that case a default Run is returned without starting a thread.
    connectionManager().beginTransferRun();
    const bool opened = midi->openInputByName(id.inputName) && midi->openOutputByName(id.outputName);
    if (!opened)
    {
        connectionManager().endTransferRun();
        return result;
    }

    {
        // The observer and the thread are destroyed at the end of this block, before
        // endTransferRun. Messages posted after that are no longer recorded.
        RunObserver observer(*command, result);
        ConnectionThread thread(&id, command);
        command->setThread(&thread);
        const auto start = juce::Time::getMillisecondCounterHiRes();
        thread.startThread();
        // Sleeps until each message and looks after every one, as the
        // dialog's loop does, so the time measured ends with the run.
        runMessageLoopUntil([&result] { return result.finished; }, timeoutMs);
        // Waits up to 5 s for the thread, also after a timeout in which the finished message never
        // arrived.
        thread.stopThread(5000);
        // Measured from just before the thread starts to after it has stopped.
        result.seconds = (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
        // Read while the thread object still exists, because it dies with the block.
        result.result = thread.getResultCode();
    }
    connectionManager().endTransferRun();
    result.status = command->getStatusText();
    result.detail = command->getDetailText();
    return result;
}

// The caller owns the returned command; run(Transfer, int) wraps it in a unique_ptr. Receive
// commands are built from the environment, and write commands from the data center's scene, set or
// global data. The scene index is used only by the scene transfers.
ConnectionCommandBase* TransferBench::makeCommand(Transfer transfer, int scene)
{
    auto& manager = *environment()->getConnectionManager();
    switch (transfer)
    {
    case Transfer::receiveScene:
        return manager.createReceiveSceneDataCommand(client(), environment(), scene);
    case Transfer::receiveSet:
        return manager.createReceiveSceneSetCommand(client(), environment());
    case Transfer::receiveGlobal:
        return manager.createReceiveGlobalDataCommand(client(), environment());
    case Transfer::writeScene:
        return manager.createWriteSceneDataCommand(client(), dataCenter()->getSceneData(scene), scene);
    case Transfer::writeSet:
        return manager.createWriteSceneSetCommand(client(), dataCenter()->getSceneSet());
    case Transfer::writeGlobal:
        return manager.createWriteGlobalDataCommand(client(), dataCenter()->getGlobalData());
    }
    return nullptr;
}

TransferBench::Run TransferBench::run(Transfer transfer, int scene)
{
    std::unique_ptr<ConnectionCommandBase> command(makeCommand(transfer, scene));
    if (command == nullptr)
        return {};
    // Runs with run's default timeout.
    return run(command.get());
}

SimulatedController::Bytes TransferBench::sceneBytes(int scene) const
{
    const auto* data = dataCenter()->getSceneData(scene);
    if (data == nullptr)
        return {};
    // Returns a copy, or an empty vector when the scene does not exist.
    return SimulatedController::Bytes(data->getData(), data->getData() + data->getSize());
}

SimulatedController::Bytes TransferBench::globalBytes() const
{
    const auto* data = dataCenter()->getGlobalData();
    if (data == nullptr)
        return {};
    return SimulatedController::Bytes(data->getData(), data->getData() + data->getSize());
}

void TransferBench::setSceneBytes(int scene, const SimulatedController::Bytes& bytes)
{
    auto* data = dataCenter()->getSceneData(scene);
    // Bytes are written only if their size matches the record exactly. Otherwise the data is left
    // unchanged and nothing reports it.
    if (data != nullptr && (int) bytes.size() == data->getSize())
        std::memcpy(data->getData(), bytes.data(), bytes.size());
}

void TransferBench::setGlobalBytes(const SimulatedController::Bytes& bytes)
{
    auto* data = dataCenter()->getGlobalData();
    if (data != nullptr && (int) bytes.size() == data->getSize())
        std::memcpy(data->getData(), bytes.data(), bytes.size());
}

std::vector<SimulatedController::Bytes> TransferBench::documentBytes() const
{
    std::vector<SimulatedController::Bytes> all;
    // The result holds sceneCount + 1 entries: scenes in index order, with the global record last.
    for (int scene = 0; scene < spec.sceneCount; ++scene)
        all.push_back(sceneBytes(scene));
    all.push_back(globalBytes());
    return all;
}

::testing::AssertionResult endedWith(const TransferBench::Run& run, const char* statusKey)
{
    // With no key, either the timeout text or the send-failed text counts as success, since both
    // are how a run ends when the device is gone.
    if (statusKey != nullptr ? run.status == getLocalisedText(statusKey)
                             : run.status == getLocalisedText("Connection_Error_Timeout") ||
                                   run.status == getLocalisedText("Connection_Error_SendFailed"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "status \"" << run.status << "\", expected "
                                         << (statusKey != nullptr ? statusKey : "a gone device's text");
}
} // namespace tessary_test
