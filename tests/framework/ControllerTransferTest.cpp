/*
 * Runs the transfer commands a ConnectionManager creates against a simulated controller held in a
 * TransferBench, for several model specs. Each test builds a bench for a spec, optionally fills
 * the document or makes the device misbehave, creates a command, runs it through bench.run and
 * checks the result code, status and detail text, progress values, document and device bytes, the
 * modified flags and the undo history. requestsSeen rebuilds from the device's received messages
 * the order in which requests were sent, and fillDocument makes the document differ from the
 * device so that a transfer's effect can be seen. The fault table pairs each misbehaviour with the
 * status and detail text it must end with and with an unchanged document.
 */
#include "support/TransferBench.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionCommandWithModeCheck2G.h"
#include "midi/ConnectionManager.h"
#include "midi/StandardTessary2GMidiCommunicator.h"
#include "midi/StandardTessaryMidiCommunicator.h"
#include "midi/TessaryWriteGlobalDataCommand.h"
#include "midi/TessaryWriteSceneSetCommand.h"

#include <gtest/gtest.h>

using namespace tessary_test;
namespace models = tessary_test::controller_models;
using Bytes = SimulatedController::Bytes;
using Malformation = SimulatedDevice::Malformation;

namespace
{
// Received messages are compared with this whole sequence, not by prefix.
const Bytes identityRequest{0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7};

// Expected statuses are looked up through the same localisation the commands use, so the
// comparisons do not depend on the language.
juce::String text(const char* key)
{
    return getLocalisedText(key);
}

ConnectionManager& commands(TransferBench& bench)
{
    // Every command in these tests is created by the environment's ConnectionManager.
    return *bench.environment()->getConnectionManager();
}

// The vendor functions the device was asked for, in order: identity
// requests as 0x7e, first-generation requests by function, second-generation
// ones by code, dumps by their function.
std::vector<int> requestsSeen(TransferBench& bench)
{
    // Messages of nine bytes or fewer, or whose second byte is not 0x42, are left out unless they
    // equal the identity request; first-generation messages are read by a different byte than
    // second-generation ones.
    std::vector<int> seen;
    for (const auto& received : bench.device().getReceived())
    {
        const auto& m = received.bytes;
        if (m == identityRequest)
            seen.push_back(0x7e);
        else if (m.size() > 9 && m[1] == 0x42 &&
                 bench.spec.generation == SimulatedController::Generation::first)
            seen.push_back(m[7] == 0x1f ? m[8] : (m[8] == 0x7f ? m[12] : m[9]));
        else if (m.size() > 9 && m[1] == 0x42)
            seen.push_back(m[9]);
    }
    return seen;
}

// Scene i gets an image from seed + i and the global data one from seed + 99, the latter only for
// models that have global data.
void fillDocument(TransferBench& bench, int seed)
{
    for (int scene = 0; scene < bench.spec.sceneCount; ++scene)
        bench.setSceneBytes(scene, SimulatedController::makeImage(bench.spec.sceneSize, seed + scene));
    if (bench.spec.globalSize > 0)
        bench.setGlobalBytes(SimulatedController::makeImage(bench.spec.globalSize, seed + 99));
}
} // namespace

// For each spec, receiving scene 2 (or 0 when the model has one scene) must arrive in 7-byte
// pieces, end at 100 % progress, mark the scene modified and form one undoable step.
TEST(ControllerTransfer, ReceiveSceneDataIsOneUndoStepOnTheMessageThread)
{
    for (const auto* spec : {&models::bostin, &models::ambrel, &models::kavrin, &models::fasko})
    {
        SCOPED_TRACE(spec->name);
        TransferBench bench(*spec);
        const int scene = spec->sceneCount > 1 ? 2 : 0;
        bench.dataCenter()->setCurrentScene(scene);
        const auto before = bench.sceneBytes(scene);
        bench.device().packetSize = 7; // replies arrive in pieces
        // The counter is reset here and must still be 0 after the run, so no scene data is copied
        // off the message thread during the transfer.
        DoubleSceneData::copiesOffMessageThread = 0;

        std::unique_ptr<ConnectionCommandBase> command(
            commands(bench).createReceiveSceneDataCommand(bench.client(), bench.environment(), scene));
        const auto run = bench.run(command.get());

        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.status, text("Connection_Success_ReceiveSceneData"));
        EXPECT_EQ(run.progress.back(), 100);
        EXPECT_EQ(bench.sceneBytes(scene), bench.device().getScene(scene));
        EXPECT_TRUE(bench.dataCenter()->isSceneModified());
        EXPECT_EQ(bench.undoManager().getUndoDescription(), "ReceiveSceneData");
        EXPECT_EQ(DoubleSceneData::copiesOffMessageThread.load(), 0);

        // The device is switched to the scene only when it has several.
        std::vector<int> expected =
            spec->sceneCount > 1 ? std::vector<int>{0x7e, 0x14, 0x7e, 0x10} : std::vector<int>{0x7e, 0x10};
        if (spec->modeCheck)
            expected.insert(expected.begin(), {0x7e, 0x12});
        EXPECT_EQ(requestsSeen(bench), expected);

        ASSERT_TRUE(bench.undoManager().undo());
        EXPECT_EQ(bench.sceneBytes(scene), before);
        // Undo restores the earlier bytes and also clears the modified flag.
        EXPECT_FALSE(bench.dataCenter()->isSceneModified());
    }
}

// Receiving a whole set one byte at a time, with a 10 ms reply delay, fills every scene, leaves
// the device on scene 0 and records one transaction whose description carries sceneCount - 1, so
// "ReceiveSceneSet 3" for four scenes.
TEST(ControllerTransfer, ReceiveSceneSetFillsEverySceneInOneTransaction)
{
    for (const auto* spec : {&models::bostin, &models::ivrane, &models::lomadi, &models::pelvoy})
    {
        SCOPED_TRACE(spec->name);
        TransferBench bench(*spec);
        fillDocument(bench, 500);
        std::vector<Bytes> before;
        for (int scene = 0; scene < spec->sceneCount; ++scene)
            before.push_back(bench.sceneBytes(scene));
        bench.device().packetSize = 1;
        bench.device().replyDelayMs = 10;

        std::unique_ptr<ConnectionCommandBase> command(
            commands(bench).createReceiveSceneSetCommand(bench.client(), bench.environment()));
        const auto run = bench.run(command.get());

        ASSERT_EQ(run.result, 0);
        for (int scene = 0; scene < spec->sceneCount; ++scene)
            EXPECT_EQ(bench.sceneBytes(scene), bench.device().getScene(scene)) << scene;
        EXPECT_EQ(bench.device().getCurrentScene(), 0);
        EXPECT_EQ(bench.undoManager().getUndoDescription(),
                  "ReceiveSceneSet " + juce::String(spec->sceneCount - 1));

        // Progress rises scene by scene, also inside the mode check. The
        // dialog reads it when a status message arrives, so a busy message
        // thread may skip a step, but never shows a value out of order.
        const int step = 100 / spec->sceneCount;
        std::vector<int> shown;
        // Zeros and repeated readings are dropped, keeping only the changes the dialog could show.
        for (const int value : run.progress)
            if (value != 0 && (shown.empty() || shown.back() != value))
                shown.push_back(value);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), 100);
        // At least half the scenes must have produced a visible step.
        EXPECT_GE((int) shown.size(), spec->sceneCount / 2) << "progress stuck";
        for (size_t i = 0; i + 1 < shown.size(); ++i)
        {
            EXPECT_LT(shown[i], shown[i + 1]);
            EXPECT_EQ(shown[i] % step, 0);
        }

        ASSERT_TRUE(bench.undoManager().undo());
        for (int scene = 0; scene < spec->sceneCount; ++scene)
            EXPECT_EQ(bench.sceneBytes(scene), before[(size_t) scene]) << scene;
        // The whole set came back with one undo, so nothing else is on the stack.
        EXPECT_FALSE(bench.undoManager().canUndo());
    }
}

// Receiving global data marks it modified but records no undo step.
TEST(ControllerTransfer, ReceiveGlobalDataSetsTheFlagWithoutUndo)
{
    for (const auto* spec : {&models::bostin, &models::kavrin, &models::pelvoy})
    {
        SCOPED_TRACE(spec->name);
        TransferBench bench(*spec);
        std::unique_ptr<ConnectionCommandBase> command(
            commands(bench).createReceiveGlobalDataCommand(bench.client(), bench.environment()));
        const auto run = bench.run(command.get());

        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.status, text("Connection_Success_ReceiveGlobalData"));
        EXPECT_EQ(bench.globalBytes(), bench.device().getGlobal());
        EXPECT_TRUE(bench.dataCenter()->isGlobalModified());
        EXPECT_FALSE(bench.undoManager().canUndo());
    }
}

TEST(ControllerTransfer, WritesStoreTheDocumentInTheDevice)
{
    for (const auto* spec : {&models::bostin, &models::fasko, &models::kavrin, &models::pelvoy})
    {
        SCOPED_TRACE(spec->name);
        TransferBench bench(*spec);
        fillDocument(bench, 900);
        bench.device().packetSize = 5;

        // One scene, as scene 3.
        std::unique_ptr<ConnectionCommandBase> command(commands(bench).createWriteSceneDataCommand(
            bench.client(), bench.dataCenter()->getSceneData(3), 3));
        auto run = bench.run(command.get());
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.status, text("Connection_Success_WriteSceneData"));
        EXPECT_EQ(bench.device().getScene(3), bench.sceneBytes(3));
        EXPECT_NE(bench.device().getScene(2), bench.sceneBytes(2));
        // Only the variant with the scene change leaves the device on it.
        EXPECT_EQ(bench.device().getCurrentScene(), spec->writeWithSceneChange ? 3 : 0);

        // The whole set, back on scene 0 at the end.
        bench.device().clearReceived();
        // Writing the set stores every scene, ends on scene 0 and reaches 100 % progress.
        command.reset(
            commands(bench).createWriteSceneSetCommand(bench.client(), bench.dataCenter()->getSceneSet()));
        run = bench.run(command.get());
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.status, text("Connection_Success_WriteSceneSet"));
        for (int scene = 0; scene < spec->sceneCount; ++scene)
            EXPECT_EQ(bench.device().getScene(scene), bench.sceneBytes(scene)) << scene;
        EXPECT_EQ(bench.device().getCurrentScene(), 0);
        EXPECT_EQ(run.progress.back(), 100);

        // The global data.
        command.reset(commands(bench).createWriteGlobalDataCommand(bench.client(),
                                                                   bench.dataCenter()->getGlobalData()));
        run = bench.run(command.get());
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.status, text("Connection_Success_WriteGlobalData"));
        EXPECT_EQ(bench.device().getGlobal(), bench.globalBytes());

        // Writes change neither the modified flag nor the undo history.
        EXPECT_FALSE(bench.dataCenter()->isSceneModified());
        EXPECT_FALSE(bench.undoManager().canUndo());
    }
}

namespace
{
// One misbehaviour, the transfer it disturbs, and the outcome it must give.
struct FaultCase
{
    const char* name;
    const ControllerModelSpec* spec;
    Transfer transfer;
    std::function<void(SimulatedController&)> misbehave;
    const char* statusKey; // null: timeout or a failed send, whichever the gone device gives
    // An empty detail key means the run's detail must be empty.
    const char* detailKey = "";
    // The least run time in seconds; when above zero it also sets an upper bound two seconds
    // later.
    double atLeastSeconds = 0;
};
} // namespace

TEST(ControllerTransfer, FaultsGiveTheirTextAndLeaveTheDataAlone)
{
    // The timeout cases expect at least 2.9 s; a NAK to a dump request is ignored, so it ends in a
    // timeout rather than a NAK error.
    const std::vector<FaultCase> cases = {
        {"no reply", &models::bostin, Transfer::receiveScene, [](auto& d) { d.silent = true; },
         "Connection_Error_Timeout", "", 2.9},
        {"NAK to the scene change", &models::bostin, Transfer::receiveScene,
         [](auto& d) { d.nakSceneChange = true; }, "Connection_Error_ReceiveNak"},
        {"NAK to a dump request is ignored", &models::ambrel, Transfer::receiveScene,
         [](auto& d) { d.nakDumpRequests = true; }, "Connection_Error_Timeout", "", 2.9},
        {"dump one byte too long", &models::bostin, Transfer::receiveScene,
         [](auto& d) { d.dumpSizeOffset = 1; }, "Connection_Error_MessageBroken"},
        {"dump shorter than it declares", &models::bostin, Transfer::receiveSet,
         [](auto& d) { d.dumpMalformation = Malformation::shortReply; }, "Connection_Error_MessageBroken"},
        {"global dump one byte short", &models::bostin, Transfer::receiveGlobal,
         [](auto& d) { d.dumpSizeOffset = -1; }, "Connection_Error_MessageBroken"},
        {"second generation: dump of the wrong size", &models::kavrin, Transfer::receiveScene,
         [](auto& d) { d.dumpSizeOffset = 7; }, "Connection_Error_MessageBroken"},
        {"second generation: length field wrong", &models::lomadi, Transfer::receiveGlobal,
         [](auto& d) { d.dumpMalformation = Malformation::longReply; }, "Connection_Error_Timeout", "", 2.9},
        {"another model answers", &models::bostin, Transfer::receiveSet, [](auto& d) { d.familyId = 0x104; },
         "Connection_Error_UnsupportedDevice"},
        {"another model answers the mode check", &models::kavrin, Transfer::writeScene,
         [](auto& d) { d.familyId = 0x137; }, "Connection_Error_UnsupportedDevice"},
        {"device gone mid-transfer", &models::bostin, Transfer::receiveSet,
         [](auto& d) { d.vanishAfterMessages = 6; }, nullptr},
        {"device gone during a write", &models::kavrin, Transfer::writeSet,
         [](auto& d) { d.vanishAfterMessages = 5; }, nullptr},
        {"NAK to a written dump", &models::bostin, Transfer::writeScene, [](auto& d) { d.nakDumps = true; },
         "Connection_Error_ReceiveNak"},
        {"NAK to written global data", &models::lomadi, Transfer::writeGlobal,
         [](auto& d) { d.nakDumps = true; }, "Connection_Error_ReceiveNak"},
        {"write error on a scene", &models::bostin, Transfer::writeScene,
         [](auto& d) { d.writeError = true; }, "Connection_Error_ReceiveWriteError",
         "Connection_Error_ReceiveWriteError2Detail"},
        {"write error in a set", &models::bostin, Transfer::writeSet, [](auto& d) { d.writeError = true; },
         "Connection_Error_ReceiveWriteError"},
        {"write error, second generation", &models::kavrin, Transfer::writeScene,
         [](auto& d) { d.writeError = true; }, "Connection_Error_ReceiveWriteError"},
        {"write error inside the mode check", &models::fasko, Transfer::writeScene,
         [](auto& d) { d.writeError = true; }, "Connection_Error_ReceiveWriteError"},
        {"native mode", &models::fasko, Transfer::receiveSet, [](auto& d) { d.mode = 1; },
         "Connection_Error_Mode", "Connection_Error_ModeDetail"},
        {"native mode, second generation", &models::kavrin, Transfer::writeGlobal,
         [](auto& d) { d.mode = 3; }, "Connection_Error_Mode", "Connection_Error_ModeDetail"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TransferBench bench(*c.spec);
        fillDocument(bench, 300);
        // The document and the device's scenes are taken before the device is made to misbehave,
        // as references for the checks after the run.
        const auto document = bench.documentBytes();
        std::vector<Bytes> deviceScenes;
        for (int scene = 0; scene < c.spec->sceneCount; ++scene)
            deviceScenes.push_back(bench.device().getScene(scene));
        c.misbehave(bench.device());

        std::unique_ptr<ConnectionCommandBase> command(bench.makeCommand(c.transfer));
        ASSERT_NE(command, nullptr);
        const auto run = bench.run(command.get());

        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.result, 1);
        // A null status key lets endedWith accept either a timeout or a failed send.
        EXPECT_TRUE(endedWith(run, c.statusKey));
        auto expectedDetail = juce::String(c.detailKey).isEmpty() ? juce::String() : text(c.detailKey);
        // Detail texts are compared after every "<BR>" is turned into a newline, matched without
        // regard to case.
        expectedDetail = expectedDetail.replace("<BR>", "\n", true);
        EXPECT_EQ(run.detail, expectedDetail);
        EXPECT_GE(run.seconds, c.atLeastSeconds);
        if (c.atLeastSeconds > 0)
        {
            // With 2.9 s as the minimum, a run must end before 4.9 s.
            EXPECT_LT(run.seconds, c.atLeastSeconds + 2.0);
        }

        // A failed transfer leaves the document bytes, both modified flags and the undo history as
        // they were.
        EXPECT_EQ(bench.documentBytes(), document);
        EXPECT_FALSE(bench.dataCenter()->isSceneModified());
        EXPECT_FALSE(bench.dataCenter()->isGlobalModified());
        EXPECT_FALSE(bench.undoManager().canUndo());
        // After a NAKed scene write every device scene still holds its earlier bytes.
        if (c.transfer == Transfer::writeScene && c.statusKey == juce::String("Connection_Error_ReceiveNak"))
        {
            for (int scene = 0; scene < c.spec->sceneCount; ++scene)
                EXPECT_EQ(bench.device().getScene(scene), deviceScenes[(size_t) scene]);
        }
    }
}

// A device in native mode stops the write after the identity request and the 0x12 request, so the
// wrapped write sends nothing.
TEST(ControllerTransfer, NativeModeStopsBeforeTheWrappedCommandSendsAnything)
{
    TransferBench bench(models::ivrane);
    bench.device().mode = 1;
    std::unique_ptr<ConnectionCommandBase> command(
        commands(bench).createWriteSceneDataCommand(bench.client(), bench.dataCenter()->getSceneData(0), 0));
    const auto run = bench.run(command.get());
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(requestsSeen(bench), (std::vector<int>{0x7e, 0x12}));
    // The detail holds a newline unless the localised detail has no "<BR>", and no "<BR>" remains
    // in it.
    EXPECT_TRUE(run.detail.contains("\n") || !text("Connection_Error_ModeDetail").containsIgnoreCase("<BR>"));
    EXPECT_FALSE(run.detail.containsIgnoreCase("<BR>"));
}

TEST(ControllerTransfer, RepliesOnAnotherChannelOrForAnotherMemberAreStillUsed)
{
    // The sub id and channel come from the identity reply; a first-generation
    // reply with another sub id byte is classified all the same.
    TransferBench bench(models::bostin);
    // The device answers on channel 9 with another member id, and the received scene is still
    // stored.
    bench.device().channel = 9;
    bench.device().memberId = 0x21;
    std::unique_ptr<ConnectionCommandBase> command(
        commands(bench).createReceiveSceneDataCommand(bench.client(), bench.environment(), 3));
    const auto run = bench.run(command.get());
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(bench.sceneBytes(3), bench.device().getScene(3));
}

TEST(ControllerTransfer, CommandsThatCannotStartFailWithoutSending)
{
    TransferBench bench(models::kavrin);

    // An empty set: nothing to write.
    DoubleSceneSet empty(0, models::kavrin.sceneSize);
    // A set with no scenes fails with the processing status still shown and nothing sent to the
    // device.
    TessaryWriteSceneSetCommand emptyWrite(
        bench.client(), &empty, std::make_unique<StandardTessaryMidiCommunicator>(bench.client(), 0x136, 0));
    auto run = bench.run(&emptyWrite);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.status, text("Connection_Processing_WriteSceneSet"));
    EXPECT_TRUE(bench.device().getReceived().empty());

    // No MIDI client: the first send fails.
    TessaryWriteGlobalDataCommand unconnected(
        nullptr, bench.dataCenter()->getGlobalData(),
        std::make_unique<StandardTessaryMidiCommunicator>(nullptr, 0x136, 0));
    // Without a MIDI client, execute fails on the first send with the send-failed status;
    // isSuccess accepts result 0 and rejects 1.
    EXPECT_EQ(unconnected.execute(), ConnectionCommandBase::resultFailure);
    EXPECT_EQ(unconnected.getStatusText(), text("Connection_Error_SendFailed"));
    EXPECT_FALSE(unconnected.isSuccess(1));
    EXPECT_TRUE(unconnected.isSuccess(0));

    // A mode check with nothing to run.
    ConnectionCommandWithModeCheck2G nothingWrapped(
        bench.client(), nullptr, std::make_unique<StandardTessary2GMidiCommunicator>(bench.client(), 0x136));
    run = bench.run(&nothingWrapped);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.status, text("Common_InternalError"));
}
