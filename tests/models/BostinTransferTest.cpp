// The Bostin's six transfers through the editor's own MIDI client and
// transfer thread against a simulated Bostin on the virtual MIDI service,
// and every device fault ending with its text and the document unchanged.

#include "support/SimulatedBostin.h"
#include "support/TransferBench.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "models/bostin/BostinModule.h"

#include <gtest/gtest.h>

#include <functional>

using tessary_test::endedWith;
using tessary_test::SimulatedController;
using tessary_test::Transfer;
using tessary_test::TransferBench;
namespace SimulatedBostin = tessary_test::SimulatedBostin;
using Bytes = SimulatedController::Bytes;
using Malformation = tessary_test::SimulatedDevice::Malformation;

namespace
{
// The bench with the Bostin's real environment and a device holding the
// factory images.
class BostinBench
{
public:
    // Drives each Bostin transfer through a TransferBench against a SimulatedController and
    // compares the document's scene and global bytes with what the device holds afterwards.
    // BostinBench builds the bench from the simulated Bostin's spec. It swaps in the environment
    // the Bostin module assembles for the bench's device id and loads the factory images, so every
    // test starts from the same device state. A test sets the device's images or misbehaviour
    // flags, calls run, then compares document() with device(). In the fault table, every row must
    // also finish with result 1, its status key, an unchanged document and nothing to undo.
    BostinBench() : bench(SimulatedBostin::spec())
    {
        // The bench's own environment is replaced by the one the Bostin module assembles for the
        // bench's device id, so the tests exercise that module's environment rather than a generic
        // one.
        bench.replaceEnvironment(std::unique_ptr<DeviceEnvironment>(
            DeviceEnvironmentFactory::assemble(bostinModule, bench.deviceId())));
        SimulatedBostin::loadFactoryImages(bench.device());
    }

    DataCenter& data() { return *bench.dataCenter(); }
    // The scene defaults to 1, which is what the set and global transfers in these tests are run
    // with.
    TransferBench::Run run(Transfer transfer, int scene = 1) { return bench.run(transfer, scene); }
    std::vector<Bytes> document() const { return bench.documentBytes(); }
    // The device's scenes and global data, in that order.
    std::vector<Bytes> device()
    {
        // Built in the order the tests compare it with document(): scenes 0 to 3, then the global
        // image.
        std::vector<Bytes> all;
        for (int scene = 0; scene < 4; ++scene)
            all.push_back(bench.device().getScene(scene));
        all.push_back(bench.device().getGlobal());
        return all;
    }

    TransferBench bench;
};

Bytes pattern(int size, int seed)
{
    // The same size and seed must give the same bytes, because the write checks compare a device
    // scene with a second call such as pattern(240, 40).
    return SimulatedController::makeImage(size, seed);
}
} // namespace

TEST(BostinTransfer, EveryTransferMovesTheImagesByteForByte)
{
    BostinBench b;
    auto& device = b.bench.device();
    // The document's four scenes must start equal to the device's factory scene 0.
    const Bytes factoryScene = device.getScene(0);
    for (int scene = 0; scene < 4; ++scene)
        EXPECT_EQ(b.bench.sceneBytes(scene), factoryScene);

    // Receive the set and the global data the device holds.
    for (int scene = 0; scene < 4; ++scene)
        device.setScene(scene, pattern(240, 10 + scene));
    // The seeds are distinct, 10 to 13 for the scenes and 20 for the global data, so a swapped or
    // misplaced image shows up as a mismatch.
    device.setGlobal(pattern(64, 20));
    auto run = b.run(Transfer::receiveSet);
    ASSERT_EQ(run.result, 0) << run.status;
    run = b.run(Transfer::receiveGlobal);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(b.document(), b.device());
    // A successful receive marks the document modified, while the fault test expects both flags
    // clear after a failure.
    EXPECT_TRUE(b.data().isSceneModified());
    EXPECT_TRUE(b.data().isGlobalModified());

    // One scene: the device changes to it and only that scene is received.
    device.setScene(2, pattern(240, 30));
    run = b.run(Transfer::receiveScene, 2);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(device.getCurrentScene(), 2);
    // Scene 2 was changed on the device just before this transfer, so a whole-document match means
    // the receive filled exactly that slot.
    EXPECT_EQ(b.document(), b.device());

    // Writes: the one scene, the set, the global data.
    b.bench.setSceneBytes(3, pattern(240, 40));
    run = b.run(Transfer::writeScene, 3);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(device.getScene(3), pattern(240, 40));
    // Scene 2 still holds its seed-30 pattern, so writing scene 3 touched no other scene on the
    // device.
    EXPECT_EQ(device.getScene(2), pattern(240, 30));
    // The seeds 50 to 53 and 60 differ from everything received so far, so the final comparison
    // passes only if both the set write and the global write landed.
    for (int scene = 0; scene < 4; ++scene)
        b.bench.setSceneBytes(scene, pattern(240, 50 + scene));
    b.bench.setGlobalBytes(pattern(64, 60));
    run = b.run(Transfer::writeSet);
    ASSERT_EQ(run.result, 0) << run.status;
    run = b.run(Transfer::writeGlobal);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(b.device(), b.document());

    // Every message the editor sent was for model 0x103.
    for (const auto& message : device.getReceived())
        if (message.bytes.size() > 7 && message.bytes[1] == 0x42)
        {
            EXPECT_EQ(Bytes(message.bytes.begin() + 3, message.bytes.begin() + 6), (Bytes{0x00, 0x01, 0x03}));
        }
}

TEST(BostinTransfer, SlowAndSplitRepliesStillArriveWhole)
{
    BostinBench b;
    // Each reply is delayed 400 ms and split into one-byte packets, yet both receives must still
    // end with result 0 and whole images.
    b.bench.device().replyDelayMs = 400;
    b.bench.device().packetSize = 1;
    b.bench.device().setGlobal(pattern(64, 3));
    b.bench.device().setScene(0, pattern(240, 4));
    auto run = b.run(Transfer::receiveGlobal);
    ASSERT_EQ(run.result, 0) << run.status;
    run = b.run(Transfer::receiveScene, 0);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(b.document(), b.device());
}

TEST(BostinTransfer, FaultsEndWithTheirTextAndLeaveTheDocumentAlone)
{
    struct Fault
    {
        const char* what;
        Transfer transfer;
        std::function<void(SimulatedController&)> misbehave;
        const char* statusKey; // null: the device is gone, time-out or failed send
    };
    // Each row sets one misbehaviour on a fresh device before one transfer. A size offset of +1 or
    // -1 and the short and long malformations all end in the broken-message key, while a corrupt
    // dump header ends in a time-out.
    const Fault faults[] = {
        {"silent", Transfer::receiveGlobal, [](auto& d) { d.silent = true; }, "Connection_Error_Timeout"},
        {"refuses the scene change", Transfer::receiveScene, [](auto& d) { d.nakSceneChange = true; },
         "Connection_Error_ReceiveNak"},
        {"scene dump one byte long", Transfer::receiveScene, [](auto& d) { d.dumpSizeOffset = 1; },
         "Connection_Error_MessageBroken"},
        {"global dump one byte short", Transfer::receiveGlobal, [](auto& d) { d.dumpSizeOffset = -1; },
         "Connection_Error_MessageBroken"},
        {"scene dump shorter than declared", Transfer::receiveSet,
         [](auto& d) { d.dumpMalformation = Malformation::shortReply; }, "Connection_Error_MessageBroken"},
        {"scene dump longer than declared", Transfer::receiveScene,
         [](auto& d) { d.dumpMalformation = Malformation::longReply; }, "Connection_Error_MessageBroken"},
        {"corrupt dump header", Transfer::receiveGlobal, [](auto& d) { d.dumpMalformation = Malformation::corrupt; },
         "Connection_Error_Timeout"},
        {"another model answers", Transfer::writeSet, [](auto& d) { d.familyId = 0x104; },
         "Connection_Error_UnsupportedDevice"},
        {"refuses the written global data", Transfer::writeGlobal, [](auto& d) { d.nakDumps = true; },
         "Connection_Error_ReceiveNak"},
        {"write error on a scene", Transfer::writeScene, [](auto& d) { d.writeError = true; },
         "Connection_Error_ReceiveWriteError"},
        {"gone in the middle of a set", Transfer::receiveSet, [](auto& d) { d.vanishAfterMessages = 5; }, nullptr},
    };
    for (const auto& fault : faults)
    {
        SCOPED_TRACE(fault.what);
        // A fresh bench per row, so a flag set for one fault never reaches the next.
        BostinBench b;
        // The document is given patterns that differ from the device's factory images, so a
        // receive that partly landed before failing would show up in the document comparison.
        for (int scene = 0; scene < 4; ++scene)
            b.bench.setSceneBytes(scene, pattern(240, 70 + scene));
        b.bench.setGlobalBytes(pattern(64, 80));
        const auto documentBefore = b.document();
        fault.misbehave(b.bench.device());

        // Every row runs with the default scene 1, including the scene transfers.
        const auto run = b.run(fault.transfer);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.result, 1);
        // endedWith is given the row's key, or null for the device that vanishes after five
        // messages.
        EXPECT_TRUE(endedWith(run, fault.statusKey));
        EXPECT_EQ(b.document(), documentBefore);
        EXPECT_FALSE(b.data().isSceneModified());
        EXPECT_FALSE(b.data().isGlobalModified());
        // A failed transfer must also leave no undo step behind.
        EXPECT_FALSE(b.bench.undoManager().canUndo());
    }
}
