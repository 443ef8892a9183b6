// The Galden's transfers through the editor's own MIDI client and transfer
// thread against a simulated Galden on the virtual MIDI service: every
// transfer inside the mode check and the DAW-function fix-up before each
// write. The faults every model shares are the conformance suite's.

#include "support/SimulatedGalden.h"
#include "support/TransferBench.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "models/galden/GaldenModelSpec.h"
#include "models/galden/GaldenModule.h"

#include <gtest/gtest.h>


using tessary_test::SimulatedController;
using tessary_test::TransferBench;
namespace SimulatedGalden = tessary_test::SimulatedGalden;
using Bytes = SimulatedController::Bytes;

namespace
{
using tessary_test::Transfer;

// The bench with the Galden's real environment and a device holding the
// factory image.
class GaldenBench
{
public:
    GaldenBench() : bench(SimulatedGalden::spec())
    {
        bench.replaceEnvironment(std::unique_ptr<DeviceEnvironment>(
            DeviceEnvironmentFactory::assemble(galdenModule, bench.deviceId())));
        SimulatedGalden::loadFactoryImage(bench.device());
    }

    DataCenter& data() { return *bench.dataCenter(); }
    SceneData& scene() { return *data().getSceneData(0); }
    TransferBench::Run run(Transfer transfer) { return bench.run(transfer, 0); }

    // The editor's messages to the device, in order.
    std::vector<Bytes> sent()
    {
        std::vector<Bytes> messages;
        for (const auto& message : bench.device().getReceived())
            messages.push_back(message.bytes);
        return messages;
    }

    TransferBench bench;
};

Bytes galdenPattern(int seed)
{
    return SimulatedController::makeImage(galden::sceneSize, seed);
}

// A first-generation request's function byte (F0 42 4n 00 01 13 sub 1F function);
// -1 for other messages, dumps among them.
int galdenFunctionOf(const Bytes& message)
{
    return message.size() > 8 && message[1] == 0x42 && message[7] == 0x1f ? message[8] : -1;
}
} // namespace

TEST(GaldenTransfer, TheSceneMovesByteForByteInsideTheModeCheck)
{
    GaldenBench b;
    auto& device = b.bench.device();
    EXPECT_EQ(b.bench.sceneBytes(0), device.getScene(0));

    // Receive the scene and the set: the same requests, the mode request first.
    device.setScene(0, galdenPattern(10));
    auto run = b.run(Transfer::receiveScene);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(b.bench.sceneBytes(0), galdenPattern(10));
    const auto sceneRequests = b.sent();
    device.clearReceived();
    device.setScene(0, galdenPattern(11));
    run = b.run(Transfer::receiveSet);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(b.bench.sceneBytes(0), galdenPattern(11));
    EXPECT_EQ(b.sent(), sceneRequests);
    ASSERT_GE(sceneRequests.size(), 3u);
    EXPECT_EQ(sceneRequests[0][1], 0x7e); // identity request
    EXPECT_EQ(galdenFunctionOf(sceneRequests[1]), 0x12); // mode request
    EXPECT_EQ(galdenFunctionOf(sceneRequests.back()), 0x10); // scene dump request
    // A received scene is stored as it came, mirror bytes included.
    EXPECT_TRUE(b.data().isSceneModified());

    // Writes of the scene and of the set store the document on the device.
    Bytes image = galdenPattern(20);
    for (int button = 0; button < 11; ++button)
        image[(size_t) (252 + 6 * button + 5)] = (std::uint8_t) (button % 9);
    for (int mirror = 318; mirror <= 322; ++mirror)
        image[(size_t) mirror] = 0;
    b.bench.setSceneBytes(0, image);
    device.clearReceived();
    run = b.run(Transfer::writeScene);
    ASSERT_EQ(run.result, 0) << run.status;
    // The fix-up put each function's code into the mirrors first: Track Rew
    // 0 -> 127, Track FF 1 -> 255, Set 3 -> 42, Marker Rew 4 -> 46, Marker FF 5 -> 47.
    Bytes fixed = image;
    fixed[318] = 127;
    fixed[319] = 255;
    fixed[320] = 42;
    fixed[321] = 46;
    fixed[322] = 47;
    EXPECT_EQ(device.getScene(0), fixed);
    EXPECT_EQ(b.bench.sceneBytes(0), fixed);
    EXPECT_EQ(galdenFunctionOf(b.sent()[1]), 0x12);

    b.bench.setSceneBytes(0, galdenPattern(30));
    run = b.run(Transfer::writeSet);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(device.getScene(0), b.bench.sceneBytes(0));

    // Every message the editor sent was for model 0x113.
    for (const auto& message : b.sent())
        if (message.size() > 7 && message[1] == 0x42)
        {
            EXPECT_EQ(Bytes(message.begin() + 3, message.begin() + 6), (Bytes{0x00, 0x01, 0x13}));
        }
}

TEST(GaldenTransfer, AWriteAfterABlockPasteSendsTheCorrectedMirror)
{
    GaldenBench b;
    auto* accessor = b.bench.environment()->getSceneDataAccessor();
    // Copy REC's transport block (function Flip) onto "Track Rew" as a paste does.
    accessor->setValue(&b.scene(), 8, 10, 5, 8);
    ParameterInformation rec(6, 8, 10), trackRew(6, 8, 0);
    accessor->setBlock(&b.scene(), &trackRew, accessor->getBlock(&b.scene(), &rec));
    EXPECT_EQ(b.scene().getData()[318], 127);
    const auto run = b.run(Transfer::writeSet);
    ASSERT_EQ(run.result, 0) << run.status;
    EXPECT_EQ(b.bench.device().getScene(0)[318], 50);
    EXPECT_EQ(b.bench.device().getScene(0)[252 + 5], 8);
}
