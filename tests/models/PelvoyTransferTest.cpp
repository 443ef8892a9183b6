// The Pelvoy's transfers through its real classes and the editor's MIDI
// client, against a simulated Pelvoy on the virtual MIDI service: every
// command inside the mode check, in the Pelvoy's dialect, with the progress
// the dialog shows. The faults every model shares are the conformance suite's.

#include "support/TransferBench.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "models/pelvoy/PelvoyData.h"
#include "models/pelvoy/PelvoyModule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelvoy_transfer_test
{

using namespace tessary_test;
using Bytes = SimulatedController::Bytes;

namespace
{
constexpr int deviceMember = 0x0B;

juce::String text(const char* key)
{
    return getLocalisedText(key);
}

// The bench with the Pelvoy's own environment, its device on channel 2.
class PelvoyBench
{
public:
    PelvoyBench() : bench(controller_models::pelvoy)
    {
        bench.device().memberId = deviceMember;
        bench.device().channel = 2;
        auto id = bench.deviceId();
        bench.replaceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(pelvoyModule, id)));
    }

    void fill(int seed)
    {
        for (int scene = 0; scene < 16; ++scene)
            bench.setSceneBytes(scene, SimulatedController::makeImage(500, seed + scene));
        bench.setGlobalBytes(SimulatedController::makeImage(3667, seed + 99));
    }

    TransferBench bench;
};

Bytes request(int code, int parameter = -1)
{
    Bytes m{0xF0,
            0x42,
            0x42,
            0x00,
            0x01,
            0x69,
            deviceMember,
            (std::uint8_t)(parameter < 0 ? 1 : 2),
            0x00,
            0x00,
            (std::uint8_t) code};
    if (parameter >= 0)
        m.push_back((std::uint8_t) parameter);
    m.push_back(0xF7);
    return m;
}

const Bytes identityRequest{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
} // namespace

TEST(PelvoyTransfer, ReceiveSceneSpeaksTheDialectInsideTheModeCheck)
{
    PelvoyBench pb;
    auto& device = pb.bench.device();
    const auto before = pb.bench.sceneBytes(4);
    const auto run = pb.bench.run(Transfer::receiveScene, 4);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveSceneData"));
    EXPECT_EQ(pb.bench.sceneBytes(4), device.getScene(4));

    // The mode request goes out before the wrapped command's first message;
    // every frame carries the member byte of the identity reply.
    std::vector<Bytes> sent;
    for (const auto& received : device.getReceived())
        sent.push_back(received.bytes);
    const std::vector<Bytes> expected = {identityRequest,  request(0x12),   identityRequest,
                                         request(0x14, 4), identityRequest, request(0x10)};
    EXPECT_EQ(sent, expected);

    EXPECT_EQ(pb.bench.undoManager().getUndoDescription(), "ReceiveSceneData");
    EXPECT_TRUE(pb.bench.dataCenter()->isSceneModified());
    ASSERT_TRUE(pb.bench.undoManager().undo());
    EXPECT_EQ(pb.bench.sceneBytes(4), before);
}

TEST(PelvoyTransfer, SetAndGlobalReceivesAndEveryWrite)
{
    PelvoyBench pb;
    auto& device = pb.bench.device();
    device.packetSize = 13;   // replies arrive in pieces
    device.replyDelayMs = 10; // slow enough for the bar to be seen moving

    auto run = pb.bench.run(Transfer::receiveSet);
    ASSERT_EQ(run.result, 0) << run.status;
    for (int scene = 0; scene < 16; ++scene)
        EXPECT_EQ(pb.bench.sceneBytes(scene), device.getScene(scene)) << scene;
    EXPECT_EQ(pb.bench.undoManager().getUndoDescription(), "ReceiveSceneSet 15");
    EXPECT_EQ(device.getCurrentScene(), 0);
    // The bar moves through the wrapped command: scene by scene to 100.
    std::vector<int> shown;
    for (const int value : run.progress)
        if (value != 0 && (shown.empty() || shown.back() != value))
            shown.push_back(value);
    ASSERT_GE(shown.size(), 4u) << "progress stuck";
    EXPECT_EQ(shown.back(), 100);
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        EXPECT_LT(shown[i], shown[i + 1]);
    // The dialog shows the wrapped command's texts.
    EXPECT_NE(
        std::find(run.statuses.begin(), run.statuses.end(), text("Connection_Processing_ReceiveSceneSet")),
        run.statuses.end());

    device.replyDelayMs = 0;
    run = pb.bench.run(Transfer::receiveGlobal);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(pb.bench.globalBytes(), device.getGlobal());
    EXPECT_TRUE(pb.bench.dataCenter()->isGlobalModified());
    EXPECT_EQ(pb.bench.undoManager().getUndoDescription(), "ReceiveSceneSet 15"); // no step of its own

    // Writes: the document's bytes end up in the device.
    pb.fill(40);
    run = pb.bench.run(Transfer::writeScene, 2);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(device.getScene(2), pb.bench.sceneBytes(2));
    EXPECT_NE(device.getScene(3), pb.bench.sceneBytes(3));
    EXPECT_EQ(device.countReceived(request(0x14)), 0); // no scene change

    run = pb.bench.run(Transfer::writeSet);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(run.status, text("Connection_Success_WriteSceneSet"));
    for (int scene = 0; scene < 16; ++scene)
        EXPECT_EQ(device.getScene(scene), pb.bench.sceneBytes(scene)) << scene;
    EXPECT_EQ(device.getCurrentScene(), 0);

    run = pb.bench.run(Transfer::writeGlobal);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(run.status, text("Connection_Success_WriteGlobalData"));
    EXPECT_EQ(device.getGlobal(), pb.bench.globalBytes());
}

} // namespace pelvoy_transfer_test
