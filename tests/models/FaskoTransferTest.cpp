// The Fasko's own environment against a simulated Fasko on the virtual MIDI
// service: every transfer through the real client and commands inside the
// mode check, with the Fasko's own values, and the scene write that leaves
// the device on its scene. The faults every model shares are the conformance
// suite's.

#include "support/MessagePump.h"
#include "support/SimulatedFasko.h"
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
#include "models/fasko/FaskoModule.h"

#include <gtest/gtest.h>

#include <functional>

using tessary_test::SimulatedController;
using tessary_test::Transfer;
using tessary_test::TransferBench;
using Bytes = SimulatedController::Bytes;

namespace fasko_transfer_test
{
const Bytes identityRequest{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

// A function request to the device on its channel and with its member id.
Bytes functionRequest(const SimulatedController& device, int code, int parameter)
{
    return {0xF0, 0x42, (std::uint8_t) (0x40 | device.channel.load()), 0x00, 0x01, 0x12,
            (std::uint8_t) device.memberId.load(), 0x1F, (std::uint8_t) code, (std::uint8_t) parameter, 0xF7};
}

Bytes modeRequest(const SimulatedController& device)
{
    return functionRequest(device, 0x12, 0);
}

// The bench with the Fasko's own environment and a device holding the
// factory images with a note changed on every scene and the channel on the
// global data.
class FaskoBench
{
public:
    FaskoBench() : bench(tessary_test::SimulatedFasko::spec())
    {
        bench.replaceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(faskoModule, bench.deviceId())));
        tessary_test::SimulatedFasko::loadFactoryImages(bench.device());
        for (int i = 0; i < 4; ++i)
        {
            auto scene = bench.device().getScene(i);
            scene[1] = (std::uint8_t) (60 + i); // pad 1's number 1
            scene[6] = 0x28;                     // pad 2 sends control changes
            bench.device().setScene(i, scene);
        }
        auto global = bench.device().getGlobal();
        global[0] = 5;
        bench.device().setGlobal(global);
    }

    // The one-scene transfers are of scene 2.
    TransferBench::Run run(Transfer transfer) { return bench.run(transfer, 2); }

    // What the device received, in order.
    std::vector<Bytes> received()
    {
        std::vector<Bytes> messages;
        for (const auto& r : bench.device().getReceived())
            messages.push_back(r.bytes);
        return messages;
    }

    TransferBench bench;
};

juce::String text(const char* key)
{
    return getLocalisedText(key);
}

TEST(FaskoTransfer, EveryTransferCarriesTheImagesInsideTheModeCheck)
{
    FaskoBench fb;
    auto& bench = fb.bench;
    auto& device = bench.device();
    auto* center = bench.dataCenter();
    auto* scenes = bench.environment()->getSceneDataAccessor();

    struct Step
    {
        Transfer transfer;
        const char* status;
        std::function<void()> edit;
        std::function<void()> check;
    };
    const Step steps[] = {
        {Transfer::receiveScene, "Connection_Success_ReceiveSceneData", [] {},
         [&] {
             EXPECT_EQ(bench.sceneBytes(2), device.getScene(2));
             EXPECT_EQ(scenes->getValue(center->getSceneData(2), 1, 0, 4), 62);
             // The device goes to the scene before its dump is asked for.
             EXPECT_EQ(device.getCurrentScene(), 2);
         }},
        {Transfer::receiveSet, "Connection_Success_ReceiveSceneSet", [] {},
         [&] {
             for (int i = 0; i < 4; ++i)
                 EXPECT_EQ(bench.sceneBytes(i), device.getScene(i)) << i;
         }},
        {Transfer::receiveGlobal, "Connection_Success_ReceiveGlobalData", [] {},
         [&] {
             EXPECT_EQ(bench.globalBytes(), device.getGlobal());
             EXPECT_EQ(bench.environment()->getGlobalParameterDataAccessor()->getValue(center->getGlobalData(), 2, 0,
                                                                                        0),
                       5);
         }},
        {Transfer::writeScene, "Connection_Success_WriteSceneData",
         [&] {
             // The set's receive left the device on another scene.
             EXPECT_NE(device.getCurrentScene(), 2);
             scenes->setValue(center->getSceneData(2), 1, 4, 0, 3);
         },
         [&] {
             EXPECT_EQ(device.getScene(2), bench.sceneBytes(2));
             // The write ends with the change to the written scene.
             EXPECT_EQ(fb.received().back(), functionRequest(device, 0x14, 2));
             EXPECT_EQ(device.getCurrentScene(), 2);
         }},
        {Transfer::writeSet, "Connection_Success_WriteSceneSet",
         [&] {
             for (int i = 0; i < 4; ++i)
                 scenes->setValue(center->getSceneData(i), 1, 15, 8, i);
         },
         [&] {
             for (int i = 0; i < 4; ++i)
                 EXPECT_EQ(device.getScene(i), bench.sceneBytes(i)) << i;
         }},
        {Transfer::writeGlobal, "Connection_Success_WriteGlobalData",
         [&] { bench.environment()->getGlobalParameterDataAccessor()->setValue(center->getGlobalData(), 5, 0, 0, 7); },
         [&] { EXPECT_EQ(device.getGlobal(), bench.globalBytes()); }},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE((int) step.transfer);
        step.edit();
        device.clearReceived();
        const auto run = fb.run(step.transfer);
        EXPECT_EQ(run.status, text(step.status));
        step.check();
        // Identity first, then the mode, then the transfer itself.
        const auto messages = fb.received();
        ASSERT_GE(messages.size(), 3u);
        EXPECT_EQ(messages[0], identityRequest);
        EXPECT_EQ(messages[1], modeRequest(device));
    }
}

} // namespace fasko_transfer_test
