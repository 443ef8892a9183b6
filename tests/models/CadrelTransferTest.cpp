// The Cadrel's four transfers through the editor's own MIDI client and
// transfer thread against a simulated Cadrel on the virtual MIDI service,
// and every device fault ending with its text and the document unchanged.

#include "support/SimulatedCadrel.h"
#include "support/TransferBench.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "models/cadrel/CadrelModelSpec.h"
#include "models/cadrel/CadrelModule.h"

#include <gtest/gtest.h>

#include <functional>

using tessary_test::endedWith;
using tessary_test::SimulatedController;
using tessary_test::Transfer;
using tessary_test::TransferBench;
namespace SimulatedCadrel = tessary_test::SimulatedCadrel;
using Bytes = SimulatedController::Bytes;
using Malformation = tessary_test::SimulatedDevice::Malformation;

namespace
{
// The bench with the Cadrel's real environment and a device holding the
// factory images.
class CadrelBench
{
public:
    CadrelBench() : bench(SimulatedCadrel::spec())
    {
        bench.replaceEnvironment(std::unique_ptr<DeviceEnvironment>(
            DeviceEnvironmentFactory::assemble(cadrelModule, bench.deviceId())));
        SimulatedCadrel::loadFactoryImages(bench.device());
    }

    DataCenter& data() { return *bench.dataCenter(); }

    TransferBench::Run run(Transfer transfer, int scene = 1) { return bench.run(transfer, scene); }

    std::vector<Bytes> document() const { return bench.documentBytes(); }
    // The device's scenes and its (empty) global data, in the document's order.
    std::vector<Bytes> device()
    {
        std::vector<Bytes> all;
        for (int scene = 0; scene < 4; ++scene)
            all.push_back(bench.device().getScene(scene));
        all.push_back(bench.device().getGlobal());
        return all;
    }

    TransferBench bench;
};

Bytes cadrelPattern(int seed)
{
    return SimulatedController::makeImage(cadrel::sceneSize, seed);
}
} // namespace

// Four phases share one bench, each starting from the state the previous one left: receive the
// set, receive one scene, write one scene, write the set. After each phase, document and device
// are compared.
TEST(CadrelTransfer, EveryTransferMovesTheImagesByteForByte)
{
    CadrelBench b;
    // The reference is taken once. Later calls to setScene change the same simulated device that
    // the transfers talk to.
    auto& device = b.bench.device();
    // Before any transfer, the fresh document already equals the device's factory images and empty
    // global data.
    EXPECT_EQ(b.document(), b.device());

    for (int scene = 0; scene < 4; ++scene)
        device.setScene(scene, cadrelPattern(10 + scene));
    auto run = b.run(Transfer::receiveSet);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(b.document(), b.device());
    // Receiving a set must mark the document's scenes as modified.
    EXPECT_TRUE(b.data().isSceneModified());

    device.setScene(2, cadrelPattern(30));
    // Receiving a single scene must also switch the device to that scene, as the check on
    // getCurrentScene shows.
    run = b.run(Transfer::receiveScene, 2);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(device.getCurrentScene(), 2);
    EXPECT_EQ(b.document(), b.device());

    b.bench.setSceneBytes(3, cadrelPattern(40));
    run = b.run(Transfer::writeScene, 3);
    ASSERT_EQ(run.result, 0) << run.status;
    // Only scene 3 is written. Scene 2 must still hold pattern 30, the pattern from the previous
    // phase.
    EXPECT_EQ(device.getScene(3), cadrelPattern(40));
    EXPECT_EQ(device.getScene(2), cadrelPattern(30));
    for (int scene = 0; scene < 4; ++scene)
        b.bench.setSceneBytes(scene, cadrelPattern(50 + scene));
    run = b.run(Transfer::writeSet);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(b.device(), b.document());

    // Every message the editor sent was for model 0x104.
    int requests = 0;
    // Only messages longer than 7 bytes with 0x42 at index 1 are counted. Each of them must carry
    // 00 01 04 in bytes 3 to 5. EXPECT_GT ensures at least one such message was seen, so the loop
    // cannot pass on an empty log.
    for (const auto& message : device.getReceived())
        if (message.bytes.size() > 7 && message.bytes[1] == 0x42)
        {
            ++requests;
            EXPECT_EQ(Bytes(message.bytes.begin() + 3, message.bytes.begin() + 6), (Bytes{0x00, 0x01, 0x04}));
        }
    EXPECT_GT(requests, 0);
}

TEST(CadrelTransfer, SlowAndSplitRepliesStillArriveWhole)
{
    CadrelBench b;
    // Each reply comes 400 ms late and in packets of one byte. The transfer must wait for the
    // delay and rebuild every message from the fragments.
    b.bench.device().replyDelayMs = 400;
    b.bench.device().packetSize = 1;
    b.bench.device().setScene(0, cadrelPattern(4));
    const auto run = b.run(Transfer::receiveScene, 0);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(b.document(), b.device());
}

TEST(CadrelTransfer, FaultsEndWithTheirTextAndLeaveTheDocumentAlone)
{
    struct Fault
    {
        const char* what;
        Transfer transfer;
        std::function<void(SimulatedController&)> misbehave;
        const char* statusKey; // null: the device is gone, time-out or failed send
    };
    // Each entry gives a name, the transfer to run, a change to the simulated device and the
    // status key expected at the end. Two cases are worth noting: a corrupt dump header is
    // expected to end in a time-out, not a broken-message error, and a device that answers with
    // family 0x103 is expected to end as unsupported.
    const Fault faults[] = {
        {"silent", Transfer::receiveSet, [](auto& d) { d.silent = true; }, "Connection_Error_Timeout"},
        {"refuses the scene change", Transfer::receiveScene, [](auto& d) { d.nakSceneChange = true; },
         "Connection_Error_ReceiveNak"},
        {"scene dump one byte long", Transfer::receiveScene, [](auto& d) { d.dumpSizeOffset = 1; },
         "Connection_Error_MessageBroken"},
        {"scene dump one byte short", Transfer::receiveSet, [](auto& d) { d.dumpSizeOffset = -1; },
         "Connection_Error_MessageBroken"},
        {"scene dump shorter than declared", Transfer::receiveSet,
         [](auto& d) { d.dumpMalformation = Malformation::shortReply; }, "Connection_Error_MessageBroken"},
        {"scene dump longer than declared", Transfer::receiveScene,
         [](auto& d) { d.dumpMalformation = Malformation::longReply; }, "Connection_Error_MessageBroken"},
        {"corrupt dump header", Transfer::receiveScene, [](auto& d) { d.dumpMalformation = Malformation::corrupt; },
         "Connection_Error_Timeout"},
        {"the Bostin answers", Transfer::writeSet, [](auto& d) { d.familyId = 0x103; },
         "Connection_Error_UnsupportedDevice"},
        {"refuses the written scene", Transfer::writeScene, [](auto& d) { d.nakDumps = true; },
         "Connection_Error_ReceiveNak"},
        {"write error in the set", Transfer::writeSet, [](auto& d) { d.writeError = true; },
         "Connection_Error_ReceiveWriteError"},
        {"gone in the middle of a set", Transfer::receiveSet, [](auto& d) { d.vanishAfterMessages = 5; }, nullptr},
    };
    // Each fault gets a fresh bench, so no fault carries over into the next case.
    for (const auto& fault : faults)
    {
        SCOPED_TRACE(fault.what);
        CadrelBench b;
        // The document is filled with its own patterns before the fault. Any bytes a failed
        // transfer copied into it would then show up in the comparison with documentBefore.
        for (int scene = 0; scene < 4; ++scene)
            b.bench.setSceneBytes(scene, cadrelPattern(70 + scene));
        const auto documentBefore = b.document();
        // The fault is applied only after the snapshot, so the snapshot holds the document as it
        // was before the run.
        fault.misbehave(b.bench.device());

        const auto run = b.run(fault.transfer);
        // A failed transfer must still finish and report result 1. It must also leave no modified
        // mark and no undo step behind.
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.result, 1);
        EXPECT_TRUE(endedWith(run, fault.statusKey));
        EXPECT_EQ(b.document(), documentBefore);
        EXPECT_FALSE(b.data().isSceneModified());
        EXPECT_FALSE(b.bench.undoManager().canUndo());
    }
}
