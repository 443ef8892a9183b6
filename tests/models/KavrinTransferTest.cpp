// The Kavrin's own environment against a simulated Kavrin on the virtual
// MIDI service: every transfer through the real client and commands, from
// the device's own images, with its scene and device names. The faults every
// model shares are the conformance suite's.

#include "support/MessagePump.h"
#include "support/TransferBench.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "models/kavrin/KavrinModelSpec.h"
#include "models/kavrin/KavrinModule.h"

#include <gtest/gtest.h>


using tessary_test::SimulatedController;
using tessary_test::Transfer;
using tessary_test::TransferBench;
using Bytes = SimulatedController::Bytes;

namespace kavrin_transfer_test
{
// The bench with the Kavrin's own environment and a device holding the
// Kavrin's default images, a few of them changed.
class KavrinBench
{
public:
    KavrinBench() : bench(tessary_test::controller_models::kavrin)
    {
        bench.replaceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(kavrinModule, bench.deviceId())));
        const Bytes scene(kavrin::defaultSceneImage, kavrin::defaultSceneImage + kavrin::sceneSize);
        for (int i = 0; i < 8; ++i)
        {
            auto named = scene;
            const auto name = "Device " + std::to_string(i);
            std::copy(name.begin(), name.end(), named.begin());
            named[34] = (std::uint8_t)(60 + i); // pad 1's note
            bench.device().setScene(i, named);
        }
        auto global = Bytes(kavrin::defaultGlobalImage, kavrin::defaultGlobalImage + kavrin::globalSize);
        global[0] = 5;   // channel 6
        global[57] = 0xDC; // tempo 150.0
        global[58] = 0x05;
        bench.device().setGlobal(global);
    }

    // The one-scene transfers are of scene 2.
    TransferBench::Run run(Transfer transfer) { return bench.run(transfer, 2); }

    TransferBench bench;
};

juce::String text(const char* key)
{
    return getLocalisedText(key);
}

TEST(KavrinTransfer, EveryTransferCarriesTheImagesByteForByte)
{
    KavrinBench kb;
    auto& bench = kb.bench;
    auto& device = bench.device();
    auto* center = bench.dataCenter();
    center->setCurrentScene(2);

    auto run = kb.run(Transfer::receiveScene);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveSceneData"));
    EXPECT_EQ(bench.sceneBytes(2), device.getScene(2));
    EXPECT_EQ(bench.environment()->getSceneDataAccessor()->getSceneName(center->getSceneData(2)), "Device 2");

    run = kb.run(Transfer::receiveSet);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveSceneSet"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bench.sceneBytes(i), device.getScene(i)) << i;

    run = kb.run(Transfer::receiveGlobal);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveGlobalData"));
    EXPECT_EQ(bench.globalBytes(), device.getGlobal());
    EXPECT_EQ(bench.environment()->getGlobalParameterDataAccessor()->getValue(center->getGlobalData(), 0, 0, 0), 5);

    // Edits go back: one scene, the whole set and the global data.
    auto* scenes = bench.environment()->getSceneDataAccessor();
    scenes->setSceneName(center->getSceneData(2), "Written");
    run = kb.run(Transfer::writeScene);
    EXPECT_EQ(run.status, text("Connection_Success_WriteSceneData"));
    EXPECT_EQ(device.getScene(2), bench.sceneBytes(2));

    for (int i = 0; i < 8; ++i)
        scenes->setValue(center->getSceneData(i), 4, i, 2, 100 + i);
    run = kb.run(Transfer::writeSet);
    EXPECT_EQ(run.status, text("Connection_Success_WriteSceneSet"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(device.getScene(i), bench.sceneBytes(i)) << i;

    bench.environment()->getGlobalParameterDataAccessor()->setDeviceName(center->getGlobalData(), "On Stage");
    run = kb.run(Transfer::writeGlobal);
    EXPECT_EQ(run.status, text("Connection_Success_WriteGlobalData"));
    EXPECT_EQ(device.getGlobal(), bench.globalBytes());
}

} // namespace kavrin_transfer_test
