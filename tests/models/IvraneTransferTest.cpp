// The Ivrane's and the Jelbor's own environments against a simulated device
// of each on the virtual MIDI service: every transfer through the real client
// and commands inside the mode check, from the device's own images, and the
// faults a device can show.

#include "support/MessagePump.h"
#include "support/TransferBench.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "models/ivrane/IvraneModule.h"
#include "models/jelbor/JelborModelSpec.h"
#include "models/jelbor/JelborModule.h"
#include "models/padkeyboard/IvraneModelSpec.h"

#include <gtest/gtest.h>

#include <functional>

using tessary_test::endedWith;
using tessary_test::SimulatedController;
using tessary_test::Transfer;
using tessary_test::TransferBench;
using Bytes = SimulatedController::Bytes;
using Malformation = tessary_test::SimulatedDevice::Malformation;

namespace ivrane_transfer_test
{
// A model on the Ivrane's protocol, as these tests need it.
struct Family
{
    const char* name;
    const tessary_test::ControllerModelSpec& spec;
    const ControllerModel& module;
    const std::uint8_t* defaultScene;
    const std::uint8_t* defaultGlobal;
    unsigned int otherFamilyId; // of the other model
};

// Lets GoogleTest print a Family parameter by its name in failure messages instead of dumping the
// struct's raw bytes.
void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

// Each family's last field is the id the other family reports, so the "another model" fault case
// can make this family's device claim to be the other model.
const Family ivraneFamily{"Ivrane", tessary_test::controller_models::ivrane, ivraneModule,
                          ivrane::defaultScene().data(), ivrane::defaultGlobal().data(), 0x127};
const Family jelborFamily{"Jelbor", tessary_test::controller_models::jelbor, jelborModule,
                          jelbor::defaultScene().data(), jelbor::defaultGlobal().data(), 0x11C};

// The bench with the model's own environment and a device holding the
// model's default images, each scene named and a few values changed.
class IvraneBench
{
public:
    // Installs the environment assembled from the family's module for the bench's device id, then
    // loads the device with recognisable images, so a received scene or global can be told from
    // the defaults and checked byte for byte.
    explicit IvraneBench(const Family& model) : family(model), bench(model.spec)
    {
        bench.replaceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(family.module, bench.deviceId())));
        // The device's mode-request reply and dump headers are built from this member id, so it is
        // set before any transfer runs.
        bench.device().memberId = 0; // the sub id
        const auto* defaults = family.defaultScene;
        // Each scene starts from a copy of the default image, so its bytes outside the name and
        // bytes 17 and 26 match the defaults.
        for (int i = 0; i < ivrane::sceneCount; ++i)
        {
            Bytes named(defaults, defaults + family.spec.sceneSize);
            const auto name = "Scene " + std::to_string(i + 1);
            // The name overwrites the image from byte 0 with no terminator; for i = 9 it writes
            // the eight characters of "Scene 10" into bytes 0 to 7, which the receive test reads
            // back.
            std::copy(name.begin(), name.end(), named.begin());
            named[26] = (std::uint8_t) (60 + i); // pad A 1's note
            // The low four bits stay zero; the write test later checks that these high bits
            // survive a round trip through the document.
            named[17] = 0xF0;                     // high bits beside the arpeggiator switch
            bench.device().setScene(i, named);
        }
        Bytes global(family.defaultGlobal, family.defaultGlobal + family.spec.globalSize);
        // The value is zero-based, so 5 puts the device on MIDI channel 6.
        global[0] = 5;  // channel 6
        global[56] = 9; // brightness 10
        bench.device().setGlobal(global);
    }

    // The one-scene transfers are of scene 9.
    TransferBench::Run run(Transfer transfer) { return bench.run(transfer, 9); }

    // Held by reference, so the Family passed in must outlive the bench. It is declared before
    // bench, so it is already set when the constructor body uses family.module.
    const Family& family;
    TransferBench bench;
};

// Each test below runs once per Family given to INSTANTIATE_TEST_SUITE_P.
class IvraneTransfer : public ::testing::TestWithParam<Family>
{
};

// Statuses are checked against whatever getLocalisedText returns for the key, so the expectations
// follow the key and not one fixed wording.
juce::String text(const char* key)
{
    return getLocalisedText(key);
}

// Runs all six transfers in order on one bench, so each write sends back the document that the
// earlier receives filled.
TEST_P(IvraneTransfer, EveryTransferCarriesTheImagesByteForByte)
{
    IvraneBench ib(GetParam());
    auto& bench = ib.bench;
    auto& device = bench.device();
    auto* center = bench.dataCenter();
    auto* scenes = bench.environment()->getSceneDataAccessor();

    auto run = ib.run(Transfer::receiveScene);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveSceneData"));
    EXPECT_EQ(bench.sceneBytes(9), device.getScene(9));
    EXPECT_EQ(scenes->getSceneName(center->getSceneData(9)), "Scene 10");

    run = ib.run(Transfer::receiveSet);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveSceneSet"));
    for (int i = 0; i < ivrane::sceneCount; ++i)
        EXPECT_EQ(bench.sceneBytes(i), device.getScene(i)) << i;

    run = ib.run(Transfer::receiveGlobal);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveGlobalData"));
    EXPECT_EQ(bench.globalBytes(), device.getGlobal());

    // Edits go back: one scene, the whole set and the global data.
    scenes->setSceneName(center->getSceneData(9), "Written");
    scenes->setValue(center->getSceneData(9), 1, 0, 1, 0); // only the low four bits of byte 17
    // The write must send the edited name and value while keeping byte 17's high bits, which the
    // document never touched.
    run = ib.run(Transfer::writeScene);
    EXPECT_EQ(run.status, text("Connection_Success_WriteSceneData"));
    EXPECT_EQ(device.getScene(9), bench.sceneBytes(9));
    EXPECT_EQ(device.getScene(9)[17], 0xF0);

    for (int i = 0; i < ivrane::sceneCount; ++i)
        scenes->setValue(center->getSceneData(i), 13, 10, 3, 100 + i);
    run = ib.run(Transfer::writeSet);
    EXPECT_EQ(run.status, text("Connection_Success_WriteSceneSet"));
    for (int i = 0; i < ivrane::sceneCount; ++i)
        EXPECT_EQ(device.getScene(i), bench.sceneBytes(i)) << i;

    // The edit goes straight into the raw global buffer, bypassing the accessor.
    center->getGlobalData()->getData()[17] = 2; // clock source: external
    // Clearing first means countReceived sees only the messages from this write.
    device.clearReceived();
    run = ib.run(Transfer::writeGlobal);
    EXPECT_EQ(run.status, text("Connection_Success_WriteGlobalData"));
    EXPECT_EQ(device.getGlobal(), bench.globalBytes());
    // The global bytes go as one dump (88 pack into 101, 104 into 119; the
    // length byte counts one more).
    const int size = ib.family.spec.globalSize;
    // The channel sits in the low nibble of the third byte. The model id is masked to seven bits
    // so it stays a MIDI data byte. The length byte is size + ceil(size / 7) + 1: 88 gives 88 + 13
    // + 1 = 102, and 104 gives 104 + 15 + 1 = 120.
    EXPECT_EQ(device.countReceived({0xF0, 0x42, (std::uint8_t) (0x40 | device.channel.load()), 0x00, 0x01,
                                    (std::uint8_t) (ib.family.spec.modelId & 0x7F), 0x00, 0x7F,
                                    (std::uint8_t) (size + (size + 6) / 7 + 1), 0x51}),
              1);
}

TEST_P(IvraneTransfer, EveryTransferStartsWithTheIdentityAndModeRequests)
{
    for (auto transfer : {Transfer::receiveScene, Transfer::receiveSet, Transfer::receiveGlobal,
                          Transfer::writeScene, Transfer::writeSet, Transfer::writeGlobal})
    {
        SCOPED_TRACE((int) transfer);
        // A fresh bench for each transfer, so no earlier run's messages or state reach this one.
        IvraneBench ib(GetParam());
        auto& device = ib.bench.device();
        device.clearReceived();
        const auto run = ib.run(transfer);
        EXPECT_EQ(run.result, 0) << run.status;
        const auto received = device.getReceived();
        // An ASSERT here ends the whole test rather than letting the indexing below read past the
        // end.
        ASSERT_GE(received.size(), 2u);
        // Only the first two bytes are compared. F0 7E opens a universal non-real-time SysEx
        // message, the class the MIDI identity request belongs to.
        EXPECT_EQ(Bytes(received[0].bytes.begin(), received[0].bytes.begin() + 2), (Bytes{0xF0, 0x7E}));
        const Bytes modeRequest{0xF0, 0x42, (std::uint8_t) (0x40 | device.channel.load()), 0x00, 0x01,
                                (std::uint8_t) (GetParam().spec.modelId & 0x7F), 0x00, 0x1F, 0x12};
        ASSERT_GE(received[1].bytes.size(), modeRequest.size());
        // Only the prefix is compared, so a request carrying extra bytes after it still passes.
        EXPECT_EQ(Bytes(received[1].bytes.begin(), received[1].bytes.begin() + (long) modeRequest.size()),
                  modeRequest);
    }
}

TEST_P(IvraneTransfer, FaultsGiveTheirTextAndLeaveTheDocumentAlone)
{
    const unsigned int otherFamily = GetParam().otherFamilyId;
    struct Case
    {
        const char* name;
        Transfer transfer;
        std::function<void(SimulatedController&)> misbehave;
        const char* status; // null: the gone device's timeout or failed send
    };
    const Case cases[] = {
        {"silent", Transfer::receiveScene, [](auto& d) { d.silent = true; }, "Connection_Error_Timeout"},
        {"late past the time-out", Transfer::receiveGlobal, [](auto& d) { d.replyDelayMs = 4000; },
         "Connection_Error_Timeout"},
        {"refused write", Transfer::writeScene, [](auto& d) { d.nakDumps = true; }, "Connection_Error_ReceiveNak"},
        {"refused scene change", Transfer::receiveScene, [](auto& d) { d.nakSceneChange = true; },
         "Connection_Error_ReceiveNak"},
        {"write error", Transfer::writeSet, [](auto& d) { d.writeError = true; },
         "Connection_Error_ReceiveWriteError"},
        {"short dump", Transfer::receiveSet, [](auto& d) { d.dumpSizeOffset = -1; },
         "Connection_Error_MessageBroken"},
        {"long dump", Transfer::receiveScene, [](auto& d) { d.dumpSizeOffset = 3; },
         "Connection_Error_MessageBroken"},
        {"corrupt dump", Transfer::receiveGlobal, [](auto& d) { d.dumpMalformation = Malformation::corrupt; },
         "Connection_Error_Timeout"},
        {"wrong mode", Transfer::receiveSet, [](auto& d) { d.mode = 1; }, "Connection_Error_Mode"},
        {"wrong mode on a write", Transfer::writeGlobal, [](auto& d) { d.mode = 2; }, "Connection_Error_Mode"},
        {"another model", Transfer::writeGlobal, [otherFamily](auto& d) { d.familyId = otherFamily; },
         "Connection_Error_UnsupportedDevice"},
        {"vanishes", Transfer::receiveSet, [](auto& d) { d.vanishAfterMessages = 5; }, nullptr},
    };
    // Every case gets a fresh bench. The document and every device image are copied before the
    // fault is set, so the copies hold the good state.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        IvraneBench ib(GetParam());
        auto& bench = ib.bench;
        const auto document = bench.documentBytes();
        std::vector<Bytes> deviceScenes;
        for (int i = 0; i < ivrane::sceneCount; ++i)
            deviceScenes.push_back(bench.device().getScene(i));
        const auto deviceGlobal = bench.device().getGlobal();
        c.misbehave(bench.device());

        const auto run = ib.run(c.transfer);
        // The run must end on its own with result 1 and the case's status, without changing the
        // document bytes or raising either modified flag.
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.result, 1);
        EXPECT_TRUE(endedWith(run, c.status));
        EXPECT_EQ(bench.documentBytes(), document);
        EXPECT_FALSE(bench.dataCenter()->isSceneModified());
        EXPECT_FALSE(bench.dataCenter()->isGlobalModified());
        // Device images are compared only after the single-scene and global writes; writeSet cases
        // do not check the device.
        if (c.transfer == Transfer::writeScene || c.transfer == Transfer::writeGlobal)
        {
            for (int i = 0; i < ivrane::sceneCount; ++i)
                EXPECT_EQ(bench.device().getScene(i), deviceScenes[(size_t) i]) << i;
            EXPECT_EQ(bench.device().getGlobal(), deviceGlobal);
        }
    }
}

TEST_P(IvraneTransfer, SplitRepliesAreJoined)
{
    IvraneBench ib(GetParam());
    // With a packet size of 1 the device splits its replies, so the scene dump arrives in pieces
    // that the client must join before the bytes can match.
    ib.bench.device().packetSize = 1;
    const auto run = ib.run(Transfer::receiveScene);
    EXPECT_EQ(run.status, text("Connection_Success_ReceiveSceneData"));
    EXPECT_EQ(ib.bench.sceneBytes(9), ib.bench.device().getScene(9));
}
// The name generator makes the test names end in /Ivrane and /Jelbor rather than in index numbers.
INSTANTIATE_TEST_SUITE_P(Models, IvraneTransfer, ::testing::Values(ivraneFamily, jelborFamily),
                         [](const auto& model) { return std::string(model.param.name); });
} // namespace ivrane_transfer_test
