// The Lomadi's own environment against the simulated Lomadi on the virtual
// MIDI service: every transfer through the real client and commands, inside
// the mode check, with its scene and device names. The faults every model
// shares are the conformance suite's.

#include "support/MessagePump.h"
#include "support/TransferBench.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "models/lomadi/LomadiModelSpec.h"
#include "models/lomadi/LomadiModule.h"

#include <gtest/gtest.h>


using tessary_test::SimulatedController;
using tessary_test::TransferBench;
using Bytes = SimulatedController::Bytes;

namespace lomadi_transfer_test
{
using tessary_test::Transfer;
constexpr int sceneIndex = 4; // the scene the one-scene transfers move

// The bench with the Lomadi's own environment; the device holds the default
// images with names and numbers of its own.
class LomadiBench
{
public:
    LomadiBench() : bench(tessary_test::controller_models::lomadi)
    {
        bench.replaceEnvironment(std::unique_ptr<DeviceEnvironment>(
            DeviceEnvironmentFactory::assemble(lomadiModule, bench.deviceId())));
        const auto& image = lomadi::defaultScene();
        for (int i = 0; i < lomadi::sceneCount; ++i)
        {
            Bytes scene(image.begin(), image.end());
            const auto name = "Mix " + std::to_string(i);
            std::copy(name.begin(), name.end(), scene.begin());
            scene[402] = (std::uint8_t)(90 + i); // Play's CC number
            scene[514] = 2;                      // jog acceleration "Const"
            bench.device().setScene(i, scene);
        }
        Bytes global(lomadi::defaultGlobal().begin(), lomadi::defaultGlobal().end());
        global[0] = 9; // channel 10
        global[1] = 6; // Studio One
        bench.device().setGlobal(global);
    }

    TransferBench::Run run(Transfer transfer) { return bench.run(transfer, sceneIndex); }

    TransferBench bench;
};

juce::String text(const char* key)
{
    return getLocalisedText(key);
}

TEST(LomadiTransfer, EveryTransferCarriesTheImagesByteForByte)
{
    LomadiBench lb;
    auto& bench = lb.bench;
    auto& device = bench.device();
    auto* center = bench.dataCenter();
    auto* scenes = bench.environment()->getSceneDataAccessor();
    auto* globals = bench.environment()->getGlobalParameterDataAccessor();

    auto run = lb.run(Transfer::receiveScene);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveSceneData"));
    EXPECT_EQ(bench.sceneBytes(sceneIndex), device.getScene(sceneIndex));
    EXPECT_EQ(scenes->getSceneName(center->getSceneData(sceneIndex)), "Mix 4");

    run = lb.run(Transfer::receiveSet);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveSceneSet"));
    for (int i = 0; i < lomadi::sceneCount; ++i)
        EXPECT_EQ(bench.sceneBytes(i), device.getScene(i)) << i;
    EXPECT_EQ(scenes->getValue(center->getSceneData(2), 7, 0, 2), 92);

    run = lb.run(Transfer::receiveGlobal);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveGlobalData"));
    EXPECT_EQ(bench.globalBytes(), device.getGlobal());
    EXPECT_EQ(globals->getValue(center->getGlobalData(), 0, 0, 1), 6);

    // Edits go back: one scene, the whole set and the global data.
    scenes->setSceneName(center->getSceneData(sceneIndex), "Written");
    run = lb.run(Transfer::writeScene);
    EXPECT_EQ(run.status, text("Connection_Success_WriteSceneData"));
    EXPECT_EQ(device.getScene(sceneIndex), bench.sceneBytes(sceneIndex));

    for (int i = 0; i < lomadi::sceneCount; ++i)
        scenes->setValue(center->getSceneData(i), 8, 0, 6, 100 + i);
    run = lb.run(Transfer::writeSet);
    EXPECT_EQ(run.status, text("Connection_Success_WriteSceneSet"));
    for (int i = 0; i < lomadi::sceneCount; ++i)
        EXPECT_EQ(device.getScene(i), bench.sceneBytes(i)) << i;

    globals->setDeviceName(center->getGlobalData(), "On Air");
    run = lb.run(Transfer::writeGlobal);
    EXPECT_EQ(run.status, text("Connection_Success_WriteGlobalData"));
    EXPECT_EQ(device.getGlobal(), bench.globalBytes());
}

} // namespace lomadi_transfer_test
