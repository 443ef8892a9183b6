// Every controller model of the application's list, its environment
// assembled as the application does, against its own simulated device on the
// virtual MIDI service through the editor's MIDI client and transfer thread:
// every transfer it has on its success path and under each device fault,
// with the result, the texts and the document as they must be.

#include "models_gui/ControllerModelCases.h"

#include "support/SimulatedControllers.h"
#include "support/TransferBench.h"
#include "support/VirtualMidi.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "midi/ConnectionCommandBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using controller_test::ControllerCase;
using tessary_test::SimulatedController;
using tessary_test::Transfer;
using tessary_test::TransferBench;
using Bytes = SimulatedController::Bytes;
using Generation = SimulatedController::Generation;
using Malformation = SimulatedController::Malformation;

const Transfer everyTransfer[] = {Transfer::receiveScene, Transfer::receiveSet, Transfer::receiveGlobal,
                                  Transfer::writeScene,   Transfer::writeSet,   Transfer::writeGlobal};

const char* nameOf(Transfer transfer)
{
    switch (transfer)
    {
    case Transfer::receiveScene:
        return "ReceiveSceneData";
    case Transfer::receiveSet:
        return "ReceiveSceneSet";
    case Transfer::receiveGlobal:
        return "ReceiveGlobalData";
    case Transfer::writeScene:
        return "WriteSceneData";
    case Transfer::writeSet:
        return "WriteSceneSet";
    case Transfer::writeGlobal:
        return "WriteGlobalData";
    }
    return "";
}

bool isGlobal(Transfer transfer)
{
    return transfer == Transfer::receiveGlobal || transfer == Transfer::writeGlobal;
}

// A one-scene model's set transfers are the transfers of its one scene,
// with their texts.
Transfer asRun(const ModelTableRow& row, Transfer transfer)
{
    if (row.sceneCount > 1)
        return transfer;
    if (transfer == Transfer::receiveSet)
        return Transfer::receiveScene;
    return transfer == Transfer::writeSet ? Transfer::writeScene : transfer;
}

juce::String successKey(const ModelTableRow& row, Transfer transfer)
{
    return "Connection_Success_" + juce::String(nameOf(asRun(row, transfer)));
}

// Models without global data have no global transfers.
bool has(const ModelTableRow& row, Transfer transfer)
{
    return row.hasGlobalData || !isGlobal(transfer);
}

// The model's bench: its real environment and its own device.
class ModelBench
{
public:
    explicit ModelBench(const ControllerCase& tested)
        : model(*tested.model), row(*tested.row),
          bench(*tested.model,
                [&tested](std::vector<tessary_test::SimulatedPortSpec> ports)
                {
                    return tessary_test::makeSimulatedController(tessary_test::virtualMidiService(),
                                                                 *tested.row, std::move(ports));
                })
    {
    }

    bool has(Transfer transfer) const { return ::has(row, transfer); }
    // A new document of the model, with no undo history.
    void renewDocument()
    {
        bench.replaceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(model, bench.deviceId())));
    }
    // The one-scene transfers go to the last scene, so a scene index is never lost.
    int scene() const { return row.sceneCount - 1; }
    TransferBench::Run run(Transfer transfer) { return bench.run(transfer, scene()); }
    SimulatedController& device() { return bench.device(); }
    const SimulatedController::Model& protocol() { return bench.device().getModel(); }

    // Images unlike any default image and unlike each other, seeded.
    void fillDocument(int seed)
    {
        for (int s = 0; s < row.sceneCount; ++s)
            bench.setSceneBytes(s, SimulatedController::makeImage(row.sceneSize, seed + s));
        if (row.hasGlobalData)
            bench.setGlobalBytes(SimulatedController::makeImage(row.globalSize, seed + 99));
    }
    void fillDevice(int seed)
    {
        for (int s = 0; s < row.sceneCount; ++s)
            device().setScene(s, SimulatedController::makeImage(row.sceneSize, seed + s));
        if (row.hasGlobalData)
            device().setGlobal(SimulatedController::makeImage(row.globalSize, seed + 99));
    }

    // What a transfer moves, in the document and in the device.
    std::vector<Bytes> documentPart(Transfer transfer) const
    {
        if (isGlobal(transfer))
            return {bench.globalBytes()};
        if (transfer == Transfer::receiveScene || transfer == Transfer::writeScene)
            return {bench.sceneBytes(scene())};
        std::vector<Bytes> all;
        for (int s = 0; s < row.sceneCount; ++s)
            all.push_back(bench.sceneBytes(s));
        return all;
    }
    std::vector<Bytes> devicePart(Transfer transfer)
    {
        if (isGlobal(transfer))
            return {device().getGlobal()};
        if (transfer == Transfer::receiveScene || transfer == Transfer::writeScene)
            return {device().getScene(scene())};
        std::vector<Bytes> all;
        for (int s = 0; s < row.sceneCount; ++s)
            all.push_back(device().getScene(s));
        return all;
    }

    const ControllerModel& model;
    const ModelTableRow& row;
    TransferBench bench;
};

constexpr int modeRequest = 0x12;

// Whether the device heard the identity request first and, with the mode
// check, the mode request next; and nothing more when `onlyTheChecks`.
::testing::AssertionResult startedWithTheChecks(SimulatedController& device, bool onlyTheChecks = false)
{
    const auto received = device.getReceived();
    const std::size_t checks = device.getModel().modeCheck ? 2 : 1;
    if (received.size() < checks || (onlyTheChecks && received.size() != checks))
        return ::testing::AssertionFailure() << received.size() << " messages";
    if (received[0].bytes.size() < 4 || received[0].bytes[1] != 0x7E || received[0].bytes[3] != 0x06)
        return ::testing::AssertionFailure() << "no identity request first";
    if (checks == 2 && device.codeOf(received[1].bytes) != modeRequest)
        return ::testing::AssertionFailure() << "no mode request second";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult showed(const TransferBench::Run& run, const char* statusKey, const char* detailKey)
{
    const juce::String detail =
        detailKey == nullptr ? juce::String() : getLocalisedText(detailKey).replace("<BR>", "\n", true);
    if (run.detail != detail)
        return ::testing::AssertionFailure()
               << "detail \"" << run.detail << "\", expected \"" << detail << "\"";
    return tessary_test::endedWith(run, statusKey);
}

// Whether the model has the transfer; one without it has no command for it.
bool hasTransfer(ModelBench& m, Transfer transfer)
{
    if (m.has(transfer))
        return true;
    EXPECT_EQ(std::unique_ptr<ConnectionCommandBase>(m.bench.makeCommand(transfer)), nullptr);
    return false;
}

// Runs the transfer, which must go through: the checks first, the success
// text, and what it moves the same in the document and the device.
void runThrough(ModelBench& m, Transfer transfer)
{
    m.device().clearReceived();
    const auto run = m.run(transfer);
    EXPECT_EQ(run.result, 0) << run.status;
    EXPECT_TRUE(startedWithTheChecks(m.device()));
    EXPECT_TRUE(showed(run, successKey(m.row, transfer).toRawUTF8(), nullptr));
    EXPECT_EQ(m.documentPart(transfer), m.devicePart(transfer));
}

class ControllerTransferConformance : public ::testing::TestWithParam<ControllerCase>
{
};
} // namespace

TEST_P(ControllerTransferConformance, EveryTransferMovesTheImagesByteForByte)
{
    ModelBench m(GetParam());
    auto& undo = m.bench.undoManager();

    // The whole set, then one scene the device changes to, then the global data.
    m.fillDocument(10);
    m.fillDevice(40);
    const auto documentBefore = m.bench.documentBytes();
    for (const auto transfer : {Transfer::receiveSet, Transfer::receiveScene, Transfer::receiveGlobal})
    {
        SCOPED_TRACE(nameOf(transfer));
        if (!hasTransfer(m, transfer))
            continue;
        if (transfer == Transfer::receiveScene)
            m.device().setScene(m.scene(), SimulatedController::makeImage(m.row.sceneSize, 60));
        runThrough(m, transfer);
        if (transfer == Transfer::receiveScene)
        {
            EXPECT_EQ(m.device().getCurrentScene(), m.scene());
        }
    }
    EXPECT_TRUE(m.bench.dataCenter()->isSceneModified());
    EXPECT_EQ(m.bench.dataCenter()->isGlobalModified(), m.row.hasGlobalData);
    // The set came as one undo step, the scene as another; the global data as none.
    ASSERT_TRUE(undo.undo());
    ASSERT_TRUE(undo.undo());
    EXPECT_FALSE(undo.canUndo());
    auto scenesBefore = documentBefore;
    auto scenesNow = m.bench.documentBytes();
    scenesBefore.pop_back();
    scenesNow.pop_back();
    EXPECT_EQ(scenesNow, scenesBefore);

    // Writes: the document's bytes end up in the device.
    for (const auto transfer : {Transfer::writeScene, Transfer::writeSet, Transfer::writeGlobal})
    {
        SCOPED_TRACE(nameOf(transfer));
        if (!hasTransfer(m, transfer))
            continue;
        m.fillDocument(transfer == Transfer::writeScene ? 70 : 100);
        const auto deviceBefore = m.devicePart(Transfer::writeSet);
        runThrough(m, transfer);
        // A scene write leaves the device's other scenes alone.
        for (int s = 0; transfer == Transfer::writeScene && s < m.scene(); ++s)
            EXPECT_EQ(m.device().getScene(s), deviceBefore[(std::size_t) s]) << s;
    }
    EXPECT_EQ(m.device().getScene(m.scene()), m.bench.sceneBytes(m.scene()));
}

namespace
{
// What a run under a fault must end with; a null status on a failure is a
// device gone mid-transfer (time-out or failed send).
struct Outcome
{
    bool fails = true;
    const char* status = nullptr;
    const char* detail = nullptr;
};

// When a fault waits out a time-out or takes the device away.
enum class Waits
{
    never,
    always,
    onTheSecondGeneration,
};

struct Fault
{
    const char* name;
    std::function<void(SimulatedController&)> misbehave; // null: another model answers
    // Tried on those of them the model has; a fault that waits is tried only
    // on the first of them, with a bench of its own.
    std::vector<Transfer> transfers;
    Waits waits;
    std::function<Outcome(ModelBench&, Transfer)> outcome;
    // What else the run must have left, if anything.
    std::function<void(ModelBench&)> alsoCheck = nullptr;

    bool waitsWith(const SimulatedController::Model& protocol) const
    {
        return waits == Waits::always ||
               (waits == Waits::onTheSecondGeneration && protocol.generation != Generation::first);
    }
};

Outcome failsWith(const char* status, const char* detail = nullptr)
{
    return {true, status, detail};
}

// A reply that breaks the length the second generation declares in its
// frame is no reply of the device at all: only the time-out ends the wait.
Outcome broken(ModelBench& m, Transfer)
{
    return failsWith(m.protocol().generation == Generation::first ? "Connection_Error_MessageBroken"
                                                                  : "Connection_Error_Timeout");
}

// The device goes with the transfer's first message after the identity (and
// mode) check, unanswered.
void goneAfterTheChecks(SimulatedController& device)
{
    device.vanishAfterMessages = device.getModel().modeCheck ? 4 : 2;
}

void slowAndSplit(SimulatedController& device)
{
    device.replyDelayMs = 300;
    device.packetSize = 1;
}

const std::vector<Transfer> receives{Transfer::receiveScene, Transfer::receiveSet, Transfer::receiveGlobal};
const std::vector<Transfer> writes{Transfer::writeScene, Transfer::writeSet, Transfer::writeGlobal};
const std::vector<Transfer> all(std::begin(everyTransfer), std::end(everyTransfer));

const std::vector<Fault>& faults()
{
    static const std::vector<Fault> table = {
        {"silent",
         [](auto& d) { d.silent = true; },
         {Transfer::receiveScene},
         Waits::always,
         [](auto&, auto) { return failsWith("Connection_Error_Timeout"); }},
        {"late past the time-out",
         [](auto& d) { d.replyDelayMs = 3600; },
         {Transfer::receiveGlobal, Transfer::receiveSet},
         Waits::always,
         [](auto&, auto) { return failsWith("Connection_Error_Timeout"); }},
        {"slow and split replies",
         slowAndSplit,
         {Transfer::receiveGlobal, Transfer::receiveScene},
         Waits::never,
         [](auto&, auto) { return Outcome{false}; }},
        {"corrupt dump header",
         [](auto& d) { d.dumpMalformation = Malformation::corrupt; },
         {Transfer::receiveGlobal, Transfer::receiveScene},
         Waits::always,
         [](auto&, auto) { return failsWith("Connection_Error_Timeout"); }},
        // A refusal is no answer to a dump request.
        {"refuses a dump request",
         [](auto& d) { d.nakDumpRequests = true; },
         {Transfer::receiveScene},
         Waits::always,
         [](auto&, auto) { return failsWith("Connection_Error_Timeout"); }},
        // Only a model of more than one scene changes scenes, and a scene
        // write does not wait for the change.
        {"refuses the scene change", [](auto& d) { d.nakSceneChange = true; }, all, Waits::never,
         [](ModelBench& m, Transfer t)
         {
             const bool changes =
                 m.row.sceneCount > 1 &&
                 (t == Transfer::receiveScene || t == Transfer::receiveSet || t == Transfer::writeSet);
             return changes ? failsWith("Connection_Error_ReceiveNak") : Outcome{false};
         }},
        {"refuses a written dump", [](auto& d) { d.nakDumps = true; }, writes, Waits::never,
         [](auto&, auto) { return failsWith("Connection_Error_ReceiveNak"); }},
        // The battery hint goes with a plain first-generation scene write
        // only (a one-scene model's set write is one): a set write and a
        // command inside the mode check show none.
        {"write error",
         [](auto& d) { d.writeError = true; },
         {Transfer::writeScene, Transfer::writeSet},
         Waits::never,
         [](ModelBench& m, Transfer t)
         {
             const bool hint = asRun(m.row, t) == Transfer::writeScene &&
                               m.protocol().generation == Generation::first && !m.protocol().modeCheck;
             return failsWith("Connection_Error_ReceiveWriteError",
                              hint ? "Connection_Error_ReceiveWriteError2Detail" : nullptr);
         }},
        {"dump one byte long", [](auto& d) { d.dumpSizeOffset = 1; }, receives, Waits::never,
         [](auto&, auto) { return failsWith("Connection_Error_MessageBroken"); }},
        {"dump one byte short", [](auto& d) { d.dumpSizeOffset = -1; }, receives, Waits::never,
         [](auto&, auto) { return failsWith("Connection_Error_MessageBroken"); }},
        {"dump shorter than declared", [](auto& d) { d.dumpMalformation = Malformation::shortReply; },
         receives, Waits::onTheSecondGeneration, broken},
        {"dump longer than declared",
         [](auto& d) { d.dumpMalformation = Malformation::longReply; },
         {Transfer::receiveGlobal, Transfer::receiveSet, Transfer::receiveScene},
         Waits::onTheSecondGeneration,
         broken},
        {"another model answers", nullptr, all, Waits::never,
         [](auto&, auto) { return failsWith("Connection_Error_UnsupportedDevice"); }},
        // Nothing goes to a device in the native mode but the checks.
        {"in the native mode", [](auto& d) { d.mode = 1; }, all, Waits::never,
         [](ModelBench& m, Transfer)
         {
             return m.protocol().modeCheck ? failsWith("Connection_Error_Mode", "Connection_Error_ModeDetail")
                                           : Outcome{false};
         },
         [](ModelBench& m)
         {
             if (m.protocol().modeCheck)
             {
                 EXPECT_TRUE(startedWithTheChecks(m.device(), true));
             }
         }},
        {"gone in the middle of a receive",
         goneAfterTheChecks,
         {Transfer::receiveSet},
         Waits::always,
         [](auto&, auto) { return failsWith(nullptr); }},
        {"gone in the middle of a write",
         goneAfterTheChecks,
         {Transfer::writeSet},
         Waits::always,
         [](auto&, auto) { return failsWith(nullptr); }},
    };
    return table;
}

// The family id of the model after this one in the application's list.
unsigned int anotherModelsFamily(const ControllerCase& tested)
{
    const auto cases = controller_test::everyControllerModel();
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (cases[i].row == tested.row)
            return cases[(i + 1) % cases.size()].row->familyId;
    return 0;
}

// Runs the transfer under the fault on the bench's device and checks how it
// ends; the document starts unlike the device's images.
void checkFault(ModelBench& m, const ControllerCase& tested, const Fault& fault, Transfer transfer)
{
    SCOPED_TRACE(juce::String(fault.name) + " on " + nameOf(transfer));
    m.fillDocument(300);
    const auto documentBefore = m.bench.documentBytes();
    if (fault.misbehave != nullptr)
        fault.misbehave(m.device());
    else
        m.device().familyId = anotherModelsFamily(tested);
    const auto expected = fault.outcome(m, transfer);

    m.device().clearReceived();
    const auto run = m.run(transfer);
    EXPECT_TRUE(run.finished);
    if (expected.fails)
    {
        EXPECT_EQ(run.result, 1);
        EXPECT_TRUE(showed(run, expected.status, expected.detail));
        EXPECT_EQ(m.bench.documentBytes(), documentBefore);
        EXPECT_FALSE(m.bench.dataCenter()->isSceneModified());
        EXPECT_FALSE(m.bench.dataCenter()->isGlobalModified());
        EXPECT_FALSE(m.bench.undoManager().canUndo());
    }
    else
    {
        EXPECT_EQ(run.result, 0) << run.status;
        EXPECT_EQ(m.documentPart(transfer), m.devicePart(transfer));
    }
    if (fault.alsoCheck != nullptr)
        fault.alsoCheck(m);
}
} // namespace

// Faults the device answers at once: one bench, a fresh document and a
// device that behaves again before each.
TEST_P(ControllerTransferConformance, RefusalsAndBrokenRepliesEndWithTheirTextsAndLeaveTheDocumentAlone)
{
    ModelBench m(GetParam());
    for (const auto& fault : faults())
        for (const auto transfer : fault.transfers)
        {
            if (fault.waitsWith(m.protocol()) || !m.has(transfer))
                continue;
            m.renewDocument();
            m.device().behaveAgain();
            checkFault(m, GetParam(), fault, transfer);
        }
}

TEST_P(ControllerTransferConformance, TimeOutsAndAGoneDeviceEndWithTheirTextsAndLeaveTheDocumentAlone)
{
    // A bench is used up by the fault it is tried with.
    std::unique_ptr<ModelBench> m;
    for (const auto& fault : faults())
        for (const auto transfer : fault.transfers)
        {
            if (!has(*GetParam().row, transfer))
                continue;
            if (m == nullptr)
                m = std::make_unique<ModelBench>(GetParam());
            if (fault.waitsWith(m->protocol()))
            {
                checkFault(*m, GetParam(), fault, transfer);
                m.reset();
            }
            break;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ControllerTransferConformance,
                         ::testing::ValuesIn(controller_test::everyControllerModel()),
                         controller_test::controllerCaseName);
